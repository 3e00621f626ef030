#pragma once
// StraightMove: flies its object in a straight line towards a target with a speed that grows by
// the acceleration each frame (game time, at each end of frame), turning its right axis to the
// direction once at the start. It arrives (is placed on the target, onArrive is called) in the
// frame its distance from the start passes the target's distance; with `loop` it keeps flying
// and never arrives. A target on the object's own position is reached at once.
// `autoRotate` is kept but changes nothing: the object always faces its direction.
// Holds while a tutorial step runs. A second Move does not stop a flight that is still going.

#include <functional>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class StraightMove : public CachedComponent {
public:
    using Callback = std::function<void()>;

    void Move(Callback onArrive, engine::Vec3 target, float speed, float acceleration, bool autoRotate, bool loop);

    bool AutoRotate() const { return autoRotate_; }
    bool Loop() const { return loop_; }

private:
    engine::Routine MoveRoutine(engine::Vec3 target, float speed, float acceleration);
    void Arrive(engine::Vec3 target);

    Callback onArrive_;
    bool autoRotate_ = false;
    bool loop_ = false;
};

}  // namespace bloomhold
