#pragma once
// One thing an immediate-mode pass laid out, as tests and tools read it back: its kind, its
// text, where it is and how it looked. Rectangles are in UI units from the top-left corner of
// the screen (the UI's scale turns them into pixels); `screenCenter` is the middle of the
// item in the engine's screen pixels from the bottom-left corner, where a finger presses it.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

struct GuiItem {
    enum class Kind { Window, Button, Label, Toggle, TextField, Box, ScrollView };
    Kind kind = Kind::Label;
    // The window's title, a button's or toggle's label, a label's text, a field's text.
    std::string text;
    Rect rect;
    Vec2 screenCenter;
    Color color = Color::White();  // the content colour it was drawn with
    bool on = false;               // a toggle's state after the pass
    bool clicked = false;          // a button pressed in this pass, a toggle changed in it
};

}  // namespace engine
