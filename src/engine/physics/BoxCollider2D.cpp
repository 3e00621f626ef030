/*
 * Describes the box as one polygon of four corners around the offset.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::DescribeShapes(std::vector<LocalShape>& out) const {
    // Absolute values keep the corner order the same for a negative size: (-2, 1) gives the
    // corners of (2, 1).
    const Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const Vec2 o = Offset();
    LocalShape s;
    s.kind = LocalShape::Kind::Polygon;
    s.points = {Vec2{o.x - h.x, o.y - h.y}, Vec2{o.x + h.x, o.y - h.y}, Vec2{o.x + h.x, o.y + h.y},
                Vec2{o.x - h.x, o.y + h.y}};
    s.count = 4;
    out.push_back(s);
}

}  // namespace engine
