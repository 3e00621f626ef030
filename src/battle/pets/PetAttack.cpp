// The pet's attack: its damage, the split, and the eight ways of landing it (PetAttackRules.h).
#include <algorithm>
#include <vector>

#include "battle/controller/GameController.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/pets/Pet.h"
#include "battle/pets/PetAttackRules.h"
#include "battle/pets/PetBullet.h"
#include "battle/pets/PetDamage.h"
#include "battle/pets/PetHitEffect.h"
#include "battle/util/ProfileScope.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"

namespace bloomhold {

namespace {

using BN = BigNumberUtil;

// Pairs each enemy's id with its current x and leaves the distance test to pet_rules::InReach,
// which keeps the manager's order. Height plays no part: just x is compared with the mouth.
std::vector<std::int32_t> IdsInReach(const EnemyManager& enemies, float mouthX, float reach) {
    std::vector<pet_rules::EnemyX> xs;
    for (std::int32_t id : enemies.GetAllEnemyId()) xs.push_back({id, enemies.GetEnemyPos(id).x});
    return pet_rules::InReach(xs, mouthX, reach);
}

// A copy of the bullet template, or nullptr (and no stray copy) when it has no PetBullet.
PetBullet* SpawnBullet(const std::string& name) {
    // The caller owns what comes back: it has to place the bullet and call Attack on it, because a
    // spawned bullet has no mover until then.
    engine::GameObject* copy = ResourceLoader::SpawnObject(name, true, nullptr);
    if (copy == nullptr) return nullptr;
    auto* bullet = copy->GetComponent<PetBullet>();
    if (bullet == nullptr) {
        Dbg::LogErrorFormat("{0} has no PetBullet", name);
        engine::Destroy(copy);
    }
    return bullet;
}

}  // namespace

// Works in three steps: the full damage as a big-number string, then its split by SplitCount, then
// the launch by attack type. Types 1 to 6 send bullets that deal their damage later, on contact,
// while types 7 and 8 deal it here at once. petInfo_ and the EnemyManager must exist by now, as
// both are dereferenced straight away.
void Pet::Attack() {
    ProfileScope sample("Pet:Attack");
    const PetInfo& info = *petInfo_;
    const EnemyManager& enemies = *EnemyManager::Instance();
    const engine::Vec3 mouth = MouthPosition();

    std::string damage = BN::Multiply(PlayerProgress::Instance().GetCurrentAttack(), attackRatio_);
    damage = BN::Multiply(damage, GameSession::Instance().GetPetDamageMultiplier(info.id));

    // This list is the method's own vector, so a hit that changes the manager's enemies cannot
    // disturb the loops below. The same list feeds the split and the targets, which keeps the two
    // in step.
    const std::vector<std::int32_t> all = enemies.GetAllEnemyId();
    std::vector<std::int32_t> inReach;
    // Stays empty for the types that do not aim by reach; SplitCount does not read its size for
    // those.
    if (pet_rules::NeedsTargetInReach(info.attackType)) inReach = IdsInReach(enemies, mouth.x, info.countOrDistance);
    const std::int32_t n =
        pet_rules::SplitCount(info.attackType, info.countOrDistance, GameController::IsBossMission(), inReach.size(), all.size());
    // An unsplit hit skips the division and keeps its exact value. With damage "100", type 1 and a
    // countOrDistance of 4.0 outside a boss mission, n is 4 and each hit carries "25".
    if (n > 1) damage = BN::Divide(damage, std::to_string(n), "1");
    // For types 5 and 7 the same field is a distance, so their cases below leave count alone.
    const std::int32_t count = pet_rules::WholeCount(info.countOrDistance);

    switch (info.attackType) {
        // The -1 stands for no particular enemy. The target id is just stored by the bullet; what
        // it damages is decided by the colliders it touches.
        case 1: LaunchPathBullet(mouth, enemies.GetCenterEnemyPos(), damage, count, -1); break;
        case 2: LaunchStraightBullet(mouth, enemies.GetFrontEnemyPos(), damage, count, true, -1); break;
        case 3: LaunchStraightBullet(mouth, enemies.GetFrontEnemyPos(), damage, count, false, -1); break;
        case 4: {
            // The split used count, not the number of targets. With count 5 and three enemies
            // alive outside a boss mission, three bullets fly with a fifth of the damage each, and
            // the other two fifths are not dealt out. The min also keeps all[i] in bounds.
            const std::size_t targets = std::min(static_cast<std::size_t>(count), all.size());
            for (std::size_t i = 0; i < targets; ++i)
                LaunchPathBullet(transform().Position(), enemies.GetHitPos(all[i]), damage, 1, all[i]);
            break;
        }
        case 5:
            for (std::int32_t id : inReach) LaunchStraightBullet(mouth, enemies.GetHitPos(id), damage, 1, false, id);
            break;
        case 6: {
            const std::int32_t front = enemies.GetFrontEnemyId();
            LaunchStraightBullet(mouth, enemies.GetHitPos(front), damage, 1, false, front);
            break;
        }
        case 7:
            // The effect is placed before the damage is dealt, so its position does not depend on
            // what the hit does to the enemy. With nothing in reach the loop does not run.
            for (std::int32_t id : inReach) {
                SpawnHitEffect(enemies.GetHitFootPos(id));
                DealPetDamage(damage, id, static_cast<DamageType>(info.damageType), "Pet:SubDamage");
            }
            break;
        case 8:
            // Without this check the area effect would appear with nobody to hit.
            if (all.empty()) break;
            SpawnHitEffect(pet_rules::kAreaHitPoint);
            for (std::int32_t id : all) DealPetDamage(damage, id, static_cast<DamageType>(info.damageType), "Pet:SubDamage");
            break;
        default: break;
    }
}

// The path list is checked before anything is spawned, so a pet without paths leaves no idle
// bullet behind.
void Pet::LaunchPathBullet(engine::Vec3 start, engine::Vec3 target, const std::string& damage, std::int32_t hitCount,
                           std::int32_t targetEnemyId) {
    const PetInfo& info = *petInfo_;
    if (info.paths.empty()) {
        Dbg::LogErrorFormat("PetInfo {0} names no path for its bullets", info.id);
        return;
    }
    // Drawn anew for each bullet, so the bullets of one type 4 attack can take different paths.
    const std::string& path = info.paths[static_cast<std::size_t>(
        engine::Random::Global().Range(0, static_cast<int>(info.paths.size())))];
    PetBullet* bullet = SpawnBullet(info.bulletPrefabName);
    if (bullet == nullptr) return;
    // The start must be set before Attack, which adds the mover and begins the flight.
    bullet->transform().SetPosition(start);
    // The string argument `path` picks the path overload of Attack; the straight launch passes a
    // bool in the same place.
    bullet->Attack(static_cast<DamageType>(info.damageType), damage, target, info.hitEffectName, info.speed,
                   info.acceleration, false, hitCount, path, targetEnemyId);
}

void Pet::LaunchStraightBullet(engine::Vec3 start, engine::Vec3 target, const std::string& damage, std::int32_t hitCount,
                               bool keepFlying, std::int32_t targetEnemyId) {
    const PetInfo& info = *petInfo_;
    PetBullet* bullet = SpawnBullet(info.bulletPrefabName);
    if (bullet == nullptr) return;
    bullet->transform().SetPosition(start);
    bullet->Attack(static_cast<DamageType>(info.damageType), damage, target, info.hitEffectName, info.speed,
                   info.acceleration, true, hitCount, keepFlying, targetEnemyId);
}

// Used by the types that hit without a bullet. Init has to be called here because it schedules the
// effect's removal.
void Pet::SpawnHitEffect(engine::Vec3 position) {
    engine::GameObject* effect = ResourceLoader::SpawnObject(petInfo_->hitEffectName, true, nullptr);
    if (effect == nullptr) return;
    effect->transform().SetPosition(position);
    if (auto* hit = effect->GetComponent<PetHitEffect>()) hit->Init();
}

}  // namespace bloomhold
