/*
 * Steps the joined animators, then the skeletons, once per frame with the time each one's update
 * mode calls for. Components join through their own listed_ flag, and the rosters are swept only
 * after both walks.
 */
#include "engine/animation/AnimationRunner.h"

#include "engine/animation/AnimationServices.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace engine {

AnimationRunner::AnimationRunner(Engine& engine) : engine_(&engine), deltas_(engine.clock()) {}

AnimationRunner& AnimationRunner::Of(Engine& engine) {
    if (auto* runner = engine.GetService<AnimationRunner>()) return *runner;
    // Adds all three animation services rather than this one alone, which keeps their order fixed
    // whichever is asked for first.
    EnsureAnimationServices(engine);
    return *engine.GetService<AnimationRunner>();
}

void AnimationRunner::Join(Animator& animator) { animators_.Join(animator, animator.listed_); }
void AnimationRunner::Join(SkeletonAnimation& skeleton) { skeletons_.Join(skeleton, skeleton.listed_); }

void AnimationRunner::Animate() {
    const FrameClock& clock = engine_->clock();
    // Must run once, before any step reads its delta from deltas_.
    deltas_.Advance(clock);
    const std::uint64_t frame = clock.FrameCount();
    animators_.ForEachActive([&](Animator& a) {
        // Each step is guarded separately, so one that throws does not keep the rest from moving.
        CallGuarded(CallSite{"Animator step", &a}, [&] { a.FrameStep(deltas_.Of(a.UpdateMode()), frame); });
    });
    if (!skeletonsPaused_) {
        skeletons_.ForEachActive([&](SkeletonAnimation& s) {
            CallGuarded(CallSite{"SkeletonAnimation step", &s},
                        [&] { s.FrameStep(deltas_.Of(s.UpdateMode()), frame); });
        });
    }
    animators_.Sweep([](Animator& a) -> bool& { return a.listed_; });
    skeletons_.Sweep([](SkeletonAnimation& s) -> bool& { return s.listed_; });
}

}  // namespace engine
