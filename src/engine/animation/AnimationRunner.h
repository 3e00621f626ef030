#pragma once
// The frame service that moves every active animator and skeleton at frame step 7 (after the
// tweens), in the order they became active. Registered on first use; game code talks to the
// components instead.

#include "engine/core/FrameService.h"
#include "engine/core/Roster.h"
#include "engine/time/TimeMode.h"

namespace engine {

class Animator;
class Engine;
class SkeletonAnimation;

class AnimationRunner final : public FrameService {
public:
    explicit AnimationRunner(Engine& engine);
    static AnimationRunner& Of(Engine& engine);

    void Join(Animator& animator);
    void Join(SkeletonAnimation& skeleton);

    // The global skeleton pause: no skeleton moves while it is on (animators still do).
    bool SkeletonsPaused() const { return skeletonsPaused_; }
    void SetSkeletonsPaused(bool paused) { skeletonsPaused_ = paused; }

    void Animate() override;

private:
    Engine* engine_;
    FrameDeltas deltas_;
    detail::Roster<Animator> animators_;
    detail::Roster<SkeletonAnimation> skeletons_;
    bool skeletonsPaused_ = false;
};

}  // namespace engine
