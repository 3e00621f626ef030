/*
 * Turns each two neighbouring points into one segment shifted by the offset.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::DescribeShapes(std::vector<LocalShape>& out) const {
    const Vec2 o = Offset();
    // Starts at 1 so that zero or one point gives no segment; three points give two.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        LocalShape s;
        s.kind = LocalShape::Kind::Segment;
        s.points[0] = points_[i - 1] + o;
        s.points[1] = points_[i] + o;
        s.count = 2;
        out.push_back(s);
    }
}

}  // namespace engine
