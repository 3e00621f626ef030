#pragma once
// DamageOverTime: repeated hits on one zombie after a poison or fire hit. Init(damage, enemyId,
// type, ticks) hits the zombie for `damage` every 0.5 s of game time, `ticks` times (the first
// 0.5 s after Init), then removes itself; the zombie's object stays. A damage of "0" hits for "1".
// The ticks run on while the zombie's object is inactive; hits on a zombie that is gone are
// refused by the enemy manager. Any number can run on one zombie, each with its own series.

#include <cstdint>
#include <string>

#include "battle/enemy/DamageType.h"
#include "engine/core/Component.h"

namespace bloomhold {

class DamageOverTime : public engine::Component {
public:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr std::int32_t kDefaultTicks = 4;

    void Init(const std::string& damage, std::int32_t enemyId, DamageType damageType, std::int32_t ticks = kDefaultTicks);

    const std::string& Damage() const { return damage_; }
    std::int32_t TicksLeft() const { return ticksLeft_; }
    std::int32_t TargetEnemyId() const { return targetEnemyId_; }
    DamageType GetDamageType() const { return damageType_; }

private:
    void Tick();

    std::string damage_ = "0";
    std::int32_t ticksLeft_ = kDefaultTicks;
    std::int32_t targetEnemyId_ = -1;
    DamageType damageType_ = DamageType::Normal;
};

}  // namespace bloomhold
