/*
 * Advances an engine by calling Frame in loops; the timed and conditional runs differ in how they
 * decide to stop, and Background moves the clock without a frame.
 */
#include "engine/headless/HeadlessRunner.h"

#include <cmath>

namespace engine {

HeadlessRunner::HeadlessRunner(double frameDelta) : engine_(std::make_unique<Engine>()), frameDelta_(frameDelta) {}

HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame(frameDelta_);
}

void HeadlessRunner::StepWithDelta(double unscaledDelta) { engine_->Frame(unscaledDelta); }

// At least one frame runs even if the condition already holds, unless maxFrames is 0 or less.
bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        engine_->Frame(frameDelta_);
        if (done()) return true;
    }
    return false;
}

bool HeadlessRunner::RunForGameSeconds(double seconds, int maxFrames) {
    const double end = engine_->clock().GameTime() + seconds;
    return RunUntil([&] { return engine_->clock().GameTime() + 1e-9 >= end; }, maxFrames);
}

void HeadlessRunner::RunForRealSeconds(double seconds) {
    // If 0.5 s at 1/60 divides to slightly over 30, the small subtraction keeps ceil from giving
    // 31.
    Step(static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-9)));
}

void HeadlessRunner::Background(double seconds) {
    engine_->DeliverPause(true);
    engine_->AdvanceRealTime(seconds);
    engine_->DeliverPause(false);
}

}  // namespace engine
