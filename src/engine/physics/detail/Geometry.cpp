/*
 * Reads a Transform as a 2D affine map, takes from it the pose a body can hold (position and unit
 * direction), and leaves the rest, such as scale, mirror and offset, to ToBody, which restates the
 * map in that pose's frame.
 */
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

Pose PoseOf(const Affine2& world) {
    Pose pose;
    pose.position = world.t;
    // A collapsed x axis has no direction, so the y axis turned a quarter clockwise stands in: ey
    // = (0, 2) gives (1, 0). With both collapsed the default direction stays.
    if (world.ex.SqrLength() > 1e-12f) pose.direction = world.ex.Normalized();
    else if (world.ey.SqrLength() > 1e-12f) pose.direction = Vec2{world.ey.y, -world.ey.x}.Normalized();
    return pose;
}

Pose ReadPose(const Transform& t) { return PoseOf(LocalToWorld(t)); }

Affine2 LocalToWorld(const Transform& t) {
    // The transform keeps its matrix until it or a parent changes: a resting body's read is a load.
    const Affine3 w = t.LocalToWorld();
    return Affine2{w.c0.xy(), w.c1.xy(), w.t.xy()};
}

Affine2 ToBody(const Affine2& w, const Pose& pose) {
    const float c = pose.direction.x;  // turn back by the pose's angle
    const float s = -pose.direction.y;
    return Affine2{Turn(w.ex, c, s), Turn(w.ey, c, s), Turn(w.t - pose.position, c, s)};
}


}  // namespace engine::detail
