#pragma once
// A particle effect's timing, for game logic (headless draws nothing): it plays for `duration`
// seconds (or for ever when looping), emits while it plays, and its last particles live on for
// `startLifetime` seconds after emission ends.
//
// Contract:
// - Play starts a stopped system from 0 and resumes a paused one; a playing one goes on. Pause
//   holds it. Stop ends emission at once (IsPlaying false); its particles fade out over their
//   lifetime unless `clear` is asked.
// - It moves at frame step 7 on game time (or unscaled time), scaled by the simulation speed;
//   a system started in a frame starts counting in the next one. A one-shot stops by itself
//   when its last particles are gone.
// - Simulate(t) fast-forwards by t seconds now (from 0 with `restart`) and leaves the system
//   paused: call Play to let it run on.
// - `withChildren` applies the call to every particle system below this object too.
// - Play-on-awake systems start each time their object becomes active; deactivation stops and
//   clears them.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/time/TimeMode.h"

namespace engine {

class ParticleRunner;

class ParticleSystem : public Component {
public:
    struct Settings {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        bool playOnAwake = true;
        TimeMode timeMode = TimeMode::Game;
        float simulationSpeed = 1.0f;
    };

    ParticleSystem();
    explicit ParticleSystem(Settings settings);

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    // Playing and within its duration (a loop always).
    bool IsEmitting() const;
    // Particles may still be on screen: playing, paused, or stopped less than a lifetime ago.
    bool IsAlive() const;
    // Playback position: seconds since it started, wrapped at the duration for a loop.
    float Time() const;
    // Seconds since it started, not wrapped.
    double TotalTime() const { return time_; }

    const Settings& GetSettings() const { return settings_; }
    // Throws std::invalid_argument for a negative or non-finite duration, lifetime or speed.
    void SetSettings(Settings settings);
    float Duration() const { return settings_.duration; }
    bool Loop() const { return settings_.loop; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleRunner;
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void ForTree(bool withChildren, F&& fn);
    void PlayOne();
    void StopOne(bool clear);
    void Move(double seconds);
    void FrameStep(double seconds, std::uint64_t frame);

    Settings settings_;
    State state_ = State::Stopped;
    double time_ = 0.0;
    double sinceStop_ = 0.0;
    bool fading_ = false;  // stopped, last particles still alive
    std::uint64_t bornFrame_ = 0;
    bool listed_ = false;
};

}  // namespace engine
