#pragma once
// A path as stored in a path file: its points in order, each with its share of the way done,
// relative to the first point (which is the origin). Paths are flat: z is 0.
// `totalDist` is the length of the polyline through the points; it is above 0 in every file the
// authoring tool writes. `targetPoint` is the point of the path a mover maps onto its target.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bloomhold::PathMaker {

struct Waypoint {
    float progress = 0.0f;  // distance from the first point / totalDist: 0 first, 1 last
    engine::Vec3 pos;       // relative to the first point

    bool operator==(const Waypoint&) const = default;
};

struct PathInfo {
    std::string name;
    float totalDist = 0.0f;
    std::vector<Waypoint> waypoints;
    engine::Vec3 endpoint;     // equal to the last waypoint's pos
    engine::Vec3 targetPoint;  // mapped onto the mover's target

    bool operator==(const PathInfo&) const = default;
};

}  // namespace bloomhold::PathMaker
