#pragma once
// Screen points against UI rectangles, through the camera that shows them (nullptr for an
// overlay canvas, where world points are screen pixels). Screen points are pixels from the
// bottom-left corner; a point is carried onto the rectangle's own plane before it is
// expressed in the rectangle's local space (its pivot at (0, 0)).

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// The world point under `screen` on the rectangle's plane.
Vec3 ScreenToWorldOnRect(const RectTransform& rect, Vec2 screen, const Camera* camera);
// The same in the rectangle's local space; nothing when the rectangle is squashed flat
// (a zero scale), where no local point exists.
std::optional<Vec2> ScreenToRectLocal(const RectTransform& rect, Vec2 screen, const Camera* camera);
// Whether `screen` falls inside the rectangle (edges included).
bool RectContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
// The screen point over a world point (identity without a camera).
Vec2 WorldToScreen(const Camera* camera, Vec3 world);

}  // namespace engine
