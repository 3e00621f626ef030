/*
 * Holds the arithmetic of the attack types as plain functions without shared state, so results
 * depend on the arguments alone. Pet::Attack first asks whether the type needs reach, filters the
 * enemies by it, and passes the resulting sizes to SplitCount for the divisor.
 */
#include "battle/pets/PetAttackRules.h"

#include <cmath>
#include <limits>

namespace bloomhold::pet_rules {

// Both bounds are tested before the cast, since converting an out-of-range float to an integer is
// undefined. So 3.7 gives 3 and 0.4 gives 1.
std::int32_t WholeCount(float countOrDistance) {
    if (!(countOrDistance >= 1.0f)) return 1;  // also NaN
    if (countOrDistance >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::floor(countOrDistance));
}

bool NeedsTargetInReach(std::int32_t attackType) { return attackType == 5 || attackType == 7; }

// The limit is inclusive on both sides: with the mouth at 10 and a reach of 5, x = 5 and x = 15
// are both in.
std::vector<std::int32_t> InReach(const std::vector<EnemyX>& enemies, float mouthX, float reach) {
    std::vector<std::int32_t> out;
    for (const EnemyX& e : enemies)
        if (std::fabs(e.x - mouthX) <= reach) out.push_back(e.enemyId);
    return out;
}

std::int32_t SplitCount(std::int32_t attackType, float countOrDistance, bool bossMission, std::size_t inReach,
                        std::size_t alive) {
    // An empty list counts as 1, so the divisor cannot be zero.
    const auto asCount = [](std::size_t n) {
        if (n == 0) return std::int32_t{1};
        return n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max()
                                                                                       : static_cast<std::int32_t>(n);
    };
    switch (attackType) {
        case 1:
        case 2:
        case 3:
        case 4: return bossMission ? 1 : WholeCount(countOrDistance);
        case 5:
        case 7: return bossMission ? 1 : asCount(inReach);
        case 8: return asCount(alive);
        default: return 1;  // type 6 and unknown types never split
    }
}

}  // namespace bloomhold::pet_rules
