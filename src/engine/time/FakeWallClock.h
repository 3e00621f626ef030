#pragma once
// A wall clock that only moves when told to (tests, scripted headless runs). Holds a local
// time and a fixed UTC offset; UTC = local - offset. Install it with ScopedWallClock.

#include <chrono>
#include <cstdint>

#include "engine/time/WallClock.h"

namespace engine {

class FakeWallClock final : public WallClockSource {
public:
    explicit FakeWallClock(DateTime local = *DateTime::FromParts(2026, 1, 1),
                           std::chrono::seconds utcOffset = std::chrono::seconds(0))
        : local_(local), offset_(utcOffset) {}

    DateTime NowLocal() const override { return local_; }
    DateTime NowUtc() const override { return local_.Add(-offset_); }

    void Set(DateTime local) { local_ = local; }
    void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

    void Advance(std::chrono::milliseconds delta) { local_ = local_.Add(delta); }
    void AdvanceSeconds(std::int64_t seconds) { local_ = local_.AddSeconds(seconds); }
    void AdvanceHours(std::int64_t hours) { local_ = local_.AddHours(hours); }
    void AdvanceDays(std::int64_t days) { local_ = local_.AddDays(days); }

private:
    DateTime local_;
    std::chrono::seconds offset_;
};

}  // namespace engine
