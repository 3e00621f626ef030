#pragma once
// What the keyboard reports to the immediate-mode UI, between frames: key presses and
// releases and typed text in the order they happened, and mouse-wheel turns. The desktop
// backend and tests write here; the immediate-mode UI takes it at its next pass. A key
// changes state at most once per pass: a press and its release reported between the same two
// frames show as held for one pass and released at the next (so a quick tap is never lost);
// whatever was reported after such a key waits with it, so the order is kept.
// Pointer input is not here: the UI reads the engine's touches (finger 0 is its mouse).

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

// The keys the immediate-mode UI understands (text editing and its shortcuts).
enum class GuiKey { Tab, Left, Right, Up, Down, Home, End, Delete, Backspace, Enter, Escape, A, C, V, X, Y, Z, Control, Shift, Count };

inline constexpr std::size_t kGuiKeyCount = static_cast<std::size_t>(GuiKey::Count);

class GuiInput {
public:
    void KeyDown(GuiKey key) { queue_.push_back({Kind::KeyDown, key, {}}); }
    void KeyUp(GuiKey key) { queue_.push_back({Kind::KeyUp, key, {}}); }
    // A press and release, as a tap on a key.
    void KeyTap(GuiKey key) {
        KeyDown(key);
        KeyUp(key);
    }
    // Typed text in UTF-8 (what the keyboard produced, not key names).
    void Text(std::string_view utf8) { queue_.push_back({Kind::Text, GuiKey::Count, std::string(utf8)}); }
    // Wheel turns in lines, positive away from the user (scrolls up).
    void Wheel(float lines) { wheel_ += lines; }

    bool HasPending() const { return !queue_.empty() || wheel_ != 0.0f; }

    // What one pass takes (used by the immediate-mode UI).
    struct Pass {
        std::array<bool, kGuiKeyCount> held{};
        std::string text;
        float wheel = 0.0f;
    };
    // Applies the reports this pass can take onto `held` and gathers the text and wheel.
    void TakePass(Pass& pass);

private:
    enum class Kind { KeyDown, KeyUp, Text };
    struct Report {
        Kind kind;
        GuiKey key;
        std::string text;
    };
    std::deque<Report> queue_;
    float wheel_ = 0.0f;
};

}  // namespace engine
