/*
 * Combines a pause count, a saved scale and a queue of deltas, taking an engine scale of 0 as the
 * sign that time is stopped.
 */
#include "foundation/time/TimeController.h"

#include "engine/time/Time.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

void TimeController::Pause() {
    ++openPauses_;
    const float scale = engine::Time::TimeScale();
    // A nested pause finds 0 here; saving it would make the last Resume restore 0.
    if (scale != 0.0f) {
        savedTimeScale_ = scale;
        engine::Time::SetTimeScale(0.0f);
    }
}

void TimeController::Resume() {
    if (openPauses_ == 0) {
        Dbg::LogWarning("TimeController.Resume: no pause is open; the time scale is left as it is");
        return;
    }
    --openPauses_;
    if (openPauses_ > 0) return;
    float scale = savedTimeScale_;
    // A saved 1 with pending 0.5 and -0.5 gives 1 again.
    for (float delta : pendingScaleDeltas_) scale += delta;
    pendingScaleDeltas_.clear();
    engine::Time::SetTimeScale(scale);
}

void TimeController::TryApplyTimeScaleSet(float delta) {
    const float scale = engine::Time::TimeScale();
    if (scale != 0.0f) engine::Time::SetTimeScale(scale + delta);
    else pendingScaleDeltas_.push_back(delta);
}

}  // namespace bloomhold
