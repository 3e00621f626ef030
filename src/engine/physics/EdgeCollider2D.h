#pragma once
// A 2D collider made of line segments: ground lines and the walls of the field.

#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A line through a list of points (a chain); each segment collides on both sides. Repeat the
// first point at the end to close a loop. Fewer than two points: no geometry. Default: a
// segment from (-0.5, 0) to (0.5, 0).
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    void DescribeShapes(std::vector<LocalShape>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
