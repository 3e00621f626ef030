/*
 * Builds, samples and draws path pieces whose segments are Bézier curves. The control points are
 * kept as child objects of the waypoint that starts the segment, so adding, sampling and drawing
 * all go through that child list. Sampling runs from GetSegmentPoints through EvaluateBezier to
 * the shared EvaluateBezierSteps.
 */
#include "PathMaker/BezierWaypointMaker.h"

#include <algorithm>

#include "PathMaker/GizmoPainter.h"
#include "PathMaker/PathSampling.h"
#include "engine/core/GameObject.h"

namespace bloomhold::PathMaker {

engine::GameObject& BezierWaypointMaker::AddWaypointAtIndex(int i) {
    engine::GameObject& point = InsertNewPoint(i);
    engine::GameObject& before = engine::CreateObject("control 01", &point);
    before.transform().SetLocalPosition({-2.0f, 0.0f, 0.0f});
    // Child order is curve order, so the control behind the point has to come before the one
    // ahead.
    before.SetAsFirstSibling();
    engine::GameObject& after = engine::CreateObject("control 02", &point);
    after.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    // Kept within the list, since inserting past its end is undefined: with two details, i = 0
    // inserts at 1 and i = 5 appends at 2.
    const std::size_t at = std::min(static_cast<std::size_t>(i + 1), segmentDetail.size());
    segmentDetail.insert(segmentDetail.begin() + static_cast<std::ptrdiff_t>(at), pathDetail);
    return point;
}

std::vector<engine::Vec3> BezierWaypointMaker::GetSegmentPoints(const engine::GameObject& a,
                                                                const engine::GameObject& b, float detail) const {
    // Every child of a counts as a control point, whatever its name, and the children of b play no
    // part. Two children give four controls, a cubic curve; none gives a straight line from a to
    // b.
    std::vector<engine::Vec3> controls{a.transform().Position()};
    for (const engine::GameObject* control : a.Children()) controls.push_back(control->transform().Position());
    controls.push_back(b.transform().Position());
    return EvaluateBezier(controls, detail);
}

std::vector<engine::Vec3> BezierWaypointMaker::EvaluateBezier(const std::vector<engine::Vec3>& controls,
                                                              float detail) const {
    // A multiplier of 2 and a detail of 8 make 16 steps, so 17 samples.
    return EvaluateBezierSteps(controls, static_cast<float>(pathDetailMultiplier) * detail);
}

void BezierWaypointMaker::DrawPath(GizmoPainter& painter) const {
    WaypointMaker::DrawPath(painter);
    if (showControlPoints && m_waypoints.size() > 1) DrawControlPoints(painter);
}

void BezierWaypointMaker::DrawControlPoints(GizmoPainter& painter) const {
    painter.SetColor(m_controlPointColor);
    for (const auto& ref : m_waypoints) {
        const engine::GameObject* point = ref.Get();
        // The reference may no longer lead to an object; such a point is passed over.
        if (point == nullptr) continue;
        for (const engine::GameObject* control : point->Children()) {
            const engine::Vec3 at = control->transform().Position();
            painter.DrawWireCube(at, gizmoSize * (0.5f * GetHandleSize(at)));
        }
    }
}

}  // namespace bloomhold::PathMaker
