#pragma once
// The frame service that owns and advances an engine's tweens at frame step 7. Registered on
// first use (see engine/animation/AnimationServices.h). Game code uses Tweens.h instead.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeMode.h"

namespace engine {

class Engine;
namespace detail {
class TweenCore;
}

class TweenRunner final : public FrameService {
public:
    explicit TweenRunner(Engine& engine);

    // The engine's runner, registered on first use.
    static TweenRunner& Of(Engine& engine);

    // Takes a new tween (born in the current frame: it first moves next frame).
    void Add(std::shared_ptr<detail::TweenCore> tween);
    int Kill(const Tracked& target, bool complete);
    std::size_t RunningCount() const;

    void Animate() override;

private:
    Engine* engine_;
    FrameDeltas deltas_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
