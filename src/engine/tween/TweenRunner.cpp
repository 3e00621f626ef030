/*
 * Owns the top-level tweens and steps them once per frame. Add stamps a tween with the current
 * frame, and Animate passes over it until a later one. Tweens adopted by a sequence are skipped
 * here and dropped from the list, as their sequence holds and drives them. Callbacks may add or
 * kill tweens at any point, which shapes both loops.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/animation/AnimationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenRunner::TweenRunner(Engine& engine) : engine_(&engine), deltas_(engine.clock()) {}

TweenRunner& TweenRunner::Of(Engine& engine) {
    if (auto* runner = engine.GetService<TweenRunner>()) return *runner;
    EnsureAnimationServices(engine);
    // Dereferenced without a check: EnsureAnimationServices has to have registered the runner by
    // now.
    return *engine.GetService<TweenRunner>();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    tween->bornFrame = engine_->clock().FrameCount();
    tweens_.push_back(std::move(tween));
}

int TweenRunner::Kill(const Tracked& target, bool complete) {
    const detail::Liveness* owner = target.LivenessToken().get();
    // A snapshot: completing one tween may start or kill others.
    std::vector<std::shared_ptr<detail::TweenCore>> hit;
    for (const auto& t : tweens_)
        if (!t->nested && t->Running() && t->DiesWith(owner)) hit.push_back(t);
    int killed = 0;
    for (const auto& t : hit) {
        // An earlier completion in this loop may have ended this one; it is then not counted.
        if (!t->Running()) continue;
        if (complete) CallGuarded(CallSite{"tween completion", nullptr, nullptr, t->label}, [&] { t->Finish(true); });
        t->killed = true;
        ++killed;
    }
    return killed;
}

std::size_t TweenRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->nested && t->Running(); }));
}

void TweenRunner::Animate() {
    const FrameClock& clock = engine_->clock();
    deltas_.Advance(clock);
    const std::uint64_t frame = clock.FrameCount();
    // By index over the tweens that existed at the start: callbacks may add tweens.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, because a callback that adds a tween can reallocate the vector.
        std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        if (tween->nested || !tween->Running() || tween->bornFrame == frame) continue;
        const double dt = deltas_.Of(tween->timeMode);
        // While its clock stands still a tween is not stepped at all, so it does not start either.
        if (dt <= 0.0) continue;
        if (!CallGuarded(CallSite{"tween step", nullptr, nullptr, tween->label}, [&] { tween->Step(dt); }))
            tween->killed = true;
    }
    // Removal waits until the loop is over, so the indexes above stay valid.
    std::erase_if(tweens_, [](const auto& t) { return t->nested || !t->Running(); });
}

}  // namespace engine
