#pragma once
// Input as game code reads it: this frame's touches, the primary pointer as the mouse, and
// the accelerometer, from the current engine's InputSystem. Without an engine or input
// system there are no touches, the pointer rests at (0, 0) and the accelerometer reads
// straight down (0, -1, 0).

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static int TouchCount();
    // The i-th touch, oldest first; throws std::out_of_range when i >= TouchCount().
    static Touch GetTouch(int i);
    static std::vector<Touch> Touches();

    // The primary pointer as a mouse (button 0 only; other buttons are never down).
    static Vec2 MousePosition();
    static bool GetMouseButton(int button);      // held this frame (not on the frame it is lifted)
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // lifted this frame

    // The device's back key went down this frame.
    static bool GetBackKeyDown();

    // The latest accelerometer reading (units of g).
    static Vec3 Acceleration();
};

}  // namespace engine
