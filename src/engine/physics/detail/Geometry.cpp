#include "engine/physics/detail/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {
namespace {

bool Close(float a, float b, float eps) {
    return std::fabs(a - b) <= eps * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
bool Close(Vec2 a, Vec2 b, float eps) { return Close(a.x, b.x, eps) && Close(a.y, b.y, eps); }

Vec2 Turn(Vec2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

}  // namespace

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Affine2::Near(const Affine2& o, float eps) const {
    return Close(ex, o.ex, eps) && Close(ey, o.ey, eps) && Close(t, o.t, eps);
}

Pose ReadPose(const Transform& t) {
    Pose pose;
    pose.position = t.Position().xy();
    Vec3 right = t.Rotation().Rotate({1.0f, 0.0f, 0.0f});
    if (right.x * right.x + right.y * right.y > 1e-12f) pose.angle = std::atan2(right.y, right.x);
    return pose;
}

Affine2 LocalToWorld(const Transform& t) {
    Vec3 o = t.Position();
    Affine2 m;
    m.t = o.xy();
    m.ex = (t.TransformPoint({1.0f, 0.0f, 0.0f}) - o).xy();
    m.ey = (t.TransformPoint({0.0f, 1.0f, 0.0f}) - o).xy();
    return m;
}

Affine2 LocalToBody(const Transform& t, const Pose& pose) {
    Affine2 w = LocalToWorld(t);
    const float c = std::cos(-pose.angle);
    const float s = std::sin(-pose.angle);
    return Affine2{Turn(w.ex, c, s), Turn(w.ey, c, s), Turn(w.t - pose.position, c, s)};
}

}  // namespace engine::detail
