/*
 * Turns pairs of clock times into play and offline seconds, without any state. The controller
 * feeds the result of ElapsedSeconds into OfflineSecondsAfter when the game resumes.
 */
#include "battle/controller/PlayClock.h"

#include <algorithm>
#include <cmath>

namespace bloomhold {

double ElapsedSeconds(engine::DateTime from, engine::DateTime to) { return std::max(0.0, to.TotalSecondsSince(from)); }

std::int32_t OfflineSecondsAfter(std::int32_t waiting, double elapsed, std::int32_t cap) {
    const double e = std::max(0.0, elapsed);
    // Compared as doubles before the cast, so a very long absence can't overflow the integer.
    // Waiting 14000 plus 399.9 stays under 14400 and gives 14399.
    if (e + static_cast<double>(waiting) > static_cast<double>(cap)) return cap;
    return waiting + static_cast<std::int32_t>(std::trunc(e));
}

}  // namespace bloomhold
