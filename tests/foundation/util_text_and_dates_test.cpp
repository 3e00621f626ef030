// Utilities: time texts, splitting, the day number of daily keys, date parsing, inclusive
// random ranges and the shuffle.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/util/CommonUtil.h"
#include "foundation/util/DateRandomUtil.h"
#include "foundation/util/UIConst.h"

namespace {

using bloomhold::CommonUtil;
using bloomhold::DateRandomUtil;
using engine::DateTime;

TEST(CommonUtil, FourDigitsPadsAndRefusesOutsideOneToNineThousand) {
    // 0 and 10000 lie just outside the limits, 1 and 9999 just inside. A refused number gives the
    // word "null" as text, not a null pointer or an exception.
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "null"}, {-5, "null"}, {10000, "null"}, {1, "0001"}, {7, "0007"},
                 {10, "0010"}, {99, "0099"}, {100, "0100"}, {1234, "1234"}, {9999, "9999"}};
    for (const auto& c : cases) EXPECT_EQ(CommonUtil::ToFourDigits(c.n), c.text) << c.n;
}

TEST(CommonUtil, HourMinuteSecondTexts) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. The minute form drops whole hours, so it shows 02:05, and
    // 360000 (100 hours) shows 00:00. Hours are not padded and may pass two digits; negative times
    // count as 0.
    const struct {
        int seconds;
        const char* hms;
        const char* ms;
    } cases[] = {{0, "0:00:00", "00:00"},      {59, "0:00:59", "00:59"},        {3725, "1:02:05", "02:05"},
                 {360000, "100:00:00", "00:00"}, {86399, "23:59:59", "59:59"}, {-5, "0:00:00", "00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtil::ToHourMinuteSecond(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(CommonUtil::ToMinuteSecond(c.seconds), c.ms) << c.seconds;
    }
    // Fractions are cut, not rounded: rounding 59.9 would give 0:01:00.
    EXPECT_EQ(CommonUtil::ToHourMinuteSecond(59.9f), "0:00:59");
    EXPECT_EQ(CommonUtil::ToHourMinuteSecond(3725.99f), "1:02:05");
    EXPECT_EQ(CommonUtil::ToHourMinuteSecond(-0.5f), "0:00:00");
}

TEST(CommonUtil, SplitNonEmptyDropsEmptyParts) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CommonUtil::SplitNonEmpty("a,,b,", ','), (V{"a", "b"}));
    EXPECT_EQ(CommonUtil::SplitNonEmpty("3,17,4,", ','), (V{"3", "17", "4"}));
    // A text with nothing between its separators gives an empty list, not a list holding one empty
    // string.
    EXPECT_EQ(CommonUtil::SplitNonEmpty("", ','), V{});
    EXPECT_EQ(CommonUtil::SplitNonEmpty(",,,", ','), V{});
    EXPECT_EQ(CommonUtil::SplitNonEmpty("one", ','), V{"one"});
}

TEST(CommonUtil, ShuffleIsAPermutationRepeatableBySeed) {
    std::vector<int> empty;
    std::vector<int> one{42};
    CommonUtil::Shuffle(empty, 7);
    CommonUtil::Shuffle(one, 7);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> b = a;
    CommonUtil::Shuffle(a, 12345);
    CommonUtil::Shuffle(b, 12345);
    EXPECT_EQ(a, b);
    // Sorting a copy back to 1..10 shows that the shuffle neither lost nor doubled an element.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(CommonUtil, ShuffleSwapsEachPlaceFromTheEndWithADrawAtOrBeforeIt) {
    // Replays the draws of the same generator: k in 0..n-1, then n-1 is the place swapped.
    std::vector<int> list{0, 1, 2, 3, 4};
    std::vector<int> expected = list;
    // Equal seeds give equal draws only when the bounds come in the same order, so this test pins
    // the algorithm itself: another way of shuffling would give a different order for the same
    // seed.
    engine::Random replay(99);
    for (std::size_t n = expected.size(); n > 1; --n) {
        // Range leaves out its upper bound. Five elements need four draws, with bounds 5, 4, 3 and
        // 2, and k may equal n - 1, which leaves that place as it is.
        const auto k = static_cast<std::size_t>(replay.Range(0, static_cast<int>(n)));
        std::swap(expected[k], expected[n - 1]);
    }
    engine::Random random(99);
    CommonUtil::ShuffleWith(list, random);
    EXPECT_EQ(list, expected);
}

