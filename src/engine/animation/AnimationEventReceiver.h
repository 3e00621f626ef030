#pragma once
// Components that want the named events of the clips an Animator on their object plays derive
// from this as well as from Component. Events arrive at frame step 7 in time order, after the
// clip has passed their time; a receiver that throws is logged and the others still run.

#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    AnimationEventReceiver() = default;
    AnimationEventReceiver(const AnimationEventReceiver&) = default;
    AnimationEventReceiver& operator=(const AnimationEventReceiver&) = default;
};

}  // namespace engine
