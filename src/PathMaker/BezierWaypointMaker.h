#pragma once
// A path piece of Bézier segments: the segment from point a to point b is the curve with a, the
// control points below a (its children "control 01" and "control 02", in child order) and b as
// control points.

#include "PathMaker/WaypointMaker.h"

namespace bloomhold::PathMaker {

class BezierWaypointMaker : public WaypointMaker {
public:
    engine::Color m_controlPointColor{0.0f, 0.0f, 1.0f, 0.5f};
    bool showControlPoints = true;
    bool connectControlPoints = true;  // kept for the author

    // A new point with "control 01" 2 units behind it (its first child) and "control 02" 2 ahead;
    // the segment after it gets pathDetail as its own detail.
    engine::GameObject& AddWaypointAtIndex(int i) override;
    std::vector<engine::Vec3> GetSegmentPoints(const engine::GameObject& a, const engine::GameObject& b,
                                               float detail) const override;
    // Samples at detail × pathDetailMultiplier steps of the curve with these control points.
    std::vector<engine::Vec3> EvaluateBezier(const std::vector<engine::Vec3>& controls, float detail) const;

    void DrawPath(GizmoPainter& painter) const override;
    // Wire cubes at every control point.
    void DrawControlPoints(GizmoPainter& painter) const;
};

}  // namespace bloomhold::PathMaker
