#pragma once
// The damage step of pets and pet bullets on one zombie. A zombie that is gone takes nothing.
// Poison and fire: 80 % lands at once and a DamageOverTime on the zombie adds 5 % four more
// times, 0.5 s apart (several such series run side by side); frost: the zombie is slowed
// (Enemy::Frost) and takes the whole damage; normal: the whole damage. The hit goes through the
// enemy manager's Hit with the pet's damage type.

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/enemy/DamageType.h"

namespace bloomhold {

// The two shares of a poison or fire hit: 80 % now, 5 % per later tick (each at least "1").
struct DamageOverTimeShares {
    std::string direct;
    std::string perTick;
};
DamageOverTimeShares SplitDamageOverTime(const std::string& damage);

inline constexpr std::int32_t kPetDamageOverTimeTicks = 4;

// `sample` names the profiler sample the step runs in ("Pet:SubDamage").
void DealPetDamage(const std::string& damage, std::int32_t enemyId, DamageType damageType, std::string_view sample);

}  // namespace bloomhold
