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

namespace {

// Local → world of one object as a 3 × 3 linear part (columns) and a shift, read in one walk
// up the parents; a level without rotation costs no trigonometry.
struct Affine3 {
    Vec3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1};
    Vec3 t{};
    Vec3 Linear(Vec3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
};

Affine3 LocalAffine(const Transform& tr) {
    Affine3 m;
    const Vec3 s = tr.LocalScale();
    const Vec3 e = tr.LocalEulerAngles();
    if (e.x == 0.0f && e.y == 0.0f) {  // turned in the plane only (or not at all)
        const float c = e.z == 0.0f ? 1.0f : std::cos(e.z * kDegToRad);
        const float n = e.z == 0.0f ? 0.0f : std::sin(e.z * kDegToRad);
        m.c0 = {c * s.x, n * s.x, 0};
        m.c1 = {-n * s.y, c * s.y, 0};
        m.c2 = {0, 0, s.z};
    } else {
        const Quat q = tr.LocalRotation();
        m.c0 = q.Rotate({s.x, 0, 0});
        m.c1 = q.Rotate({0, s.y, 0});
        m.c2 = q.Rotate({0, 0, s.z});
    }
    m.t = tr.LocalPosition();
    return m;
}

Affine3 WorldAffine(const Transform& tr) {
    Affine3 local = LocalAffine(tr);
    const Transform* p = tr.parent();
    if (p == nullptr) return local;
    const Affine3 up = WorldAffine(*p);
    return Affine3{up.Linear(local.c0), up.Linear(local.c1), up.Linear(local.c2), up.Linear(local.t) + up.t};
}

}  // namespace

Pose PoseOf(const Affine2& world) {
    Pose pose;
    pose.position = world.t;
    if (world.ex.SqrLength() > 1e-12f) pose.direction = world.ex.Normalized();
    else if (world.ey.SqrLength() > 1e-12f) pose.direction = Vec2{world.ey.y, -world.ey.x}.Normalized();
    return pose;
}

Pose ReadPose(const Transform& t) { return PoseOf(LocalToWorld(t)); }

Affine2 LocalToWorld(const Transform& t) {
    const Affine3 w = WorldAffine(t);
    return Affine2{w.c0.xy(), w.c1.xy(), w.t.xy()};
}

Affine2 ToBody(const Affine2& w, const Pose& pose) {
    const float c = pose.direction.x;  // turn back by the pose's angle
    const float s = -pose.direction.y;
    return Affine2{Turn(w.ex, c, s), Turn(w.ey, c, s), Turn(w.t - pose.position, c, s)};
}


}  // namespace engine::detail
