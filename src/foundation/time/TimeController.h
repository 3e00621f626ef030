#pragma once
// TimeController: nests the pauses of game time that popups open and close, and keeps the
// speed changes asked for while game time is stopped, so that the last popup to close
// restores the right speed.
//
// - Pause(): opens one pause; when the scale is not 0 it is saved and set to 0 (a pause
//   opened while the scale is already 0 changes neither).
// - Resume(): closes one pause; closing the last one sets the scale to the saved one plus
//   every pending delta, in arrival order. A Resume with no open pause only logs a warning:
//   restoring then would bring back a stale saved scale (and lose a speed boost that began
//   after it was saved, leaving the scale at 0 when that boost ends).
// - TryApplyTimeScaleSet(delta): adds delta to the scale now, or queues it while the scale is 0.
// A SingletonComponent: reach it through TimeController::Instance().

#include <cstddef>
#include <vector>

#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class TimeController : public SingletonComponent<TimeController> {
public:
    void Pause();
    void Resume();
    void TryApplyTimeScaleSet(float delta);

    std::size_t OpenPauses() const { return openPauses_; }
    float SavedTimeScale() const { return savedTimeScale_; }
    const std::vector<float>& PendingScaleDeltas() const { return pendingScaleDeltas_; }

private:
    float savedTimeScale_ = 1.0f;
    std::size_t openPauses_ = 0;  // one per open pause
    std::vector<float> pendingScaleDeltas_;
};

}  // namespace bloomhold
