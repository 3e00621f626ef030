#pragma once
// A calendar date and time of day (proleptic Gregorian, no time zone attached), from
// 0001-01-01 00:00:00.000 (MinValue, also the default) to 9999-12-31 23:59:59.999 (MaxValue),
// to the millisecond. Arithmetic saturates at those ends instead of wrapping.
// Stored as text in one fixed, locale-independent form: "yyyy-MM-dd HH:mm:ss".

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxMilliseconds); }

    // Nothing when a field is out of range (month 13, 30 February, hour 24, year 0 ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    // Milliseconds since 1970-01-01 00:00:00 on the same (time-zone-less) calendar.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixMilliseconds() const { return ms_ - kUnixEpochMilliseconds; }

    // Milliseconds since MinValue; a total order usable as a key.
    constexpr std::int64_t TotalMilliseconds() const { return ms_; }

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const { return static_cast<int>(ms_ / kMsPerHour % 24); }
    int Minute() const { return static_cast<int>(ms_ / kMsPerMinute % 60); }
    int Second() const { return static_cast<int>(ms_ / kMsPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ms_ % kMsPerSecond); }
    Weekday DayOfWeek() const;
    // The same day at 00:00:00.000.
    DateTime Date() const { return DateTime(ms_ - ms_ % kMsPerDay); }

    DateTime Add(std::chrono::milliseconds delta) const;
    DateTime AddMilliseconds(std::int64_t ms) const { return Add(std::chrono::milliseconds(ms)); }
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddMinutes(std::int64_t minutes) const;
    DateTime AddHours(std::int64_t hours) const;
    DateTime AddDays(std::int64_t days) const;

    // Signed time from `earlier` to this one (negative when `earlier` is later).
    double TotalSecondsSince(DateTime earlier) const {
        return static_cast<double>(ms_ - earlier.ms_) / 1000.0;
    }
    friend std::chrono::milliseconds operator-(DateTime a, DateTime b) {
        return std::chrono::milliseconds(a.ms_ - b.ms_);
    }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr bool operator==(DateTime, DateTime) = default;

    // "yyyy-MM-dd HH:mm:ss" (milliseconds dropped), e.g. "2026-12-30 05:07:09".
    std::string ToText() const;
    // "yyyy-MM-dd HH:mm:ss.fff", for log lines.
    std::string ToLogText() const;
    // Exactly the ToText form: no spaces around it, no other separators, every field in range.
    static std::optional<DateTime> ParseText(std::string_view text);

private:
    static constexpr std::int64_t kMsPerSecond = 1000;
    static constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
    static constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
    static constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;
    // Days from 0001-01-01 to 10000-01-01 and to 1970-01-01.
    static constexpr std::int64_t kMaxMilliseconds = 3652059 * kMsPerDay - 1;
    static constexpr std::int64_t kUnixEpochMilliseconds = 719162 * kMsPerDay;

    constexpr explicit DateTime(std::int64_t ms) : ms_(ms) {}
    static DateTime Saturated(std::int64_t base, std::int64_t delta);

    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;

    std::int64_t ms_ = 0;
};

}  // namespace engine
