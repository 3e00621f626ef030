/*
 * Computes the field's gravity from one accelerometer reading. TiltGravity measures the angle with
 * AngleFromDown and, past the limit, uses the caller's limit direction, which MaxGravityDirection
 * builds beforehand.
 */
#include "battle/controller/TiltGravity.h"

#include <algorithm>
#include <cmath>

namespace bloomhold {

engine::Vec2 MaxGravityDirection(float maxAngleDegrees) {
    // For 60 degrees, (1.732, -1) has length 2 and becomes (0.866, -0.5).
    return engine::Vec2(std::tan(maxAngleDegrees * engine::kDegToRad), -1.0f).Normalized();
}

float AngleFromDown(engine::Vec2 v) {
    const float length = v.Length();
    if (length <= 1e-6f) return 0.0f;
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float cosine = std::clamp(engine::Dot(v / length, engine::Vec2(0.0f, -1.0f)), -1.0f, 1.0f);
    return std::acos(cosine) * engine::kRadToDeg;
}

std::optional<engine::Vec2> TiltGravity(engine::Vec2 reading, float maxAngleDegrees, float strength,
                                        engine::Vec2& maxGravityDir) {
    if (reading.SqrLength() <= 0.1f) return std::nullopt;
    const float angle = AngleFromDown(reading);
    if (angle > 90.0f) return std::nullopt;
    engine::Vec2 direction = reading;
    if (angle > maxAngleDegrees) {
        // Only the sign of x changes, so the limit angle is kept however often the side flips.
        maxGravityDir.x = reading.x > 0.0f ? std::fabs(maxGravityDir.x) : -std::fabs(maxGravityDir.x);
        direction = maxGravityDir;
    }
    // Normalising drops the reading's own length: shaking the phone doesn't strengthen gravity.
    return direction.Normalized() * strength;
}

}  // namespace bloomhold
