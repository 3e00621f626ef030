#pragma once
// Placeholder shapes in the unit square of their rectangle ((0, 0) bottom-left, (1, 1)
// top-right). A shape is a convex rim; the rectangle's size in pixels keeps circles round and
// corner radii even on a stretched rectangle, and `inset` pixels are taken off every side.
// Rims of one shape always have the same number of points, so the edge between an outer and
// an inner rim is a ring that does not overlap the fill inside it.

#include <vector>

#include "engine/sdl/FillShape.h"
#include "engine/render/PlaceholderGuide.h"

namespace engine::sdl {

std::vector<Vec2> ShapeRim(PlaceholderShape shape, float widthPx, float heightPx, float insetPx = 0.0f);
// The inside of a convex rim.
std::vector<Triangle> FanTriangles(const std::vector<Vec2>& rim);
// The band between two rims of the same shape (same number of points).
std::vector<Triangle> RingTriangles(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner);
// The part of the row at height `yPx` (pixels from the bottom of the rectangle) that a shape
// inset by `insetPx` covers, as pixels from its left side: {from, to}, or to <= from where the
// row misses it. The same outline as ShapeRim's, traced exactly rather than by its points.
struct RowSpan {
    float from = 0.0f;
    float to = 0.0f;
};
RowSpan ShapeRowSpan(PlaceholderShape shape, float widthPx, float heightPx, float insetPx, float yPx);
// The two bars of a box's cross, `thicknessPx` wide, corner to corner.
std::vector<Triangle> CrossTriangles(float widthPx, float heightPx, float thicknessPx);

}  // namespace engine::sdl
