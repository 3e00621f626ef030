#pragma once
// The wall clock of a repeatable headless run: it starts at a fixed date and moves with the
// engine's real time (the frames' real deltas plus time in the background), so a seeded run
// sees the same dates however fast the machine simulates it. Local time and UTC coincide.
// Without a current engine it reads the start date.

#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace bloomhold {

class RunClock final : public engine::WallClockSource {
public:
    // 2026-01-05 09:00:00, a Monday morning.
    static engine::DateTime DefaultStart();

    explicit RunClock(engine::DateTime start = DefaultStart()) : start_(start) {}

    engine::DateTime NowLocal() const override;
    engine::DateTime NowUtc() const override { return NowLocal(); }

    engine::DateTime Start() const { return start_; }

private:
    engine::DateTime start_;
};

}  // namespace bloomhold
