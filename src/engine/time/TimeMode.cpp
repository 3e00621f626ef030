/*
 * Derives per-frame deltas by subtracting the totals remembered from the previous read. The
 * constructor records the starting totals, so the first Advance covers only time since
 * construction.
 */
#include "engine/time/TimeMode.h"

#include <algorithm>

#include "engine/time/FrameClock.h"

namespace engine {

FrameDeltas::FrameDeltas(const FrameClock& clock) : lastGame_(clock.GameTime()), lastUnscaled_(clock.UnscaledTime()) {}

void FrameDeltas::Advance(const FrameClock& clock) {
    const double game = clock.GameTime();
    const double unscaled = clock.UnscaledTime();
    game_ = std::max(0.0, game - lastGame_);
    unscaled_ = std::max(0.0, unscaled - lastUnscaled_);
    lastGame_ = game;
    lastUnscaled_ = unscaled;
}

}  // namespace engine
