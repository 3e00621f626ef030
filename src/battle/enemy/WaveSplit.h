#pragma once
// How a normal wave shares its mission's hit points and coins among its zombies, and where
// the zombies of a wave stand when they rise.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bloomhold {

struct WaveShares {
    std::vector<std::string> hitPoints;  // one per zombie, in wave order
    std::vector<std::string> coins;
};

// Shares `blood` and `rewardCoin` by the zombies' `bloodWeights` (big-number texts): every
// zombie but the last gets blood x 100 x w / W / 100 with a floor of "1" hit point (coins:
// floor "0"), the last gets what is left ("0" when nothing is). A wave whose weights sum to
// "0" is a data error: it is logged and every zombie weighs "1".
WaveShares SplitWave(const std::string& blood, const std::string& rewardCoin, const std::vector<std::string>& bloodWeights);

// The box spawn points are drawn from, and the least squared distance between two points of
// one wave.
struct SpawnBox {
    float minX = 30.0f;
    float maxX = 34.5f;
    float minY = 2.5f;
    float maxY = 6.5f;
    float minSqrDistance = 1.0f;
};

// `count` points drawn uniformly in the box (upper bounds raised by 0.01), each at least the
// spacing away from the points before it. A point that finds no room in kMaxDraws draws
// takes the farthest of them from its neighbours, so a crowded wave still gets its places.
std::vector<engine::Vec2> DrawSpawnPoints(const SpawnBox& box, int count);
inline constexpr int kMaxSpawnDraws = 200;

}  // namespace bloomhold
