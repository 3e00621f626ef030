// Particle systems (timing only): play, stop, pause, simulate with children and restart, one-shots
// ending by themselves, play-on-awake, time modes, and the keep-moving-while-paused pattern.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"

namespace {

using engine::ParticleSystem;
using engine_test::EngineTest;

// With looping off a system emits for duration seconds and counts as playing until its last
// particles die, at duration + lifetime. With 1.0 and 0.5 that is 1.5 s, or 90 frames of 1/60 s.
ParticleSystem::Settings OneShot(float duration, float lifetime, bool playOnAwake = true) {
    ParticleSystem::Settings s;
    s.duration = duration;
    s.startLifetime = lifetime;
    s.loop = false;
    s.playOnAwake = playOnAwake;
    return s;
}

// Keeps a system moving by real time while game time is stopped, as effect templates do.
class RealTimeDriver : public engine::Component {
protected:
    void Update() override {
        auto* p = GetComponent<ParticleSystem>();
        // Acts only at time scale zero, when the system's own advance adds nothing. At any other
        // scale the time would be added twice.
        if (p != nullptr && engine::Time::TimeScale() == 0.0f) {
            p->Simulate(engine::Time::UnscaledDeltaTime(), false, false);
            // Simulate leaves the system paused, so it is set playing again each time. Both calls
            // pass false to leave the children alone.
            p->Play(false);
        }
    }
};

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, OneShotEmitsForItsDurationAndStopsWhenItsLastParticlesDie) {
    auto& p = Object("Burst").AddComponent<ParticleSystem>(OneShot(1.0f, 0.5f));
    EXPECT_TRUE(p.IsPlaying());  // played on awake
    // 59 frames are 0.983 s, just short of the duration; the 60th frame ends emission but not the
    // particles.
    runner.Step(59);
    EXPECT_TRUE(p.IsEmitting());
    runner.Step(1);
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_FLOAT_EQ(p.Time(), 1.0f);
    // Frame 89 is at 1.483 s, still inside the 1.5 s of duration and lifetime; frame 90 reaches
    // it.
    runner.Step(29);
    EXPECT_TRUE(p.IsPlaying());
    runner.Step(1);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(p.IsAlive());
    EXPECT_TRUE(p.IsStopped());
}

TEST_F(ParticlesTest, LoopPlaysOnAndItsTimeWraps) {
    ParticleSystem::Settings s;
    s.duration = 2.0f;
    auto& p = Object("Smoke").AddComponent<ParticleSystem>(s);
    runner.Step(150);
    EXPECT_TRUE(p.IsPlaying());
    // 150 frames are 2.5 s. Time() wraps at the 2 s duration and gives 0.5, while TotalTime()
    // keeps counting.
    EXPECT_NEAR(p.Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(p.TotalTime(), 2.5, 1e-6);
}

TEST_F(ParticlesTest, StopEndsEmissionAndParticlesFadeUnlessCleared) {
    auto& p = Object("Fx").AddComponent<ParticleSystem>(OneShot(5.0f, 0.5f));
    runner.Step(10);
    p.Stop();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsAlive());
    // Particles born just before the stop live 0.5 s, which is 30 frames: alive after 29, gone
    // after one more.
    runner.Step(29);
    EXPECT_TRUE(p.IsAlive());
    runner.Step(1);
    EXPECT_FALSE(p.IsAlive());

    p.Play();
    EXPECT_EQ(p.TotalTime(), 0.0);  // a stopped system starts over
    runner.Step(6);
    // The second true clears the living particles at once instead of letting them fade.
    p.Stop(true, true);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticlesTest, PauseHoldsAndPlayResumes) {
    auto& p = Object("Fx").AddComponent<ParticleSystem>(OneShot(5.0f, 1.0f));
    runner.Step(30);
    p.Pause();
    EXPECT_TRUE(p.IsPaused());
    runner.Step(30);
    EXPECT_NEAR(p.TotalTime(), 0.5, 1e-6);
    p.Play();
    runner.Step(30);
    EXPECT_NEAR(p.TotalTime(), 1.0, 1e-6);
}

