#pragma once
// Window events into the engine (internal): the left mouse button is finger 0 (press, drag,
// release; a release outside the window still ends the touch, and losing the focus mid-press
// cancels it), the arrow keys tilt the phone, and the window's pixel size is the screen's.
// Window coordinates (top-left origin, in window points) become screen pixels from the
// bottom-left corner of the drawable area.

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/sdl/TiltKeys.h"

namespace engine {
class InputFeed;
}

namespace engine::sdl {

class SdlInput {
public:
    // The window's size in points and its drawable size in pixels (they differ on high-density
    // screens).
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    Vec2 ToScreen(int windowX, int windowY) const;

    // Feeds one event; true when it was an input event this class handles.
    bool Handle(const SDL_Event& event, InputFeed& feed);
    // Moves the tilt on by `realSeconds` with the keys now held and writes the reading.
    void AdvanceTilt(double realSeconds, InputFeed& feed);

    bool PointerDown() const { return pointerDown_; }
    const TiltKeys& Tilt() const { return tilt_; }

private:
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    bool pointerDown_ = false;
    TiltKeysHeld held_;
    TiltKeys tilt_;
};

}  // namespace engine::sdl
