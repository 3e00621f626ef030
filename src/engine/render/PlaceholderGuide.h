#pragma once
// How a drawing backend shows a thing that has no picture. The engine knows shapes and colours
// only; which look each thing of the game takes is the game's to say, through a
// PlaceholderGuide service its scene builder installs (Engine::AddService). Without a guide,
// everything without a picture takes the plain look with its sprite's name on it, and plain UI
// rectangles stay plain fills.

#include <string_view>

#include "engine/core/FrameService.h"
#include "engine/render/Color.h"

namespace engine {

class GameObject;
class Image;

// The outline of a placeholder inside its rectangle.
enum class PlaceholderShape { Rect, RoundedRect, Ellipse, Circle, Diamond, CrossedRect };

// The look of one placeholder.
struct PlaceholderLook {
    // The outline inside the sprite's rectangle.
    PlaceholderShape shape = PlaceholderShape::Rect;
    // The inside; multiplied by the renderer's own colour and alpha.
    Color fill{0.55f, 0.58f, 0.62f, 0.85f};
    // A thin edge; alpha 0 for none.
    Color outline = Color::FromRgba32(0x2B2E33FF);
    // Whether the sprite's name is written small on it.
    bool label = true;
};

// What the game tells the backend about its things without pictures. Asked while drawing,
// so answers should not allocate.
class PlaceholderGuide : public FrameService {
public:
    // The look of what `object` draws with a sprite called `spriteName` (may be empty).
    virtual PlaceholderLook LookOf(const GameObject& object, std::string_view spriteName) const = 0;
    // The name of the drawn frame art (nine-sliced, tinted by the image's colour) that an
    // image without a sprite shows, as a button's or a panel's; empty for a plain fill.
    virtual std::string_view FrameArtOf(const Image& image) const = 0;
};

}  // namespace engine