TEST_F(ParticlesTest, SimulateFastForwardsTheTreeAndLeavesItPaused) {
    auto& root = Object("Effect");
    auto& child = Object("Sparks", &root);
    auto& grandchild = Object("Glow", &child);
    auto& p = root.AddComponent<ParticleSystem>(OneShot(2.0f, 1.0f, false));
    auto& c = child.AddComponent<ParticleSystem>(OneShot(2.0f, 1.0f, false));
    auto& g = grandchild.AddComponent<ParticleSystem>(OneShot(2.0f, 1.0f, false));

    p.Simulate(0.3f);  // with children, from the start
    for (auto* s : {&p, &c, &g}) {
        EXPECT_TRUE(s->IsPaused());
        EXPECT_NEAR(s->TotalTime(), 0.3, 1e-6);
    }
    // Without a restart the time adds up, 0.3 + 0.2 = 0.5, and the child keeps its 0.3.
    p.Simulate(0.2f, false, false);  // this one only, on from where it was
    EXPECT_NEAR(p.TotalTime(), 0.5, 1e-6);
    EXPECT_NEAR(c.TotalTime(), 0.3, 1e-6);
    // The restart sets the whole tree back first, so the result is 0.1 and not 0.6.
    p.Simulate(0.1f, true, true);
    EXPECT_NEAR(p.TotalTime(), 0.1, 1e-6);

    p.Play(false);
    // Six frames are 0.1 s. Only the root was set playing, so it alone moves from 0.1 to 0.2.
    runner.Step(6);
    EXPECT_NEAR(p.TotalTime(), 0.2, 1e-6);
    EXPECT_NEAR(c.TotalTime(), 0.1, 1e-6);  // still paused
    p.Play();
    EXPECT_TRUE(c.IsPlaying());
    // 10 s lies beyond the 2 s of emission plus 1 s of lifetime.
    p.Simulate(10.0f);  // past the end: a one-shot stops rather than pausing
    EXPECT_TRUE(p.IsStopped());
}

TEST_F(ParticlesTest, KeepsMovingByRealTimeWhileGameTimeIsStoppedButNotTwiceOtherwise) {
    auto& fx = Object("PopupGlow");
    auto& p = fx.AddComponent<ParticleSystem>(OneShot(10.0f, 1.0f));
    auto& plain = Object("FieldGlow").AddComponent<ParticleSystem>(OneShot(10.0f, 1.0f));
    fx.AddComponent<RealTimeDriver>();
    runner.Step(30);
    EXPECT_NEAR(p.TotalTime(), 0.5, 1e-6);
    engine::Time::SetTimeScale(0.0f);
    runner.Step(30);
    // The driver adds 30 unscaled frames, 0.5 s, on top of the first 0.5; the system without a
    // driver stands still.
    EXPECT_NEAR(p.TotalTime(), 1.0, 1e-5);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_NEAR(plain.TotalTime(), 0.5, 1e-6);
    engine::Time::SetTimeScale(1.0f);
    runner.Step(30);
    // With game time running again the driver keeps out. Had it gone on, this would read 2.0.
    EXPECT_NEAR(p.TotalTime(), 1.5, 1e-5);
}

TEST_F(ParticlesTest, ActivationPlaysOnAwakeAndDeactivationClears) {
    auto& fx = Object("Hit");
    auto& p = fx.AddComponent<ParticleSystem>(OneShot(1.0f, 0.2f));
    auto& idle = fx.AddComponent<ParticleSystem>(OneShot(1.0f, 0.2f, false));
    // 0.5 s into a 1 s burst the system is still emitting, so it is the deactivation that stops
    // and clears it.
    runner.Step(30);
    fx.SetActive(false);
    EXPECT_TRUE(p.IsStopped());
    EXPECT_FALSE(p.IsAlive());
    runner.Step(10);
    // Coming back counts as a new awake: the first system starts from zero, the one without
    // play-on-awake stays stopped.
    fx.SetActive(true);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.TotalTime(), 0.0);
    EXPECT_TRUE(idle.IsStopped());
}

TEST_F(ParticlesTest, UnscaledSystemsRunAtTimeScaleZeroAndSettingsAreChecked) {
    auto s = OneShot(1.0f, 0.0f);
    s.timeMode = engine::TimeMode::Unscaled;
    s.simulationSpeed = 2.0f;
    auto& p = Object("Ui").AddComponent<ParticleSystem>(s);
    engine::Time::SetTimeScale(0.0f);
    runner.Step(15);
    // 15 frames of 1/60 s at double speed make 0.5 s. After 30 the duration is reached, and with a
    // lifetime of zero nothing is left to fade.
    EXPECT_NEAR(p.TotalTime(), 0.5, 1e-6);
    runner.Step(15);
    EXPECT_TRUE(p.IsStopped());

    s.startLifetime = -1.0f;
    EXPECT_THROW(p.SetSettings(s), std::invalid_argument);
    // Refused settings leave the old ones in force.
    EXPECT_FLOAT_EQ(p.GetSettings().startLifetime, 0.0f);
}

}  // namespace
