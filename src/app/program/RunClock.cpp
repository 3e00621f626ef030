/*
 * Adds the engine's real time, floored to whole milliseconds, to a fixed start date: after 1.2349
 * s the clock reads 1234 ms past it.
 */
#include "app/program/RunClock.h"

#include <chrono>
#include <cmath>

#include "engine/time/Time.h"

namespace bloomhold {

engine::DateTime RunClock::DefaultStart() { return *engine::DateTime::FromParts(2026, 1, 5, 9, 0, 0); }

engine::DateTime RunClock::NowLocal() const {
    const double seconds = engine::Time::RealtimeSinceStartup();
    const auto elapsed = std::chrono::milliseconds(static_cast<std::int64_t>(std::floor(seconds * 1000.0)));
    return start_.Add(elapsed);
}

}  // namespace bloomhold
