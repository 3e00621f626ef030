#pragma once
// IDamageNumbers: the floating number of a hit. The damage-text manager answers; the battle's
// builder installs it in the enemy manager's seam, which every zombie uses. Nobody installed:
// hits show no number.

#include <string_view>

#include "battle/enemy/DamageType.h"
#include "engine/core/Math.h"

namespace bloomhold {

class IDamageNumbers {
public:
    // `amount` (a big number as decimal text) at a world position, over a sorting order.
    virtual void ShowDamage(std::string_view amount, engine::Vec3 position, int sortingOrder, DamageType damageType) = 0;

protected:
    IDamageNumbers() = default;
    IDamageNumbers(const IDamageNumbers&) = default;
    IDamageNumbers& operator=(const IDamageNumbers&) = default;
    ~IDamageNumbers() = default;
};

}  // namespace bloomhold
