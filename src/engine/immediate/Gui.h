#pragma once
// The immediate-mode UI as game code draws it, inside an ImmediatePass::OnGui (ImmediateUi.h);
// every call outside a pass throws std::logic_error. Sizes and positions are UI units from the
// screen's top-left corner. Items flow top to bottom; between BeginHorizontal and
// EndHorizontal they flow left to right. A label that changes from pass to pass (a counter)
// keeps its identity through `id`; items with the same label in one window need an id or a
// PushId scope (rows of a list). Every item is recorded as a GuiItem.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Gui {
public:
    // A window at `rect` with a title bar; it cannot be moved, resized or folded.
    static void BeginWindow(int id, Rect rect, std::string_view title);
    // Ends the window and returns the rectangle it took.
    static Rect EndWindow();

    static void BeginHorizontal();
    static void EndHorizontal();
    // One column of items, placed as one item of the row around it.
    static void BeginVertical();
    static void EndVertical();

    // True on the pass the button was clicked (pressed and released on it). Height 0: the
    // text's own; width 0: the text's own.
    static bool Button(std::string_view label, float height = 0.0f, std::string_view id = {}, float width = 0.0f);
    static void Label(std::string_view text);
    // A check box; returns the state after this pass's clicks.
    static bool Toggle(bool on, std::string_view label, std::string_view id = {});
    // A one-line text field editing `text`; a click on it selects its whole text. True when the
    // text changed in this pass.
    static bool TextField(std::string& text, std::string_view id, float width);

    // A scrolled area `height` units high (0: the rest of the window), framed when `boxed`.
    static void BeginScrollView(std::string_view id, float height = 0.0f, bool boxed = false);
    static void EndScrollView();
    // A framed group of items.
    static void BeginBox();
    static void EndBox();

    // The colour of the text and marks of the items that follow (white at each pass's start).
    static void SetContentColor(Color color);
    static Color ContentColor();

    // Items inside have identities of their own (one scope per row of a list).
    static void PushId(int id);
    static void PopId();
};

}  // namespace engine
