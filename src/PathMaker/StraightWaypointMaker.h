#pragma once
// A path piece of straight segments between its points.

#include "PathMaker/WaypointMaker.h"

namespace bloomhold::PathMaker {

class StraightWaypointMaker : public WaypointMaker {
public:
    engine::GameObject& AddWaypointAtIndex(int i) override;
    std::vector<engine::Vec3> GetSegmentPoints(const engine::GameObject& a, const engine::GameObject& b,
                                               float detail) const override;
};

}  // namespace bloomhold::PathMaker
