/*
 * Checks the random generator in two ways: exact numbers for fixed seeds, and range rules that
 * must hold for whatever is drawn. All tests but the last use a local generator with a fixed seed,
 * so a failure repeats with the same draws. The last one reseeds the shared global instance and
 * leaves it changed for later code in the process.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace {

using engine::Random;

TEST(Random, AlgorithmIsFixedSoSeedsReplayEverywhere) {
    // xoshiro256** seeded through splitmix64; a saved seed must keep giving these.
    Random zero(0);
    EXPECT_EQ(zero.Next(), 0x99EC5F36CB75F2B4ull);
    EXPECT_EQ(zero.Next(), 0xBF6E1F784956452Aull);
    EXPECT_EQ(zero.Next(), 0x1A5F849D4933E6E0ull);
    Random answer(42);
    EXPECT_EQ(answer.Next(), 0x15780B2E0C2EC716ull);

    Random seven(7);
    // These pin the step from raw bits to a range as well: another way of reducing to 0..99 would
    // fail here even with the raw values above unchanged.
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(seven.Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{94, 74, 38, 64, 64, 21, 16, 96, 8, 19}));
}

TEST(Random, SameSeedSameSequenceAndReseedingRestarts) {
    Random a(123456789);
    Random b(123456789);
    Random c(123456790);
    std::vector<std::uint64_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint64_t x = a.Next();
        first.push_back(x);
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
    a.Seed(123456789);
    EXPECT_EQ(a.SeedValue(), 123456789u);
    for (std::uint64_t x : first) EXPECT_EQ(a.Next(), x);
}

TEST(Random, IntRangeExcludesItsMaximum) {
    Random r(1);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        int v = r.Range(10, 16);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 16);
        ++counts[static_cast<std::size_t>(v - 10)];
    }
    // 60000 draws over 6 values average 10000 each with a standard deviation near 91, so 500
    // catches a skew without being tight.
    for (int n : counts) EXPECT_NEAR(n, 10000, 500);

    struct Case { int min, max, expected; };
    // An empty or reversed range gives its minimum: 5..4 yields 5.
    for (Case c : {Case{5, 5, 5}, Case{5, 6, 5}, Case{5, 4, 5}, Case{-3, -2, -3}, Case{INT_MAX, INT_MIN, INT_MAX}}) {
        EXPECT_EQ(r.Range(c.min, c.max), c.expected) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit an int.
        int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(Random, InclusiveRangeReachesBothEndsInEitherOrder) {
    Random r(2);
    std::set<int> seen;
    std::set<int> seenReversed;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(r.RangeInclusive(1, 3));
        seenReversed.insert(r.RangeInclusive(3, 1));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seenReversed, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(r.RangeInclusive(7, 7), 7);
    bool low = false, high = false;
    for (int i = 0; i < 200; ++i) {
        int v = r.RangeInclusive(INT_MIN, INT_MIN + 1);
        low |= v == INT_MIN;
        high |= v == INT_MIN + 1;
        int full = r.RangeInclusive(INT_MAX, INT_MIN);  // the whole int range, no overflow
        (void)full;
    }
    EXPECT_TRUE(low && high);
}

TEST(Random, FloatDrawsStayInsideTheirClosedRange) {
    Random r(3);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
        float f = r.Range(2.5f, -1.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        // The difference of these bounds overflows a float to infinity, so a plain min + t * (max
        // - min) would fail.
        float huge = r.Range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(huge));
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(r.Range(4.25f, 4.25f), 4.25f);
}

TEST(Random, GlobalIsOneSeedableInstance) {
    Random& g = Random::Global();
    EXPECT_EQ(&g, &Random::Global());
    g.Seed(99);
    int first = g.Range(0, 1000000);
    Random::Global().Seed(99);
    EXPECT_EQ(Random::Global().Range(0, 1000000), first);
}

}  // namespace
