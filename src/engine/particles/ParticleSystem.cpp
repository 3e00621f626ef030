/*
 * Keeps the clock and play state of a particle effect without simulating single particles. Play,
 * Pause, Stop and Simulate run a small step on this system and, on request, on those below it. The
 * runner then calls FrameStep, which hands the time to Move, where a one-shot ends and a fade runs
 * out. time_ counts playback, while sinceStop_ counts only the fade after a stop.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

void CheckSettings(const ParticleSystem::Settings& s) {
    const auto bad = [](float v) { return !std::isfinite(v) || v < 0.0f; };
    if (bad(s.duration) || bad(s.startLifetime) || bad(s.simulationSpeed))
        throw std::invalid_argument("particle system duration, lifetime and speed must be 0 or more");
}

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(Settings{}) {}

ParticleSystem::ParticleSystem(Settings settings) : settings_(settings) { CheckSettings(settings_); }

void ParticleSystem::SetSettings(Settings settings) {
    CheckSettings(settings);
    settings_ = settings;
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& fn) {
    // Only this component is handled on its own object. The search below starts at the children,
    // so fn does not meet this system a second time.
    fn(*this);
    if (!withChildren) return;
    for (GameObject* child : gameObject().Children())
        for (ParticleSystem* p : child->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

bool ParticleSystem::IsEmitting() const {
    return state_ == State::Playing && (settings_.loop || time_ < settings_.duration);
}

bool ParticleSystem::IsAlive() const { return state_ != State::Stopped || fading_; }

float ParticleSystem::Time() const {
    // A loop of 5 seconds at time_ 12 gives 2. A loop with duration 0 goes to the clamp below and
    // gives 0, as fmod by zero would be NaN.
    if (settings_.loop && settings_.duration > 0.0f) return static_cast<float>(std::fmod(time_, settings_.duration));
    return static_cast<float>(std::min(time_, static_cast<double>(settings_.duration)));
}

void ParticleSystem::PlayOne() {
    if (state_ == State::Playing) return;
    if (state_ == State::Stopped) {
        time_ = 0.0;
        fading_ = false;
        Engine* engine = Engine::CurrentOrNull();
        // Remembered so that FrameStep skips the frame of the start. A resumed system does not
        // pass here and keeps its old value.
        bornFrame_ = engine != nullptr ? engine->clock().FrameCount() : 0;
    }
    state_ = State::Playing;
    // An inactive system only changes its state here; OnEnable puts it on the runner's list later.
    if (IsActiveAndEnabled()) ParticleRunner::Of(scene().engine()).Join(*this);
}

void ParticleSystem::StopOne(bool clear) {
    if (state_ != State::Stopped) {
        state_ = State::Stopped;
        sinceStop_ = 0.0;
        // Without a lifetime there is nothing to fade, so the system is not alive from this
        // moment. Stopping again without clear leaves a running fade as it is.
        fading_ = !clear && settings_.startLifetime > 0.0f;
    } else if (clear) {
        fading_ = false;
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.PlayOne(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& p) { p.StopOne(clear); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    // Negative, NaN and infinite input count as 0, so such a call still rewinds (when asked) and
    // pauses.
    const double step = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    ForTree(withChildren, [&](ParticleSystem& p) {
        if (restart || p.state_ == State::Stopped) {
            p.time_ = 0.0;
            p.fading_ = false;
        }
        p.state_ = State::Playing;
        p.Move(step);
        // Move may have ended a one-shot, which then stays stopped: with duration 2, lifetime 1
        // and speed 1, Simulate(3) ends it.
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Move(double seconds) {
    // Speed scales the fade too: at speed 2 a lifetime of 5 is over after 2.5 seconds. A paused
    // system takes neither branch below.
    const double dt = seconds * static_cast<double>(settings_.simulationSpeed);
    if (state_ == State::Playing) {
        time_ += dt;
        // The last particle is born at the end of the duration and lives one lifetime more, so the
        // state stays Playing after emission has ended.
        if (!settings_.loop &&
            FrameClock::Reached(time_, static_cast<double>(settings_.duration) + settings_.startLifetime)) {
            state_ = State::Stopped;
            fading_ = false;
        }
    } else if (state_ == State::Stopped && fading_) {
        sinceStop_ += dt;
        if (FrameClock::Reached(sinceStop_, settings_.startLifetime)) fading_ = false;
    }
}

void ParticleSystem::FrameStep(double seconds, std::uint64_t frame) {
    if (state_ == State::Playing && bornFrame_ == frame) return;
    if (seconds > 0.0) Move(seconds);
}

void ParticleSystem::OnEnable() {
    ParticleRunner::Of(scene().engine()).Join(*this);
    if (settings_.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() { StopOne(true); }

}  // namespace engine
