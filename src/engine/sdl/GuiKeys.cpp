/*
 * Translates SDL keyboard, text and wheel events into calls on a GuiInput. FeedGuiInput returns
 * whether it passed the event on, so a caller can tell which ones are left for others.
 */
#include "engine/sdl/GuiKeys.h"

#include <optional>

#include "engine/immediate/GuiInput.h"

namespace engine::sdl {
namespace {

// The keycode is the key's meaning in the current layout, not its place on the keyboard. Left and
// right modifiers, and the two Enter keys, fold into one GuiKey.
std::optional<GuiKey> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_TAB: return GuiKey::Tab;
        case SDLK_LEFT: return GuiKey::Left;
        case SDLK_RIGHT: return GuiKey::Right;
        case SDLK_UP: return GuiKey::Up;
        case SDLK_DOWN: return GuiKey::Down;
        case SDLK_HOME: return GuiKey::Home;
        case SDLK_END: return GuiKey::End;
        case SDLK_DELETE: return GuiKey::Delete;
        case SDLK_BACKSPACE: return GuiKey::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return GuiKey::Enter;
        case SDLK_ESCAPE: return GuiKey::Escape;
        case SDLK_a: return GuiKey::A;
        case SDLK_c: return GuiKey::C;
        case SDLK_v: return GuiKey::V;
        case SDLK_x: return GuiKey::X;
        case SDLK_y: return GuiKey::Y;
        case SDLK_z: return GuiKey::Z;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return GuiKey::Control;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return GuiKey::Shift;
        default: return std::nullopt;
    }
}

}  // namespace

bool FeedGuiInput(const SDL_Event& event, GuiInput& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = KeyOf(event.key.keysym.sym);
            // The B key ends here with false, but the character it types still arrives through
            // SDL_TEXTINPUT.
            if (!key) return false;
            if (event.type == SDL_KEYDOWN) input.KeyDown(*key);
            else input.KeyUp(*key);
            return true;
        }
        case SDL_TEXTINPUT: input.Text(event.text.text); return true;
        // preciseY keeps the fractions of a step that smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL: input.Wheel(event.wheel.preciseY); return true;
        default: return false;
    }
}

}  // namespace engine::sdl
