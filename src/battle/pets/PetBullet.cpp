/*
 * Carries a pet's damage from launch to contact. Either Attack overload stores the shot's data and
 * adds a mover that calls DestroySelf when it finishes. From then on the trigger callback drives
 * everything: an enemy collider leads to Hit, which shows the effect and hands the damage to
 * DealPetDamage, and a screen border ends the bullet.
 */
#include "battle/pets/PetBullet.h"

#include "battle/enemy/Enemy.h"
#include "battle/paths/PathMove.h"
#include "battle/paths/StraightMove.h"
#include "battle/pets/PetDamage.h"
#include "battle/pets/PetHitEffect.h"
#include "battle/util/ProfileScope.h"
#include "engine/core/GameObject.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {

void PetBullet::Store(DamageType damageType, const std::string& damage, const std::string& hitEffectName, float speed,
                      float acceleration, bool autoRotate, std::int32_t hitCount, std::int32_t targetEnemyId) {
    damageType_ = damageType;
    damage_ = damage;
    hitEffectName_ = hitEffectName;
    speed_ = speed;
    acceleration_ = acceleration;
    autoRotate_ = autoRotate;
    hitCount_ = hitCount;
    targetEnemyId_ = targetEnemyId;
}

// The two overloads differ in the type of the ninth argument alone. Pass a std::string for the
// path: a bare string literal would convert to bool and choose the straight flight.
void PetBullet::Attack(DamageType damageType, const std::string& damage, engine::Vec3 target,
                       const std::string& hitEffectName, float speed, float acceleration, bool autoRotate,
                       std::int32_t hitCount, const std::string& pathName, std::int32_t targetEnemyId) {
    ProfileScope sample("PetBullet:Attack");
    // Stored before the mover is added, so the shot's data is in place before the bullet can move
    // into anything.
    Store(damageType, damage, hitEffectName, speed, acceleration, autoRotate, hitCount, targetEnemyId);
    auto& mover = gameObject().AddComponent<PathMove>();
    mover.Move([this] { DestroySelf(); }, target, pathName, speed, acceleration, autoRotate, false);
}

void PetBullet::Attack(DamageType damageType, const std::string& damage, engine::Vec3 target,
                       const std::string& hitEffectName, float speed, float acceleration, bool autoRotate,
                       std::int32_t hitCount, bool keepFlying, std::int32_t targetEnemyId) {
    ProfileScope sample("PetBullet:Attack");
    Store(damageType, damage, hitEffectName, speed, acceleration, autoRotate, hitCount, targetEnemyId);
    auto& mover = gameObject().AddComponent<StraightMove>();
    mover.Move([this] { DestroySelf(); }, target, speed, acceleration, autoRotate, keepFlying);
}

void PetBullet::OnTriggerEnter2D(const engine::Collision2D& other) {
    // A bullet already destroyed can still receive a contact; it must not deal damage then.
    if (!IsAlive()) return;
    // hitCount_ is just a gate here and is not lowered by a hit, so a bullet with count 1 still
    // damages each enemy it enters. At zero or below, enemies are passed without effect.
    if (hitCount_ > 0 && other.tag == kEnemyTag) {
        engine::GameObject* object = other.gameObject.Get();
        // The collider may sit on a child object, so the Enemy is looked up through its parents.
        if (Enemy* enemy = object != nullptr ? object->GetComponentInParent<Enemy>() : nullptr) Hit(*enemy);
    } else if (other.tag == kScreenBorderTag) {
        DestroySelf();
    }
}

// A dead enemy gets no effect, yet the damage call is still made.
void PetBullet::Hit(Enemy& enemy) {
    ProfileScope sample("PetBullet:Hit");
    if (!hitEffectName_.empty() && !enemy.IsDeath()) {
        if (engine::GameObject* effect = ResourceLoader::SpawnObject(hitEffectName_, true, nullptr)) {
            effect->transform().SetPosition(transform().Position());
            if (auto* hit = effect->GetComponent<PetHitEffect>()) hit->Init();
        }
    }
    // A damage of exactly "0" is raised to "1", so a hit always carries something.
    DealPetDamage(damage_ == "0" ? std::string("1") : damage_, enemy.EnemyId(), damageType_, "PetBullet:SubDamage");
}

void PetBullet::DestroySelf() { engine::Destroy(&gameObject()); }

}  // namespace bloomhold
