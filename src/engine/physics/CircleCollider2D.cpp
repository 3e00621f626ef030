/*
 * Describes the circle by centre and radius; each SetRadius call counts as a shape change, even
 * with an equal value.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::DescribeShapes(std::vector<LocalShape>& out) const {
    LocalShape s;
    s.kind = LocalShape::Kind::Circle;
    s.points[0] = Offset();
    s.count = 1;
    s.radius = radius_;
    out.push_back(s);
}

}  // namespace engine
