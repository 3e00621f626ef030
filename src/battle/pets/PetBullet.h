#pragma once
// PetBullet: a pet's projectile. It flies along a named path file scaled and turned onto its
// target (PathMove) or in a straight line toward it (StraightMove), and damages every zombie
// whose collider (tag "Enemy") its trigger enters, once per entry: it does not stop at a hit.
// It removes itself at the end of its path, at the target of a straight flight that stops
// there, or when it touches a "ScreenBorder" collider (a straight flight that keeps flying ends
// only there). A hit on a zombie that is not dead first shows the bullet's hit effect where the
// bullet is. The bullet's template carries a kinematic body and a trigger collider.

#include <cstdint>
#include <string>

#include "battle/enemy/DamageType.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"
#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class Enemy;

class PetBullet : public CachedComponent, public engine::ContactReceiver {
public:
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr const char* kScreenBorderTag = "ScreenBorder";

    // Along the path file `pathName`, ending on `target`.
    void Attack(DamageType damageType, const std::string& damage, engine::Vec3 target, const std::string& hitEffectName,
                float speed, float acceleration, bool autoRotate, std::int32_t hitCount, const std::string& pathName,
                std::int32_t targetEnemyId);
    // In a straight line toward `target`; stops there unless `keepFlying`.
    void Attack(DamageType damageType, const std::string& damage, engine::Vec3 target, const std::string& hitEffectName,
                float speed, float acceleration, bool autoRotate, std::int32_t hitCount, bool keepFlying,
                std::int32_t targetEnemyId);

    void OnTriggerEnter2D(const engine::Collision2D& other) override;

    DamageType GetDamageType() const { return damageType_; }
    const std::string& Damage() const { return damage_; }
    std::int32_t TargetEnemyId() const { return targetEnemyId_; }
    const std::string& HitEffectName() const { return hitEffectName_; }
    float Speed() const { return speed_; }
    float Acceleration() const { return acceleration_; }
    bool AutoRotate() const { return autoRotate_; }
    std::int32_t HitCount() const { return hitCount_; }

private:
    void Store(DamageType damageType, const std::string& damage, const std::string& hitEffectName, float speed,
               float acceleration, bool autoRotate, std::int32_t hitCount, std::int32_t targetEnemyId);
    void Hit(Enemy& enemy);
    void DestroySelf();

    DamageType damageType_ = DamageType::Normal;
    std::string damage_ = "0";
    std::int32_t targetEnemyId_ = -1;
    std::string hitEffectName_;
    float speed_ = 0.0f;
    float acceleration_ = 0.0f;
    bool autoRotate_ = false;
    std::int32_t hitCount_ = 1;
};

}  // namespace bloomhold
