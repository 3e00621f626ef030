#pragma once
// Keyboard and wheel events for the immediate-mode UI (internal): the editing keys and their
// shortcuts, typed text and wheel turns go to its GuiInput; everything else is left alone.

#include <SDL.h>

namespace engine {
class GuiInput;
}

namespace engine::sdl {

// True when the event was one the UI takes.
bool FeedGuiInput(const SDL_Event& event, GuiInput& input);

}  // namespace engine::sdl
