#pragma once
// The UI ray-cast: every UI element under a screen point, topmost first, in drawing order:
//   overlay canvases over camera and world canvases; among those, higher camera depth first;
//   then the sorting canvas's layer and order (higher first); then hierarchy order, where a
//   child is over its parent and a later sibling over an earlier one.
// An element is hit when its Graphic is enabled and active in the hierarchy, is a ray-cast
// target, sits below an enabled canvas that covers the point, the point falls inside its
// rectangle and inside every enabled Mask above it, and no canvas group above turns
// ray-casts off.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// Ray-casts the given graphics (destroyed ones are skipped).
std::vector<RaycastResult> RaycastUi(std::span<Graphic* const> graphics, Vec2 screen);

}  // namespace engine
