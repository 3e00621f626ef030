#pragma once
// The phone's tilt driven by the arrow keys on a desktop: left and right roll the phone, up
// and down pitch it, each held key turning it steadily up to a limit, and a released axis
// easing back upright. The accelerometer reading is gravity seen by the phone: upright
// (0, -1, 0); rolled right by r degrees (sin r, -cos r, 0); pitched by p, the y part shrinks
// by cos p and z takes -sin p.

#include "engine/core/Math.h"

namespace engine::sdl {

struct TiltKeysHeld {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

class TiltKeys {
public:
    static constexpr float kDegreesPerSecond = 90.0f;
    static constexpr float kMaxDegrees = 60.0f;

    // Moves the angles on by `seconds` of real time with these keys held.
    void Advance(const TiltKeysHeld& held, double seconds);

    float RollDegrees() const { return roll_; }
    float PitchDegrees() const { return pitch_; }
    // The accelerometer reading for the current angles (units of g).
    Vec3 Acceleration() const;

private:
    float roll_ = 0.0f;   // + leans right
    float pitch_ = 0.0f;  // + tips the top away
};

}  // namespace engine::sdl
