#pragma once
// The field's gravity from the phone's tilt: the accelerometer reading in the field's plane,
// held within `maxAngle` degrees of straight down and scaled to `strength`.

#include <optional>

#include "engine/core/Math.h"

namespace bloomhold {

// The unit gravity direction at `maxAngle` degrees from straight down, leaning right:
// normalise(tan(maxAngle), -1).
engine::Vec2 MaxGravityDirection(float maxAngleDegrees);

// The unsigned angle in degrees between `v` and straight down (0 for a zero vector).
float AngleFromDown(engine::Vec2 v);

// The new gravity for `reading`, or nothing when it keeps its last value: a reading of
// squared length 0.1 or less (lying flat, no reading) or more than 90 degrees from down
// (upside down). Beyond `maxAngle` the direction is `maxGravityDir` turned to the side of
// the reading (x of 0 counts as left); `maxGravityDir` keeps that side, as the controller's
// field does.
std::optional<engine::Vec2> TiltGravity(engine::Vec2 reading, float maxAngleDegrees, float strength,
                                        engine::Vec2& maxGravityDir);

}  // namespace bloomhold
