#pragma once
// Frame art for plain UI rectangles (internal): an image that has no sprite but stands for a
// button or a window's panel draws the drawn frame of its kind (nine-sliced, tinted by the
// image's colour), so templates that only give a colour still look like buttons and panels.

#include <string_view>

namespace engine {
class Image;
}

namespace engine::sdl {

// The art name framing `image` ("ui_button", "ui_close", "ui_panel"), or empty: a plain fill.
std::string_view FrameArtOf(const Image& image);

}  // namespace engine::sdl
