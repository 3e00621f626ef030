#pragma once
// FlyAble: flies its object in a straight line to a 2D target with a speed that grows by the
// acceleration each frame (game time, at each end of frame), its up axis turned to the direction
// at the start. In the frame its distance from the start passes the target's distance it is
// placed on the target (z 0) and onFlyArrived is called with this mover. A target on the
// object's own position is reached at once. Holds while a tutorial step runs.
// A new Fly does not stop a running flight; both then call the latest callback.

#include <functional>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class FlyAble : public CachedComponent {
public:
    using Callback = std::function<void(FlyAble&)>;

    void Fly(engine::Vec2 target, float speed, float acceleration, Callback callback);

private:
    engine::Routine FlyRoutine(engine::Vec2 target, float speed, float acceleration);

    Callback onFlyArrived_;
};

}  // namespace bloomhold
