#pragma once
// A UI text label. The string is kept exactly as written, rich-text tags included
// ("<color=#FF0000>12</color>"); PlainText() is what a renderer without rich-text support
// shows. Font size, colour, alignment and an outline (colour and width) are carried for the
// desktop backend; headless runs only store them.

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool RichText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    float OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w) { outlineWidth_ = w; }

    // The text with its rich-text tags taken out (unchanged when rich text is off).
    std::string PlainText() const { return richText_ ? StripRichText(text_) : text_; }

    // Removes the known rich-text tags (b, i, u, s, color, size, material, quad, sprite, font,
    // alpha, mark, sup, sub, align, voffset, cspace, line-height, nobr, and their closings);
    // anything else in angle brackets stays as written.
    static std::string StripRichText(std::string_view text);

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.0f;
};

}  // namespace engine
