/*
 * Checks a calendar time with millisecond steps that runs from year 1 to the end of year 9999, and
 * the wall clock that hands such times out. The calendar tests go from text to value and back,
 * then through date parts, arithmetic and Unix milliseconds. The clock tests read time through
 * WallClock, whose current source a ScopedWallClock replaces until its scope ends. Scopes may be
 * nested, and each must put back the source it found, since that source is shared state which
 * later tests would otherwise inherit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/WallClock.h"

namespace {

using engine::DateTime;
using engine::Weekday;

// A text that does not parse fails the test with the text in the message. The default value is
// returned then, so the test can go on without reading an empty optional.
DateTime At(std::string_view text) {
    auto parsed = DateTime::ParseText(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(DateTime());
}

TEST(DateTime, MinValueIsYearOneAndTheDefault) {
    DateTime min = DateTime::MinValue();
    EXPECT_EQ(min, DateTime());
    EXPECT_EQ(min.ToText(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::ParseText("0001-01-01 00:00:00"), min);
    EXPECT_EQ(min.Year(), 1);
    EXPECT_EQ(min.Month(), 1);
    EXPECT_EQ(min.Day(), 1);
    EXPECT_EQ(min.DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime::MaxValue().ToLogText(), "9999-12-31 23:59:59.999");
}

TEST(DateTime, TextRoundTripsAcrossTheCalendar) {
    // The dates sit on calendar edges: 2000 has a February 29 and 1900 does not, 2100-03-01
    // directly follows February 28, and 0400-12-31 is day 366 of its year.
    for (const char* text : {"2026-12-30 05:07:09", "0001-01-01 00:00:01", "1970-01-01 00:00:00",
                             "2000-02-29 23:59:59", "1900-02-28 12:00:00", "2024-12-31 23:59:59",
                             "2100-03-01 00:00:00", "9999-12-31 23:59:59", "0400-12-31 00:00:00"}) {
        auto parsed = DateTime::ParseText(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->ToText(), text);
    }
    // Every day of a leap and a common year maps back to its own parts.
    for (int year : {2023, 2024, 1600, 1700}) {
        DateTime day = *DateTime::FromParts(year, 1, 1);
        int count = 0;
        // Adding a day to December 31 changes the year, which ends the loop, so the count is the
        // length of the year as AddDays sees it.
        while (day.Year() == year) {
            auto again = DateTime::FromParts(day.Year(), day.Month(), day.Day());
            ASSERT_TRUE(again.has_value()) << day.ToText();
            EXPECT_EQ(*again, day);
            day = day.AddDays(1);
            ++count;
        }
        // The four years cover each branch: 2023 is common, 2024 is divisible by 4, 1700 is a
        // century without a leap day, and 1600 is divisible by 400.
        bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        EXPECT_EQ(count, leap ? 366 : 365) << year;
    }
}

// Checking the length is not enough: "2026-1-30 05:07:09x" and the forms with a signed hour have
// the right 19 characters in a wrong layout. The others break a separator, add or drop text, or
// name a part that does not exist, such as year 0, February 29 in 1900 or second 60.
TEST(DateTime, StrictParseRejectsAnythingElse) {
    for (const char* bad : {"", "2026-12-30", "2026-12-30 05:07", "2026-12-30 05:07:09 ", " 2026-12-30 05:07:09",
                            "2026-12-30T05:07:09", "2026/12/30 05:07:09", "2026-12-30 05:07:09.123",
                            "2026-12-30 05:07:09Z", "26-12-30 05:07:09", "2026-1-30 05:07:09x",
                            "0000-01-01 00:00:00", "2026-13-01 00:00:00", "2026-00-10 00:00:00",
                            "2026-02-29 00:00:00", "1900-02-29 00:00:00", "2026-04-31 00:00:00",
                            "2026-12-00 00:00:00", "2026-12-30 24:00:00", "2026-12-30 23:60:00",
                            "2026-12-30 23:59:60", "2026-12-30 -1:00:00", "2026-12-30 +5:07:09",
                            "12/30/2026 05:07:09", "0"}) {
        EXPECT_FALSE(DateTime::ParseText(bad).has_value()) << '"' << bad << '"';
    }
    // An embedded NUL is junk too, not an end of text.
    EXPECT_FALSE(DateTime::ParseText(std::string_view("2026-12-30 05:07:0\0", 19)).has_value());
}

TEST(DateTime, AccessorsWeekdayAndArithmetic) {
    DateTime t = *DateTime::FromParts(2026, 12, 30, 5, 7, 9, 250);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 30);
    EXPECT_EQ(t.Hour(), 5);
    EXPECT_EQ(t.Minute(), 7);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.ToText(), "2026-12-30 05:07:09");
    EXPECT_EQ(t.ToLogText(), "2026-12-30 05:07:09.250");
    EXPECT_EQ(t.DayOfWeek(), Weekday::Wednesday);
    EXPECT_EQ(At("1970-01-01 00:00:00").DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(At("2000-02-29 00:00:00").DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ(t.Date().ToLogText(), "2026-12-30 00:00:00.000");

    // Each sum carries into larger parts: two days cross the year, 05:07 less six hours is 23:07
    // the day before, and 365 days land on the same date because 2027 has no leap day. Later, 250
    // + 750 milliseconds make one full second.
    EXPECT_EQ(t.AddDays(2).ToText(), "2027-01-01 05:07:09");
    EXPECT_EQ(t.AddHours(-6).ToText(), "2026-12-29 23:07:09");
    EXPECT_EQ(t.AddSeconds(3600 * 24 * 365).ToText(), "2027-12-30 05:07:09");
    EXPECT_EQ(At("2024-02-28 12:00:00").AddDays(1).ToText(), "2024-02-29 12:00:00");
    EXPECT_EQ(t.AddMilliseconds(750).ToText(), "2026-12-30 05:07:10");

    DateTime later = t.AddSeconds(90);
    EXPECT_EQ(later - t, std::chrono::seconds(90));
    EXPECT_DOUBLE_EQ(later.TotalSecondsSince(t), 90.0);
    EXPECT_DOUBLE_EQ(t.TotalSecondsSince(later), -90.0);
    EXPECT_LT(t, later);
    EXPECT_GT(later, t);
    EXPECT_NE(t, later);
}

// Results outside the range stop at the nearest end. The INT64 rows matter most: that many days
// cannot be expressed in milliseconds in 64 bits, so a plain multiplication would overflow before
// any range check.
TEST(DateTime, ArithmeticSaturatesAtBothEnds) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime().AddDays(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime().AddMilliseconds(INT64_MAX), DateTime::MaxValue());
    // Seconds since year 1 survive a trip through the difference.
    DateTime t = At("2026-12-30 05:07:09");
    EXPECT_EQ(DateTime().AddSeconds(std::chrono::duration_cast<std::chrono::seconds>(t - DateTime()).count()), t);
}

TEST(DateTime, UnixMillisecondsMapToTheCalendar) {
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).ToText(), "1970-01-01 00:00:00");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1798607229000).ToText(), "2026-12-30 05:07:09");
    EXPECT_EQ(At("2026-12-30 05:07:09").ToUnixMilliseconds(), 1798607229000);
    // Times before 1970 are negative and must count backwards across midnight.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1000).ToText(), "1969-12-31 23:59:59");
}

TEST(FakeWallClock, AdvancesAcrossMidnightAndRestoresTheSystemClock) {
    const engine::WallClockSource* before = &engine::WallClock::Current();
    {
        // The fake is set in local time with an offset of eight hours, so UTC reads 23:59:30 - 8 h
        // = 15:59:30.
        engine::FakeWallClock fake(At("2026-12-31 23:59:30"), std::chrono::hours(8));
        engine::ScopedWallClock use(fake);
        EXPECT_EQ(engine::WallClock::NowLocal().ToText(), "2026-12-31 23:59:30");
        EXPECT_EQ(engine::WallClock::NowUtc().ToText(), "2026-12-31 15:59:30");

        fake.AdvanceSeconds(45);
        EXPECT_EQ(engine::WallClock::NowLocal().ToText(), "2027-01-01 00:00:15");
        EXPECT_EQ(engine::WallClock::NowLocal().Date().ToText(), "2027-01-01 00:00:00");
        // From 00:00:15 on January 1, 23 hours and one day lead to 23:00:15 on January 2.
        fake.AdvanceHours(23);
        fake.AdvanceDays(1);
        EXPECT_EQ(engine::WallClock::NowLocal().ToText(), "2027-01-02 23:00:15");
        fake.Advance(std::chrono::milliseconds(1500));
        EXPECT_EQ(engine::WallClock::NowLocal().ToLogText(), "2027-01-02 23:00:16.500");

        // Without an offset, local time and UTC are the same, so the given time comes back from
        // NowUtc.
        engine::FakeWallClock inner(At("2030-06-01 12:00:00"));
        {
            engine::ScopedWallClock nested(inner);
            EXPECT_EQ(engine::WallClock::NowUtc().ToText(), "2030-06-01 12:00:00");
        }
        // The first fake is current again and kept its time; ToText leaves out the 500
        // milliseconds.
        EXPECT_EQ(engine::WallClock::NowLocal().ToText(), "2027-01-02 23:00:16");
    }
    EXPECT_EQ(&engine::WallClock::Current(), before);
    EXPECT_EQ(&engine::WallClock::Current(), &engine::WallClock::System());
}

TEST(SystemWallClock, LocalTimeFollowsTheSystemZone) {
    // Compare against the C library's own view of local time right now (to the minute,
    // allowing the seconds to roll between the two reads).
    std::time_t t = std::time(nullptr);
    std::tm parts{};
    ASSERT_NE(::localtime_r(&t, &parts), nullptr);
    // tm_year counts from 1900 and tm_mon from 0. The second is capped because tm_sec may be 60 on
    // a leap second, and the result is dereferenced without a check.
    DateTime expected = *DateTime::FromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                                             parts.tm_min, parts.tm_sec > 59 ? 59 : parts.tm_sec);
    DateTime local = engine::WallClock::System().NowLocal();
    EXPECT_LE(std::chrono::abs(local - expected), std::chrono::seconds(5));
    DateTime utc = engine::WallClock::System().NowUtc();
    // tm_gmtoff is the zone's offset in seconds east of UTC, which local minus UTC must match. The
    // tolerance covers the time that passes between the two reads.
    EXPECT_LE(std::chrono::abs((local - utc) - std::chrono::seconds(parts.tm_gmtoff)), std::chrono::seconds(5));
}

}  // namespace