TEST(DateRandomUtil, IntegerRangesIncludeBothEndsInEitherOrder) {
    // The ranges draw from this shared generator, so seeding it makes the 300 draws repeatable.
    engine::Random::Global().Seed(5);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const int v = DateRandomUtil::RandomRange(5, 3);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        seen.insert(v);
        // Equal ends leave one possible value; with an upper end left out, the range would be
        // empty.
        ASSERT_EQ(DateRandomUtil::RandomRange(2, 2), 2);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST(DateRandomUtil, FloatRangesReachAHundredthPastTheMaximum) {
    engine::Random::Global().Seed(6);
    float highest = 0.f;
    for (int i = 0; i < 2000; ++i) {
        const float v = DateRandomUtil::RandomRange(2.f, 1.f);
        ASSERT_GE(v, 1.f);
        ASSERT_LE(v, 2.01f);
        highest = std::max(highest, v);
    }
    // If draws spread evenly over 1 to 2.01, about one in 101 lands above 2, or some 20 of the
    // 2000, so a range that stopped at 2 would be noticed.
    EXPECT_GT(highest, 2.f);
}

TEST(DateRandomUtil, TheDayNumberChangesAtLocalMidnight) {
    engine::FakeWallClock clock(*DateTime::FromParts(2026, 2, 17, 23, 59, 0), std::chrono::hours(9));
    engine::ScopedWallClock installed(clock);
    const std::int32_t before = DateRandomUtil::DaysSinceEpoch();
    EXPECT_EQ(before, 20501);  // 2026-02-17 is day 20501 counted from 1970-01-01
    // Brings the clock to 23:59:59, the last second of the day, so a day number that changes too
    // early would show.
    clock.AdvanceSeconds(59);
    EXPECT_EQ(DateRandomUtil::DaysSinceEpoch(), before);
    clock.AdvanceSeconds(2 * 60);  // 00:01 of the next day
    EXPECT_EQ(DateRandomUtil::DaysSinceEpoch(), before + 1);
    // Local calendar time counts, whatever the zone offset.
    clock.SetUtcOffset(std::chrono::hours(-5));
    EXPECT_EQ(DateRandomUtil::DaysSinceEpoch(), before + 1);

    EXPECT_EQ(DateRandomUtil::DaysSinceEpoch(*DateTime::FromParts(1970, 1, 1)), 0);
    // Half a day before the epoch is -0.5 days, which is cut toward zero and gives 0; rounding
    // down would give -1.
    EXPECT_EQ(DateRandomUtil::DaysSinceEpoch(*DateTime::FromParts(1969, 12, 31, 12)), 0);
}

TEST(DateRandomUtil, ParseDateReadsZeroAsTheEarliestAndTheStoredForm) {
    EXPECT_EQ(DateRandomUtil::ParseDate("0"), DateTime::MinValue());
    EXPECT_EQ(DateRandomUtil::ParseDate("2026-02-17 08:09:10"), *DateTime::FromParts(2026, 2, 17, 8, 9, 10));
    // Only the exact text "0" is special, so "00" is refused. The others fail on a day February
    // does not have, on another order of the parts, and on a leading blank, which is not trimmed.
    for (const char* bad : {"", "00", "2026-02-30 00:00:00", "17/02/2026 08:09:10", " 2026-02-17 08:09:10"}) {
        EXPECT_THROW((void)DateRandomUtil::ParseDate(bad), std::invalid_argument) << bad;
    }
}

TEST(UIConst, MaskColoursByKind) {
    // The index is the kind of mask, so the order of the array matters. Alpha goes from 0, which
    // shows nothing, through about 0.2 to about 0.59.
    const auto& c = bloomhold::UIConst::maskColors;
    EXPECT_FLOAT_EQ(c[0].a, 0.f);
    EXPECT_FLOAT_EQ(c[0].r, 1.f);
    EXPECT_FLOAT_EQ(c[1].g, 0.8627451f);
    EXPECT_FLOAT_EQ(c[1].a, 0.19607843f);
    EXPECT_FLOAT_EQ(c[2].b, 0.f);
    EXPECT_FLOAT_EQ(c[2].a, 0.5882353f);
    EXPECT_EQ(bloomhold::UIConst::popupMaskName, "UIPopupMask");
}

}  // namespace
