#include "engine/core/Math.h"

#include <algorithm>

namespace engine {
namespace {

// The library's asin and atan2 of a zero (atan2 towards +x) are that zero, sign kept; turns
// about one axis give zeros for the other angles, and these skip the call for them.
float Asin(float v) { return v == 0.0f ? v : std::asin(v); }
float Atan2(float y, float x) { return y == 0.0f && x > 0.0f ? y : std::atan2(y, x); }

}  // namespace

float NormalizeDegrees(float degrees) {
    if (degrees == 0.0f) return degrees;  // what the steps below give a zero of either sign
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;  // fmod of a tiny negative can round up to 360
    // Snap values that are 360 within float noise back to 0.
    if (360.0f - d < 1e-4f) d = 0.0f;
    return d;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    // A unit axis whose squares add up to exactly 1 divides by a length of exactly 1.
    Vec3 n = axis.SqrLength() == 1.0f ? axis : axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    // sin and cos of a zero are that zero and 1 exactly: no turn needs no library call.
    float s = half;
    float c = 1.0f;
    if (half != 0.0f) {
        s = std::sin(half);
        c = std::cos(half);
    }
    return {n.x * s, n.y * s, n.z * s, c};
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.Normalized();
    Vec3 b = to.Normalized();
    if (a.SqrLength() == 0.0f || b.SqrLength() == 0.0f) return Identity();
    float d = std::clamp(Dot(a, b), -1.0f, 1.0f);
    if (d < -0.999999f) {  // opposite: half a turn about any axis at right angles to `a`
        Vec3 axis = Cross({1, 0, 0}, a);
        if (axis.SqrLength() < 1e-6f) axis = Cross({0, 1, 0}, a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Cross(a, b);
    Quat q{c.x, c.y, c.z, 1.0f + d};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quat Quat::FromEuler(Vec3 degrees) {
    // Z first, then X, then Y: q = qy * qx * qz.
    Quat qx = AngleAxis(degrees.x, {1, 0, 0});
    Quat qy = AngleAxis(degrees.y, {0, 1, 0});
    Quat qz = AngleAxis(degrees.z, {0, 0, 1});
    return qy * qx * qz;
}

Vec3 Quat::ToEuler() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m01 = 2 * (x * y - w * z);
    float m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x);
    float m20 = 2 * (x * z - w * y);
    float m00 = 1 - 2 * (y * y + z * z);
    float m22 = 1 - 2 * (x * x + y * y);
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ax = Asin(sx);
    float ay = 0.0f;
    float az = 0.0f;
    if (std::fabs(sx) < 0.99999f) {
        ay = Atan2(m02, m22);
        az = Atan2(m10, m11);
    } else {  // looking straight up or down: fold z into y
        ay = Atan2(-m20, m00);
        (void)m01;
    }
    return {NormalizeDegrees(ax * kRadToDeg), NormalizeDegrees(ay * kRadToDeg), NormalizeDegrees(az * kRadToDeg)};
}

Vec3 Quat::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

}  // namespace engine
