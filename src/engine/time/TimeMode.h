#pragma once
// Which clock drives a tween, animator, skeleton or particle system. Game time stops at time
// scale 0 (popups pause it); unscaled time is the real frame time and keeps going.

namespace engine {

class FrameClock;

enum class TimeMode {
    Game,      // scaled frame delta: stands still at time scale 0
    Unscaled,  // real frame delta: runs while game time is stopped (not while in the background)
};

// The time each clock moved since the previous read, taken as differences of the clock's own
// running totals, so that whatever sums these deltas agrees with the routine and delayed-call
// deadlines of the same clock to the last bit that matters.
class FrameDeltas {
public:
    explicit FrameDeltas(const FrameClock& clock);
    // Reads the clock once per frame; the deltas then cover the time since the previous call.
    void Advance(const FrameClock& clock);
    double Of(TimeMode mode) const { return mode == TimeMode::Game ? game_ : unscaled_; }

private:
    double lastGame_;
    double lastUnscaled_;
    double game_ = 0.0;
    double unscaled_ = 0.0;
};

}  // namespace engine
