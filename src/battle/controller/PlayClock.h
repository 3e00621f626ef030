#pragma once
// The arithmetic of play and offline time. Intervals are wall-clock differences, so a clock
// set back (by the player, a time-zone or daylight-saving change) would give a negative
// span; such a span counts as 0.

#include <cstdint>

#include "engine/time/DateTime.h"

namespace bloomhold {

// Seconds from `from` to `to`, never below 0.
double ElapsedSeconds(engine::DateTime from, engine::DateTime to);

// The offline seconds waiting after `elapsed` more seconds away: capped at `cap`, otherwise
// the waiting seconds plus the whole seconds of `elapsed` (negative counts as 0).
std::int32_t OfflineSecondsAfter(std::int32_t waiting, double elapsed, std::int32_t cap);

}  // namespace bloomhold
