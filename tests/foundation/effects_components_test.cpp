/*
 * Runs three effect components on a headless engine and checks what they do to the animator, the
 * particle system or the transforms. Results depend on how many frames the runner has stepped and
 * on the global time scale, so the order of steps, scale changes and readings is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "foundation/effects/DefaultAnimatorPlayer.h"
#include "foundation/effects/PSScale.h"
#include "foundation/effects/RealTimeParticle.h"

namespace {

std::shared_ptr<const engine::AnimatorController> PopController() {
    return engine::AnimatorControllerBuilder("Pop")
        .Clip("PopIn", 0.5f)
        .Trigger("pop")
        .State("Idle")
        .State("Popped", "PopIn")
        .OnTrigger(engine::kAnyState, "Popped", "pop")
        .Build();
}

TEST(DefaultAnimatorPlayer, SetsItsTriggerOnEveryEnable) {
    engine::HeadlessRunner runner;
    engine::GameObject& object = runner.scene().CreateObject("Reward");
    // The object stays inactive while the player is added, so the trigger name is in place before
    // the first enable.
    object.SetActive(false);
    auto& player = object.AddComponent<bloomhold::DefaultAnimatorPlayer>();
    player.defaultTriggerName = "pop";
    object.SetActive(true);  // no animator yet: nothing to set, nothing cached

    engine::Animator& animator = object.AddComponent<engine::Animator>(PopController());
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(animator.IsTriggerSet("pop"));
    runner.Step();
    EXPECT_TRUE(animator.IsInState("Popped"));

    // This time the component alone is switched off and on while the object stays active, so both
    // ways of enabling are covered.
    animator.Play("Idle");
    player.SetEnabled(false);
    player.SetEnabled(true);
    EXPECT_TRUE(animator.IsTriggerSet("pop"));
}

class RealTimeParticleTest : public ::testing::Test {
protected:
    // The effect lasts 10 seconds without looping, longer than the frames stepped by these tests,
    // so IsPlaying() does not turn false just because the effect ran out.
    engine::ParticleSystem& MakeEffect() {
        engine::GameObject& object = runner_.scene().CreateObject("Flame");
        engine::ParticleSystem::Settings settings;
        settings.duration = 10.0f;
        settings.loop = false;
        settings.startLifetime = 1.0f;
        auto& system = object.AddComponent<engine::ParticleSystem>(settings);
        particle_ = &object.AddComponent<bloomhold::RealTimeParticle>();
        return system;
    }

    engine::HeadlessRunner runner_;
    bloomhold::RealTimeParticle* particle_ = nullptr;
};

TEST_F(RealTimeParticleTest, KeepsAnimatingBehindAPauseAndIsNotSteppedTwiceAtNormalSpeed) {
    engine::ParticleSystem& system = MakeEffect();
    runner_.Step(2);
    const double start = system.TotalTime();
    runner_.Step(60);  // one second at scale 1: the engine's own step only
    EXPECT_NEAR(system.TotalTime() - start, 1.0, 1e-6);

    engine::Time::SetTimeScale(0.0f);
    const double paused = system.TotalTime();
    // At scale 0 the engine's step adds nothing, so the half second from these 30 frames must come
    // from the component.
    runner_.Step(30);
    EXPECT_NEAR(system.TotalTime() - paused, 0.5, 1e-4);
    EXPECT_TRUE(system.IsPlaying());

    engine::Time::SetTimeScale(2.0f);
    const double fast = system.TotalTime();
    // Thirty frames at double speed give 0.5 * 2 = 1.0; real time added on top would make it 1.5.
    runner_.Step(30);
    EXPECT_NEAR(system.TotalTime() - fast, 1.0, 1e-4);
}

TEST_F(RealTimeParticleTest, AnEffectFirstShownBehindAPauseStartsFromItsBeginning) {
    engine::Time::SetTimeScale(0.0f);
    runner_.RunForRealSeconds(8.0);  // the app has run for a while
    engine::ParticleSystem& system = MakeEffect();
    // Three frames are about 0.05 seconds. A first step that counted the 8 seconds before the
    // effect existed would break both 0.1 limits.
    runner_.Step(3);
    EXPECT_LT(particle_->LastStep(), 0.1f);
    EXPECT_LT(system.TotalTime(), 0.1);
    EXPECT_TRUE(system.IsPlaying());
}

TEST(PSScale, ResetScalesEveryParticleSystemBelowIt) {
    engine::HeadlessRunner runner;
    engine::LogCapture log;
    engine::GameObject& root = runner.scene().CreateObject("Effect");
    engine::GameObject& child = runner.scene().CreateObject("Sparks", &root);
    engine::GameObject& plain = runner.scene().CreateObject("Plain", &root);
    root.AddComponent<engine::ParticleSystem>();
    child.AddComponent<engine::ParticleSystem>();
    auto& scale = root.AddComponent<bloomhold::PSScale>();
    EXPECT_FLOAT_EQ(scale.psScaleFloat, 0.1f);
    scale.psScaleFloat = 0.5f;
    scale.Reset();
    // Local scales are compared: the child gets 0.5 itself although its parent is scaled too,
    // while the object without a particle system keeps 1.
    EXPECT_EQ(root.transform().LocalScale(), engine::Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(child.transform().LocalScale(), engine::Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(plain.transform().LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(log.Count(engine::LogSeverity::Info), 2u);
    EXPECT_TRUE(log.Contains("------------->"));
}

}  // namespace
