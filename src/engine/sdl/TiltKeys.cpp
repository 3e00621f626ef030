/*
 * Turns held arrow keys into a simulated phone tilt. Advance moves the roll and pitch angles by
 * elapsed time through Step, and Acceleration converts the current angles into a gravity vector of
 * length 1.
 */
#include "engine/sdl/TiltKeys.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// One axis: pushed toward the held side, or back toward 0 when neither or both are held.
float Step(float angle, bool negative, bool positive, float step) {
    const int push = (positive ? 1 : 0) - (negative ? 1 : 0);
    // The clamp stops a held key at 60 degrees either way.
    if (push != 0) return std::clamp(angle + static_cast<float>(push) * step, -TiltKeys::kMaxDegrees, TiltKeys::kMaxDegrees);
    // Stops at 0 instead of overshooting: 1 degree with a 1.5 degree step becomes 0, not -0.5.
    if (angle > 0.0f) return std::max(0.0f, angle - step);
    return std::min(0.0f, angle + step);
}

}  // namespace

void TiltKeys::Advance(const TiltKeysHeld& held, double seconds) {
    // Written as a negation so that NaN is rejected too.
    if (!(seconds > 0.0)) return;
    // A long stall counts as at most one second; a 1/60 s frame turns 1.5 degrees.
    const float step = kDegreesPerSecond * static_cast<float>(std::min(seconds, 1.0));
    roll_ = Step(roll_, held.left, held.right, step);
    pitch_ = Step(pitch_, held.down, held.up, step);
}

Vec3 TiltKeys::Acceleration() const {
    const float r = roll_ * kDegToRad;
    const float p = pitch_ * kDegToRad;
    return {std::sin(r) * std::cos(p), -std::cos(r) * std::cos(p), -std::sin(p)};
}

}  // namespace engine::sdl
