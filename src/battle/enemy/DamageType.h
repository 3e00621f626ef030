#pragma once
// The kind of a hit. It travels with every hit to the zombie and on to the damage number,
// which styles it; the zombie never changes the damage by kind. Stored as a 32-bit integer.

#include <cstdint>

namespace bloomhold {

enum class DamageType : std::int32_t {
    Normal = 0,
    Poison = 1,
    Fire = 2,
    Frost = 3,
};

}  // namespace bloomhold
