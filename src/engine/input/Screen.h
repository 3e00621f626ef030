#pragma once
// The screen as game code reads it (pixels; the safe area from the bottom-left corner), from
// the current engine's InputSystem. Without an engine: the headless default 1080 × 1920 at
// 420 dpi, all of it safe. Setters (tests, the desktop backend) act on the current engine and
// throw std::logic_error when there is none.

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();

    // A new size resets the safe area to the whole screen.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
};

}  // namespace engine
