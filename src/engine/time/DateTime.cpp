/*
 * Converts between calendar fields, text and a single count of milliseconds since 0001-01-01, and
 * does saturating arithmetic on that count. FromParts validates the fields and sums them into the
 * count, while ToCivil splits the day number back into year, month and day for the getters and the
 * text output. ParseText checks only the shape of its input and leaves the ranges to FromParts.
 * The arithmetic methods go through Saturated, which keeps the count between MinValue and
 * MaxValue, so the divisions elsewhere work on non-negative numbers.
 */
#include "engine/time/DateTime.h"

#include <array>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

// Leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;

// Days before the first of each month in a common year.
constexpr std::array<int, 13> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must already be 1..12, because it indexes the table; the 13th entry lets December be
// computed like the others.
int DaysInMonth(int year, int month) {
    int days = kDaysBeforeMonth[static_cast<std::size_t>(month)] - kDaysBeforeMonth[static_cast<std::size_t>(month - 1)];
    return (month == 2 && IsLeapYear(year)) ? days + 1 : days;
}

// Counts the leap days of the completed years. For 1970: 1969 * 365 + 492 - 19 + 4 = 719162, the
// day number behind kUnixEpochMilliseconds.
std::int64_t DaysBeforeYear(int year) {
    std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// On overflow returns the limit with the sign of the true product, so that Saturated then ends at
// MinValue or MaxValue on the correct side.
std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return out;
}

// Reads exactly `count` ASCII digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
    // The caller guarantees that pos + count lies within the text. Signs and spaces fail the digit
    // test.
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    // The month has to be checked before DaysInMonth uses it as an index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    std::int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + (day - 1);
    // The table describes a common year, so dates from March on are one day later in a leap year.
    if (month > 2 && IsLeapYear(year)) ++days;
    return DateTime(days * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute + second * kMsPerSecond +
                    millisecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return Saturated(kUnixEpochMilliseconds, milliseconds);
}

DateTime DateTime::Saturated(std::int64_t base, std::int64_t delta) {
    std::int64_t sum = 0;
    // Overflow is tested first, since the range checks below need a real sum.
    if (__builtin_add_overflow(base, delta, &sum)) return delta < 0 ? MinValue() : MaxValue();
    if (sum < 0) return MinValue();
    if (sum > kMaxMilliseconds) return MaxValue();
    return DateTime(sum);
}

DateTime DateTime::Add(std::chrono::milliseconds delta) const { return Saturated(ms_, delta.count()); }
DateTime DateTime::AddSeconds(std::int64_t seconds) const { return Saturated(ms_, Multiply(seconds, kMsPerSecond)); }
DateTime DateTime::AddMinutes(std::int64_t minutes) const { return Saturated(ms_, Multiply(minutes, kMsPerMinute)); }
DateTime DateTime::AddHours(std::int64_t hours) const { return Saturated(ms_, Multiply(hours, kMsPerHour)); }
DateTime DateTime::AddDays(std::int64_t days) const { return Saturated(ms_, Multiply(days, kMsPerDay)); }

// Peels off 400-, 100-, 4- and 1-year blocks from the day number. Day 146096 shows both
// corrections: n100 comes out as 4 and is cut to 3, leaving 36524; n4 is 24, leaving 1460; n1
// comes out as 4 and is cut to 3, leaving 365. That is year 300 + 96 + 3 + 1 = 400, day index 365,
// so 31 December.
DateTime::Civil DateTime::ToCivil() const {
    std::int64_t n = ms_ / kMsPerDay;
    std::int64_t n400 = n / kDaysPer400Years;
    n %= kDaysPer400Years;
    std::int64_t n100 = n / kDaysPer100Years;
    if (n100 == 4) n100 = 3;  // the last day of a 400-year cycle
    n -= n100 * kDaysPer100Years;
    std::int64_t n4 = n / kDaysPer4Years;
    n %= kDaysPer4Years;
    std::int64_t n1 = n / 365;
    if (n1 == 4) n1 = 3;  // the last day of a leap 4-year run
    n -= n1 * 365;

    int year = static_cast<int>(400 * n400 + 100 * n100 + 4 * n4 + n1 + 1);
    int dayOfYear = static_cast<int>(n);
    int leap = IsLeapYear(year) ? 1 : 0;
    int month = 1;
    while (month < 12) {
        // table[month] is where the following month starts, so the leap day counts from month 2
        // on. In a leap year day index 59 is below 60 and stays in February, as the 29th.
        int nextStart = kDaysBeforeMonth[static_cast<std::size_t>(month)] + (month >= 2 ? leap : 0);
        if (dayOfYear < nextStart) break;
        ++month;
    }
    int monthStart = kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + (month > 2 ? leap : 0);
    return Civil{year, month, dayOfYear - monthStart + 1};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }

// Sunday is 0 in the enum, so day 0 needs the + 1 to give Monday. 1970-01-01 gives 719163 % 7 = 4,
// Thursday.
Weekday DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Weekday>((ms_ / kMsPerDay + 1) % 7);
}

std::string DateTime::ToText() const {
    Civil c = ToCivil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}

std::string DateTime::ToLogText() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, ".%03d", Millisecond());
    return ToText() + buf;
}

std::optional<DateTime> DateTime::ParseText(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    // 0123456789012345678
    if (text.size() != 19) return std::nullopt;
    // The length test above makes these fixed positions valid to read.
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto year = Digits(text, 0, 4);
    auto month = Digits(text, 5, 2);
    auto day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2);
    auto minute = Digits(text, 14, 2);
    auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    return FromParts(*year, *month, *day, *hour, *minute, *second);
}

}  // namespace engine
