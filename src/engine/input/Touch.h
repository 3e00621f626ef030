#pragma once
// One finger (or the mouse, as pointer 0) on the screen during one frame. Screen positions
// are pixels with (0, 0) at the bottom-left corner.

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // moved this frame
    Stationary,  // held still this frame
    Ended,       // lifted this frame (gone next frame)
    Canceled,    // taken away by the system this frame (gone next frame)
};

struct Touch {
    int fingerId = 0;
    Vec2 position{};       // now
    Vec2 deltaPosition{};  // since the previous frame
    Vec2 startPosition{};  // where it went down
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
