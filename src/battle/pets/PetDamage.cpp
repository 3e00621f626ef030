/*
 * Applies one hit to one enemy, looked up by id at the moment of impact. Poison and fire are
 * divided into a direct share and a series of ticks, frost adds its slowdown, and every type then
 * ends in a single EnemyManager hit.
 */
#include "battle/pets/PetDamage.h"

#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/skills/DamageOverTime.h"
#include "battle/util/ProfileScope.h"
#include "engine/core/GameObject.h"
#include "foundation/bignum/BigNumberUtil.h"

namespace bloomhold {

namespace {
using BN = BigNumberUtil;
}  // namespace

// A damage of "1000" gives "800" at once and "50" per tick; four ticks add "200", which makes up
// the whole again.
DamageOverTimeShares SplitDamageOverTime(const std::string& damage) {
    return {BN::Divide(BN::Multiply(damage, "80"), "100", "1"), BN::Divide(BN::Multiply(damage, "5"), "100", "1")};
}

void DealPetDamage(const std::string& damage, std::int32_t enemyId, DamageType damageType, std::string_view sample) {
    ProfileScope scope(sample);
    engine::Ref<EnemyManager> enemies = EnemyManager::Instance();
    if (!enemies) return;
    // The enemy may have gone since the bullet was launched or the list was taken, so a missing
    // one ends the step quietly.
    Enemy* enemy = enemies->GetEnemy(enemyId);
    if (enemy == nullptr) return;
    std::string direct = damage;
    if (damageType == DamageType::Poison || damageType == DamageType::Fire) {
        DamageOverTimeShares shares = SplitDamageOverTime(damage);
        direct = std::move(shares.direct);
        // Attached to the enemy's own object before the direct hit lands, one new component per
        // hit.
        enemy->gameObject().AddComponent<DamageOverTime>().Init(shares.perTick, enemyId, damageType, kPetDamageOverTimeTicks);
    } else if (damageType == DamageType::Frost) {
        enemy->Frost();
    }
    enemies->Hit(direct, enemyId, damageType);
}

}  // namespace bloomhold
