#pragma once
// The UI ray-cast: every UI element under a screen point, topmost first, in drawing order:
//   overlay canvases over camera and world canvases; among those, higher camera depth first;
//   then the sorting canvas's layer and order (higher first); then hierarchy order, where a
//   child is over its parent and a later sibling over an earlier one.
// An element is hit when its Graphic is enabled and active in the hierarchy, is a ray-cast
// target, sits below an enabled canvas that covers the point, the point falls inside its
// rectangle and inside every enabled Mask above it, and no canvas group above turns
// ray-casts off.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;

namespace detail {
// What every element of one canvas shares for one screen point (worked out once per canvas).
struct CanvasPointView {
    const Canvas* canvas = nullptr;
    bool usable = false;  // enabled, root enabled, covering the point
    Vec3 world{};
    int tier = 0;  // 1: overlay, 0: camera or world space
    float cameraDepth = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
};
}  // namespace detail

// Buffers a caller keeps from one cast to the next, so a cast allocates nothing once they
// have grown. Holds nothing that outlives a cast.
struct RaycastScratch {
    std::vector<detail::CanvasPointView> views;
    std::vector<std::size_t> path;
    std::vector<std::size_t> bestPath;
};

// Ray-casts the given graphics (destroyed ones are skipped).
std::vector<RaycastResult> RaycastUi(std::span<Graphic* const> graphics, Vec2 screen);
// The first result RaycastUi would list (the topmost hit; not IsValid() when nothing is hit),
// found without sorting; allocates nothing once `scratch` has grown.
RaycastResult RaycastTopUi(std::span<Graphic* const> graphics, Vec2 screen, RaycastScratch& scratch);

}  // namespace engine
