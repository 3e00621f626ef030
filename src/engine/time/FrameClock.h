#pragma once
// One engine's frame clock: game time (scaled), real time (unscaled), the fixed step and
// the frame count. Game code reads it through engine::Time; the frame loop drives it.
//   unscaled delta = the real frame time handed to the frame
//   delta          = min(unscaled delta, 1/3 s) × time scale   (fixedDelta inside a fixed step)
//   game time      += delta each frame; stands still at scale 0
//   unscaled time  += unscaled delta each frame
//   realtime since start-up = unscaled time + time spent in the background

#include <cstdint>

namespace engine {

class FrameClock {
public:
    static constexpr double kMaxDelta = 1.0 / 3.0;
    // Deadlines count as reached this close before them, so summed frame deltas that fall a
    // rounding error short (30 × 1/60 s vs 0.5 s) do not cost a whole extra frame.
    static constexpr double kDeadlineSlack = 1e-7;
    static bool Reached(double now, double deadline) { return now + kDeadlineSlack >= deadline; }

    float TimeScale() const { return timeScale_; }
    // Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale);

    float DeltaTime() const { return inFixedStep_ ? static_cast<float>(fixedDelta_) : static_cast<float>(delta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double GameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup() const { return unscaledTime_ + backgroundTime_; }
    float FixedDeltaTime() const { return static_cast<float>(fixedDelta_); }
    // Throws std::invalid_argument unless 0 < seconds.
    void SetFixedDeltaTime(double seconds);
    double FixedTime() const { return fixedTime_; }
    bool InFixedStep() const { return inFixedStep_; }
    // Frames begun so far; the first frame is frame 1 (0 while the scene is being built).
    std::uint64_t FrameCount() const { return frameCount_; }

    // --- driven by the frame loop ---
    void BeginFrame(double unscaledDelta);  // negative or non-finite deltas count as 0
    // True while another fixed step is owed this frame; sets InFixedStep until EndFixedStep.
    bool BeginFixedStep();
    void EndFixedStep();
    void AddBackgroundTime(double seconds);

private:
    float timeScale_ = 1.0f;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double backgroundTime_ = 0.0;
    double fixedDelta_ = 1.0 / 60.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
