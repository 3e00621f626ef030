/*
 * Splits a wave's hit points and coins by weight and picks spaced places for its zombies. The two
 * jobs share no state: one works on big-number texts, the other on random positions. In both,
 * earlier results shape later ones: the last share is what the running sums leave over, and a new
 * point is tested against the points already placed.
 */
#include "battle/enemy/WaveSplit.h"

#include <algorithm>
#include <limits>

#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/util/DateRandomUtil.h"

namespace bloomhold {

namespace {

using BN = BigNumberUtil;

// The squared distance from `p` to the nearest of `taken` (infinite when there is none).
float NearestSqrDistance(engine::Vec2 p, const std::vector<engine::Vec2>& taken) {
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Vec2& q : taken) best = std::min(best, (p - q).SqrLength());
    return best;
}

std::string Sum(const std::vector<std::string>& values) {
    std::string total = "0";
    for (const std::string& v : values) total = BN::Add(total, v);
    return total;
}

}  // namespace

WaveShares SplitWave(const std::string& blood, const std::string& rewardCoin, const std::vector<std::string>& bloodWeights) {
    WaveShares shares;
    const std::size_t n = bloodWeights.size();
    if (n == 0) return shares;

    std::vector<std::string> weights = bloodWeights;
    std::string total = Sum(weights);
    if (total == "0") {
        Dbg::LogError("wave weights sum to 0, every zombie weighs 1");
        weights = std::vector<std::string>(n, std::string(1, '1'));
        total = Sum(weights);
    }

    const std::string hundredBlood = BN::Multiply(blood, "100");
    const std::string hundredCoin = BN::Multiply(rewardCoin, "100");
    std::string hpSum = "0";
    std::string coinSum = "0";
    for (std::size_t j = 0; j + 1 < n; ++j) {
        // With blood 10 and weights 1, 1, 3 the total is 5: the first two zombies get 1000 x 1 / 5
        // / 100 = 2 each, and the last gets 10 - 4 = 6.
        std::string hp = BN::Divide(BN::Divide(BN::Multiply(hundredBlood, weights[j]), total, "1"), "100", "1");
        std::string coin = BN::Divide(BN::Divide(BN::Multiply(hundredCoin, weights[j]), total, "0"), "100", "0");
        hpSum = BN::Add(hpSum, hp);
        coinSum = BN::Add(coinSum, coin);
        shares.hitPoints.push_back(std::move(hp));
        shares.coins.push_back(std::move(coin));
    }
    // The last zombie's own weight counts only through the total. A lone zombie takes everything,
    // because the loop above does not run for it.
    shares.hitPoints.push_back(BN::Subtract(blood, hpSum));
    shares.coins.push_back(BN::Subtract(rewardCoin, coinSum));
    return shares;
}

std::vector<engine::Vec2> DrawSpawnPoints(const SpawnBox& box, int count) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < count; ++i) {
        engine::Vec2 best{};
        // Lies below any squared distance, so the first rejected draw already becomes the
        // fallback.
        float bestDistance = -1.0f;
        for (int draw = 0; draw < kMaxSpawnDraws; ++draw) {
            const engine::Vec2 p{DateRandomUtil::RandomRange(box.minX, box.maxX),
                                 DateRandomUtil::RandomRange(box.minY, box.maxY)};
            // The first point has no neighbours, so its distance is infinite and its first draw is
            // taken.
            const float d = NearestSqrDistance(p, points);
            if (d >= box.minSqrDistance) {
                best = p;
                break;
            }
            if (d > bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
        points.push_back(best);
    }
    return points;
}

}  // namespace bloomhold
