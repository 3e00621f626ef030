/*
 * Turns SDL events into calls on the engine's input feed. Handle passes on pointer and back-key
 * events at once but just records the arrow keys in held_, which AdvanceTilt turns into an
 * acceleration reading. SetWindowSize supplies the sizes by which ToScreen scales pointer
 * positions, so it has to be called again when the window changes.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>

#include "engine/input/InputFeed.h"

namespace engine::sdl {
namespace {

constexpr int kMouseFinger = 0;

}  // namespace

// Sizes below 1 become 1, which keeps ToScreen from dividing by zero.
void SdlInput::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

// Takes the middle of the window point, scales it and flips the vertical axis. With a 400x300
// window on 800x600 pixels, (0, 0) becomes (1, 599).
Vec2 SdlInput::ToScreen(int windowX, int windowY) const {
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {(static_cast<float>(windowX) + 0.5f) * sx, static_cast<float>(pixelHeight_) - (static_cast<float>(windowY) + 0.5f) * sy};
}

bool SdlInput::Handle(const SDL_Event& event, InputFeed& feed) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            // A second press without a release between them ends the first touch, so the feed gets
            // one up for each down.
            if (pointerDown_) feed.PointerUp(kMouseFinger, ToScreen(event.button.x, event.button.y));
            feed.PointerDown(kMouseFinger, ToScreen(event.button.x, event.button.y));
            pointerDown_ = true;
            return true;
        case SDL_MOUSEMOTION:
            if (!pointerDown_) return false;
            feed.PointerMove(kMouseFinger, ToScreen(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release with no press on record, such as one after a cancelled touch, is not
            // passed on.
            if (event.button.button != SDL_BUTTON_LEFT || !pointerDown_) return false;
            feed.PointerUp(kMouseFinger, ToScreen(event.button.x, event.button.y));
            pointerDown_ = false;
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointerDown_) {
                feed.PointerCancel(kMouseFinger);
                pointerDown_ = false;
                held_ = {};
                return true;
            }
            // Without a touch to cancel, the held keys are still let go, so the tilt does not go
            // on while the window is out of focus, but the event counts as not handled.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held_ = {};
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            switch (event.key.keysym.sym) {
                case SDLK_LEFT: held_.left = down; return true;
                case SDLK_RIGHT: held_.right = down; return true;
                case SDLK_UP: held_.up = down; return true;
                case SDLK_DOWN: held_.down = down; return true;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // Key repeat is left out, so holding the key down gives one back press; the
                    // release is handled but does nothing.
                    if (down && event.key.repeat == 0) feed.BackKey();
                    return true;
                default: return false;
            }
        }
        default: return false;
    }
}

void SdlInput::AdvanceTilt(double realSeconds, InputFeed& feed) {
    tilt_.Advance(held_, realSeconds);
    feed.SetAcceleration(tilt_.Acceleration());
}

}  // namespace engine::sdl
