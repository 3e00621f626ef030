#pragma once
// Drives an Engine with no window: fixed-delta frames, runs until a condition or for a span
// of game or real time, and app pause/resume/quit injected between frames. Tests, benchmarks
// and the program's headless runs use it; it owns its Engine (created on construction, torn down on destruction).

#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class HeadlessRunner {
public:
    // `frameDelta` real seconds per frame (default 1/60 s: one fixed step per frame).
    explicit HeadlessRunner(double frameDelta = 1.0 / 60.0);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }

    double FrameDelta() const { return frameDelta_; }
    void SetFrameDelta(double seconds) { frameDelta_ = seconds; }

    // Runs `frames` frames at the frame delta.
    void Step(int frames = 1);
    // Runs one frame with a chosen real delta (a slow frame, a hitch).
    void StepWithDelta(double unscaledDelta);
    // Runs frames until `done()` is true after a frame; false if `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 100000);
    // Runs until game time has advanced by `seconds`; false when `maxFrames` ran out (scale 0).
    bool RunForGameSeconds(double seconds, int maxFrames = 100000);
    // Runs ceil(seconds / frame delta) frames.
    void RunForRealSeconds(double seconds);

    // App to the background for `seconds` of real time and back again: pause is delivered,
    // the clock moves with no frames, resume is delivered; the next Step continues.
    void Background(double seconds);
    void Pause() { engine_->DeliverPause(true); }
    void Resume() { engine_->DeliverPause(false); }
    void Quit() { engine_->DeliverQuit(); }

private:
    std::unique_ptr<Engine> engine_;
    double frameDelta_;
};

}  // namespace engine
