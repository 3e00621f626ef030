#pragma once
// The lucky wheel's prizes: a copy of WheelRewardInfo (the wheel writes the pet it shows on a
// slot into its own copy, never into the shared table) and the weighted pick.
//
// - Pick: a prize other than the first prize (id 9) that "TotalRotateCount" has unlocked,
//   drawn by weight; nothing when no such prize has a weight above 0.
// - Check: the table must let a new player's spin pick something (a prize unlocked at 0
//   spins with a weight above 0) and hold no negative weight; otherwise the named error.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/ShopRows.h"

namespace engine {
class Random;
}

namespace bloomhold {

inline constexpr std::int32_t kFirstPrizeId = 9;

// Draws a prize id with `random` among the rows unlocked at `totalSpins`.
std::optional<std::int32_t> PickWheelPrize(const OrderedMap<std::int32_t, WheelRewardInfo>& prizes,
                                           std::int32_t totalSpins, engine::Random& random);
// The error text for a table the wheel cannot spin with, or empty.
std::string CheckWheelPrizes(const OrderedMap<std::int32_t, WheelRewardInfo>& prizes);

}  // namespace bloomhold
