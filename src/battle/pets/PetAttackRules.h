#pragma once
// The rules of the eight pet attack types, apart from the scene:
//
//   type  targets                          start   launched                        split n     bullet hitCount
//   1     the centre zombie's hit point    mouth   a path bullet (random path)      count       count
//   2     the front zombie's hit point     mouth   a straight bullet flying on      count       count
//   3     the front zombie's hit point     mouth   a straight bullet stopping       count       count
//   4     the first min(count, alive)      pet     a path bullet each               count       1
//   5     every zombie in reach            mouth   a straight bullet each           in reach    1
//   6     the front zombie                 mouth   a straight bullet                none        1
//   7     every zombie in reach            -       a hit effect at its feet + hit   in reach    -
//   8     every alive zombie               -       one hit effect + a hit each      alive       -
//
// count = the whole part of countOrDistance, at least 1. Types 5 and 7 attack only with a zombie
// in reach (|x - mouth x| <= countOrDistance). On boss missions the split is skipped for every
// type but 8; type 6 never splits. Any other type does nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bloomhold::pet_rules {

// Where type 8 sets down its one hit effect.
inline constexpr engine::Vec3 kAreaHitPoint{32.8f, 3.3f, 0.0f};

// The whole part of countOrDistance, at least 1.
std::int32_t WholeCount(float countOrDistance);

// Types 5 and 7 need a zombie in reach; every other type always attacks.
bool NeedsTargetInReach(std::int32_t attackType);

// The ids (in the given order) whose x lies within `reach` of `mouthX`.
struct EnemyX {
    std::int32_t enemyId = 0;
    float x = 0.0f;
};
std::vector<std::int32_t> InReach(const std::vector<EnemyX>& enemies, float mouthX, float reach);

// The n a hit is divided by, or 1 when it is not split.
std::int32_t SplitCount(std::int32_t attackType, float countOrDistance, bool bossMission, std::size_t inReach,
                        std::size_t alive);

}  // namespace bloomhold::pet_rules
