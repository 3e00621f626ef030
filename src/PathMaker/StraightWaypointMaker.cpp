/*
 * Fills in the two steps the base class leaves open: adding a point and sampling one segment as a
 * straight line.
 */
#include "PathMaker/StraightWaypointMaker.h"

#include "PathMaker/PathSampling.h"
#include "engine/core/GameObject.h"

namespace bloomhold::PathMaker {

engine::GameObject& StraightWaypointMaker::AddWaypointAtIndex(int i) { return InsertNewPoint(i); }

std::vector<engine::Vec3> StraightWaypointMaker::GetSegmentPoints(const engine::GameObject& a,
                                                                  const engine::GameObject& b, float detail) const {
    // With a multiplier of 2 and a detail of 3 the line takes 6 steps, which gives 7 samples.
    return StraightSegment(a.transform().Position(), b.transform().Position(),
                           static_cast<float>(pathDetailMultiplier) * detail);
}

}  // namespace bloomhold::PathMaker
