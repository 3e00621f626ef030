/*
 * Keeps scaled, real and fixed-step time for a frame loop. The loop calls BeginFrame once, then
 * repeats BeginFixedStep and EndFixedStep until BeginFixedStep returns false; the accumulator
 * carries any remainder into the next frame.
 */
#include "engine/time/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void FrameClock::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("time scale must be finite and >= 0, got " + std::to_string(scale));
    timeScale_ = scale;
}

void FrameClock::SetFixedDeltaTime(double seconds) {
    // A step of 0 would never drain the accumulator, so the fixed-step loop would not end.
    if (!std::isfinite(seconds) || seconds <= 0.0)
        throw std::invalid_argument("fixed delta must be > 0, got " + std::to_string(seconds));
    fixedDelta_ = seconds;
}

void FrameClock::BeginFrame(double unscaledDelta) {
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) unscaledDelta = 0.0;
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    // Only scaled time is capped: a 2 s frame adds 2 s to unscaled time but 1/3 s to game time at
    // scale 1.
    delta_ = std::min(unscaledDelta, kMaxDelta) * static_cast<double>(timeScale_);
    gameTime_ += delta_;
    accumulator_ += delta_;
}

bool FrameClock::BeginFixedStep() {
    if (!Reached(accumulator_, fixedDelta_)) return false;
    // The slack in Reached can grant a step slightly early, which would leave a tiny negative
    // remainder.
    accumulator_ = std::max(0.0, accumulator_ - fixedDelta_);
    fixedTime_ += fixedDelta_;
    inFixedStep_ = true;
    return true;
}

void FrameClock::EndFixedStep() { inFixedStep_ = false; }

void FrameClock::AddBackgroundTime(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) backgroundTime_ += seconds;
}

}  // namespace engine
