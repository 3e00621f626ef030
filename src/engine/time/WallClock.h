#pragma once
// The wall clock: local and UTC calendar time now. The game asks WallClock::NowLocal()/NowUtc();
// tests swap the source process-wide with ScopedWallClock (see FakeWallClock.h).
// The system source uses the system time zone (localtime_r), never the global locale.

#include "engine/time/DateTime.h"

namespace engine {

// Where "now" comes from.
class WallClockSource {
public:
    virtual ~WallClockSource() = default;
    virtual DateTime NowLocal() const = 0;
    virtual DateTime NowUtc() const = 0;
};

class WallClock {
public:
    static DateTime NowLocal();
    static DateTime NowUtc();

    // The installed source (the system clock unless a ScopedWallClock is alive).
    static const WallClockSource& Current();
    static const WallClockSource& System();
};

// Installs `source` as the process-wide clock for its lifetime, then restores the previous
// one. `source` must outlive the guard; guards nest.
class ScopedWallClock {
public:
    explicit ScopedWallClock(const WallClockSource& source);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    const WallClockSource* previous_;
};

}  // namespace engine
