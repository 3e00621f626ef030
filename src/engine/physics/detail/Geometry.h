#pragma once
// Private to the physics: conversions between the engine's types and the backend's, and the
// 2D reading of an object's transform. The backend works in metres; one world unit is one
// metre, and these are the only places that would change if that ever had to differ.

#include <box2d/b2_math.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace engine::detail {

inline constexpr float kMetresPerUnit = 1.0f;

inline b2Vec2 ToB2(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x / kMetresPerUnit, v.y / kMetresPerUnit}; }

bool IsFinite(Vec2 v);

// Where a body stands: world position and the unit direction of its object's x axis as drawn
// (a mirrored object points the other way).
struct Pose {
    Vec2 position{};
    Vec2 direction{1.0f, 0.0f};
    float Angle() const { return std::atan2(direction.y, direction.x); }  // radians, counter-clockwise
    bool operator==(const Pose&) const = default;
};

// p ↦ ex·p.x + ey·p.y + t: a 2D affine map (rotation, scale, mirror and shift).
struct Affine2 {
    Vec2 ex{1.0f, 0.0f};
    Vec2 ey{0.0f, 1.0f};
    Vec2 t{};

    Vec2 Apply(Vec2 p) const { return ex * p.x + ey * p.y + t; }
    Vec2 ApplyLinear(Vec2 v) const { return ex * v.x + ey * v.y; }
    // Equal within `eps` in every entry, scaled by the size of the entries.
    bool Near(const Affine2& o, float eps = 1e-5f) const;
};

// The map from the object's local space to the world plane (z dropped), as the transform keeps it.
Affine2 LocalToWorld(const Transform& t);
// The pose of an object whose local → world map is `world`.
Pose PoseOf(const Affine2& world);
Pose ReadPose(const Transform& t);
// `world` (local → world) followed by world → the frame of a body standing at `pose`.
Affine2 ToBody(const Affine2& world, const Pose& pose);

}  // namespace engine::detail
