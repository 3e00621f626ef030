#pragma once
// What one picture of the scene is made of, in drawing order, without drawing anything:
//
//   1. one pass per active camera, lowest depth first, clipped to the camera's pixel rectangle.
//      A camera clears its rectangle with its background colour unless earlier cameras have
//      covered it already (a camera over part of another adds to that picture).
//      A camera that shows a screen-space canvas is a UI camera: it draws its canvases only.
//      Any other camera draws the world renderers in its view and the world-space canvases in
//      it, by sorting layer, then sorting order, then farther first, then creation order;
//      a canvas at the same place as a renderer comes after it.
//   2. one pass of the overlay canvases, over everything, by sorting layer and order.
//
// Inside a canvas its UI elements go in hierarchy order (a parent before its children, earlier
// siblings first); a nested canvas that overrides sorting is placed by its own layer and order.
// UI masks above an element and sprite masks over a renderer that is visible inside masks
// narrow its clip rectangle. A slider with neither a graphic nor a fill is listed so it can be
// drawn as a bar.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Renderer;
class Scene;
class Slider;
}  // namespace engine

namespace engine::sdl {

// A rectangle in screen pixels, (0, 0) the bottom-left corner.
using PixelRect = Rect;

struct DrawItem {
    enum class Kind { Renderer, Graphic, Slider };
    Kind kind = Kind::Renderer;
    const Renderer* renderer = nullptr;
    const Graphic* graphic = nullptr;
    const Slider* slider = nullptr;
    std::optional<PixelRect> clip;  // besides the pass's own rectangle
};

struct DrawPass {
    const Camera* camera = nullptr;  // nullptr: the overlay pass (world points are pixels)
    PixelRect pixelRect{};
    std::optional<Color> clear;
    std::vector<DrawItem> items;  // back to front
};

// The passes for a screen of `screenWidth` x `screenHeight` pixels.
std::vector<DrawPass> BuildDrawPasses(const Scene& scene, int screenWidth, int screenHeight);

// The screen point of a world point seen through `camera` (nullptr: the point itself).
Vec2 ToScreen(const Camera* camera, Vec3 world);

}  // namespace engine::sdl
