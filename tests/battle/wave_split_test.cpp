// How a normal wave shares hit points and coins, and where its zombies stand.
#include <gtest/gtest.h>

#include "battle/enemy/WaveSplit.h"
#include "engine/log/Log.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "engine/random/Random.h"

namespace bloomhold {
namespace {

// Checks how a wave's hit points and coins are divided by weight and where its zombies are placed.
// SplitWave takes and returns decimal strings, and gives the last zombie what the others left, so
// the shares add up to the whole. DrawSpawnPoints draws from the global random generator, which
// the tests seed first to get the same points in every run.
struct SplitCase {
    const char* label;
    std::string blood;
    std::string coins;
    std::vector<std::string> weights;
    std::vector<std::string> hitPoints;
    std::vector<std::string> coinShares;
};

// For 1000 hit points and 10 coins with weights 1, 1, 2, the first two get 250 each and 2 coins
// each (2.5 rounded down), and the last gets the remaining 500 and 6. A share of hit points is
// raised to at least 1, so the last zombie can end up with 0.
TEST(WaveSplit, SharesByWeightWithFloorsAndTheRestToTheLast) {
    const std::vector<SplitCase> cases = {
        {"even example", "1000", "10", {"1", "1", "2"}, {"250", "250", "500"}, {"2", "2", "6"}},
        {"one zombie takes all", "777", "5", {"3"}, {"777"}, {"5"}},
        {"tiny weight floors to one hit point and no coin", "100", "1", {"1", "100000"}, {"1", "99"}, {"0", "1"}},
        {"last gets nothing when the floors ate it", "2", "0", {"1", "1", "1"}, {"1", "1", "0"}, {"0", "0", "0"}},
    };
    for (const SplitCase& c : cases) {
        const WaveShares shares = SplitWave(c.blood, c.coins, c.weights);
        EXPECT_EQ(shares.hitPoints, c.hitPoints) << c.label;
        EXPECT_EQ(shares.coins, c.coinShares) << c.label;
    }
}

TEST(WaveSplit, WeightsSummingToZeroAreLoggedAndCountAsOneEach) {
    engine::LogCapture log;
    const WaveShares shares = SplitWave("90", "9", {"0", "0", "0"});
    ASSERT_EQ(shares.hitPoints.size(), 3u);
    // Equal shares (the big-number divide may be one off), the rest to the last.
    EXPECT_EQ(shares.hitPoints[0], shares.hitPoints[1]);
    // The sum is checked instead of each share, since it must be exact even when the division is
    // not.
    EXPECT_EQ(BigNumberUtil::Add(BigNumberUtil::Add(shares.hitPoints[0], shares.hitPoints[1]), shares.hitPoints[2]), "90");
    EXPECT_TRUE(log.Contains("weights sum to 0"));
}

TEST(WaveSplit, SpawnPointsLieInTheBoxAtLeastTheSpacingApart) {
    engine::Random::Global().Seed(7);
    const SpawnBox box;
    const std::vector<engine::Vec2> points = DrawSpawnPoints(box, 8);
    ASSERT_EQ(points.size(), 8u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_GE(points[i].x, box.minX);
        EXPECT_LE(points[i].x, box.maxX + 0.01f);
        EXPECT_GE(points[i].y, box.minY);
        EXPECT_LE(points[i].y, box.maxY + 0.01f);
        // Both sides are squared distances, so no root is needed. Each point is compared with the
        // earlier ones, which covers every pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE((points[i] - points[j]).SqrLength(), box.minSqrDistance);
    }
}

// Spacing is not checked here because 60 points cannot keep it. What counts is that drawing ends
// and still returns one place per zombie.
TEST(WaveSplit, AWaveTooBigForTheBoxStillGetsItsPlaces) {
    engine::Random::Global().Seed(8);
    const SpawnBox box;
    const std::vector<engine::Vec2> points = DrawSpawnPoints(box, 60);  // far past the box's room
    ASSERT_EQ(points.size(), 60u);
    for (const engine::Vec2& p : points) {
        EXPECT_GE(p.x, box.minX);
        EXPECT_LE(p.y, box.maxY + 0.01f);
    }
}

}  // namespace
}  // namespace bloomhold
