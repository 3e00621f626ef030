#pragma once
// Inclusive random ranges, the day number every daily preference key carries, and the
// parse of stored date texts.

#include <cstdint>
#include <string_view>

#include "engine/time/DateTime.h"

namespace bloomhold {

class DateRandomUtil {
public:
    DateRandomUtil() = delete;

    // Uniform from min(a, b) to max(a, b), both included (engine's global random source).
    static int RandomRange(int a, int b);
    // Uniform from min(a, b) to max(a, b) + 0.01, both ends possible.
    static float RandomRange(float a, float b);

    // Whole days from 1970-01-01 00:00 to the local wall-clock time now, both read as local
    // calendar times (no time-zone conversion), the fraction dropped. Changes at local midnight.
    static std::int32_t DaysSinceEpoch();
    // The same for a given local time (what DaysSinceEpoch() applies to now).
    static std::int32_t DaysSinceEpoch(engine::DateTime local);

    // "0" is the earliest date-time; any other text must be the stored form
    // "yyyy-MM-dd HH:mm:ss", else std::invalid_argument (a format error naming the text).
    static engine::DateTime ParseDate(std::string_view text);
};

}  // namespace bloomhold
