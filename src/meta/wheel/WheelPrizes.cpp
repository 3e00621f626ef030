/*
 * Draws a wheel prize by weight and checks beforehand that a table allows such a draw. Both use
 * the same row filter.
 */
#include "meta/wheel/WheelPrizes.h"

#include "engine/random/Random.h"

namespace bloomhold {
namespace {

bool Takes(const WheelRewardInfo& row, std::int32_t totalSpins) {
    return row.id != kFirstPrizeId && row.unlockRotateCount <= totalSpins && row.weight > 0;
}

}  // namespace

std::optional<std::int32_t> PickWheelPrize(const OrderedMap<std::int32_t, WheelRewardInfo>& prizes,
                                           std::int32_t totalSpins, engine::Random& random) {
    // Both loops must apply the same filter. With weights 10, 0 and 30 the total is 40: r from 0
    // to 9 gives the first row, 10 to 39 the third.
    int total = 0;
    for (const auto& [id, row] : prizes)
        if (Takes(row, totalSpins)) total += row.weight;
    if (total <= 0) return std::nullopt;
    const int r = random.Range(0, total);
    int sum = 0;
    for (const auto& [id, row] : prizes) {
        if (!Takes(row, totalSpins)) continue;
        sum += row.weight;
        if (r < sum) return id;
    }
    return std::nullopt;  // not reached: r < total
}

std::string CheckWheelPrizes(const OrderedMap<std::int32_t, WheelRewardInfo>& prizes) {
    for (const auto& [id, row] : prizes)
        if (row.weight < 0) return "WheelRewardInfo " + std::to_string(id) + ": weight " + std::to_string(row.weight) + " is below 0";
    // A row open at 0 spins stays open at higher counts, so one such row is enough.
    for (const auto& [id, row] : prizes)
        if (Takes(row, 0)) return {};
    return "WheelRewardInfo: every prize unlocked at 0 spins (besides the first prize 9) has weight 0; the wheel cannot spin";
}

}  // namespace bloomhold
