/*
 * Runs a chain of delayed calls: Init schedules the first Tick, and a Tick hits once, then
 * schedules the next or destroys the component.
 */
#include "battle/skills/DamageOverTime.h"

#include "battle/enemy/EnemyManager.h"
#include "engine/core/GameObject.h"

namespace bloomhold {

void DamageOverTime::Init(const std::string& damage, std::int32_t enemyId, DamageType damageType, std::int32_t ticks) {
    damage_ = damage == "0" ? "1" : damage;
    targetEnemyId_ = enemyId;
    damageType_ = damageType;
    ticksLeft_ = ticks;
    Invoke("Tick", [this] { Tick(); }, kTickSeconds);
}

void DamageOverTime::Tick() {
    // Lowered before the test below: 4 ticks hit at 0.5, 1.0, 1.5 and 2.0 s.
    --ticksLeft_;
    if (auto enemies = EnemyManager::Instance()) enemies->Hit(damage_, targetEnemyId_, damageType_);
    if (ticksLeft_ >= 1) Invoke("Tick", [this] { Tick(); }, kTickSeconds);
    else engine::Destroy(this);
}

}  // namespace bloomhold
