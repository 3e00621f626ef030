/*
 * Keeps an ordered list of point objects and turns it into one polyline. GetWaypointPositions
 * walks neighbouring pairs, picks a detail for each and leaves the shape between them to the
 * virtual GetSegmentPoints; DrawPath paints that result. The list's references can go dead, so
 * sampling goes through PointAt, which throws for them, while renaming skips them. Inserting and
 * removing both renumber the names, which keeps a point's name in step with its index.
 */
#include "PathMaker/WaypointMaker.h"

#include <stdexcept>

#include "PathMaker/GizmoPainter.h"
#include "PathMaker/PathGroup.h"
#include "PathMaker/WaypointRegistry.h"
#include "engine/core/GameObject.h"
#include "foundation/log/Dbg.h"

namespace bloomhold::PathMaker {

void WaypointMaker::Awake() {
    const engine::GameObject* parent = gameObject().Parent();
    // The search starts at the parent, so a PathGroup on the maker's own object does not keep it
    // from registering.
    if (parent != nullptr && parent->GetComponentInParent<PathGroup>() != nullptr) return;  // the group speaks for it
    WaypointRegistry::AddMaker(*this);
    registered_ = true;
}

void WaypointMaker::OnDestroy() {
    if (registered_) WaypointRegistry::RemoveMaker(*this);
}

std::string WaypointMaker::Describe() const { return "path maker '" + gameObject().Name() + "'"; }

engine::GameObject& WaypointMaker::PointAt(std::size_t i) const {
    if (i >= m_waypoints.size())
        throw std::out_of_range(Describe() + ": no waypoint " + std::to_string(i) + " (it has " +
                                std::to_string(m_waypoints.size()) + ")");
    engine::GameObject* point = m_waypoints[i].Get();
    if (point == nullptr) throw std::runtime_error(Describe() + ": waypoint " + std::to_string(i) + " no longer exists");
    return *point;
}

void WaypointMaker::Init() {
    // Inserting after -1 gives index 0 and inserting after 0 gives index 1, so points already in
    // the list end up behind these two.
    AddWaypointAtIndex(-1);
    AddWaypointAtIndex(0);
}

void WaypointMaker::Create(engine::GameObject* parent) {
    engine::GameObject& holder = parent != nullptr ? *parent : gameObject();
    Create(holder.Children(), false);
}

void WaypointMaker::Create(const std::vector<engine::GameObject*>& points, bool reparent) {
    // Checked before any point is moved, so a refused list leaves both the parents and the old
    // points alone.
    if (points.size() < 2) {
        Dbg::LogWarning(kNotEnoughWaypoints);
        return;
    }
    if (reparent)
        for (engine::GameObject* point : points) point->SetParent(&gameObject(), engine::Reparent::KeepWorld);
    m_waypoints.assign(points.begin(), points.end());
}

std::vector<engine::Vec3> WaypointMaker::GetWaypointPositions() const {
    std::vector<engine::Vec3> samples;
    if (m_waypoints.empty()) return samples;
    for (std::size_t i = 0; i + 1 < m_waypoints.size(); ++i) {
        // n points have n - 1 segments, so customDetail needs at least n - 1 entries; a surplus is
        // ignored.
        if (customDetail && i >= segmentDetail.size())
            throw std::out_of_range(Describe() + ": no detail for segment " + std::to_string(i));
        const float detail = customDetail ? segmentDetail[i] : pathDetail;
        const std::vector<engine::Vec3> segment = GetSegmentPoints(PointAt(i), PointAt(i + 1), detail);
        samples.insert(samples.end(), segment.begin(), segment.end());
    }
    // With a detail of 0 a segment yields only its start, so this point closes the line. Three
    // points A, B, C on straight segments of one step give A B, B C and then C: five samples.
    samples.push_back(PointAt(m_waypoints.size() - 1).transform().Position());
    return samples;
}

void WaypointMaker::RenameWaypoints(bool custom) {
    const std::string prefix = custom ? customPointName : "Waypoint ";
    // A dead point still uses up its number, so the names behind it go on matching their index.
    for (std::size_t k = 0; k < m_waypoints.size(); ++k)
        if (engine::GameObject* point = m_waypoints[k].Get()) point->SetName(prefix + std::to_string(k));
}

engine::GameObject* WaypointMaker::GetWaypoint(int i) const {
    if (i < 0) throw std::out_of_range(Describe() + ": no waypoint " + std::to_string(i));
    // Called for its checks alone: it throws past the end of the list and for a destroyed point,
    // so the returned pointer is not null.
    PointAt(static_cast<std::size_t>(i));
    return m_waypoints[static_cast<std::size_t>(i)].Get();
}

void WaypointMaker::SetWaypoint(int i, engine::GameObject* point) {
    if (i < 0 || static_cast<std::size_t>(i) >= m_waypoints.size())
        throw std::out_of_range(Describe() + ": no waypoint " + std::to_string(i));
    m_waypoints[static_cast<std::size_t>(i)] = point;
}

engine::GameObject* WaypointMaker::RemoveWaypoint(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= m_waypoints.size())
        throw std::out_of_range(Describe() + ": no waypoint " + std::to_string(i));
    const auto index = static_cast<std::size_t>(i);
    // Segment i starts at point i, so its detail leaves with it and the later entries move down
    // together with their points.
    if (customDetail && index < segmentDetail.size()) segmentDetail.erase(segmentDetail.begin() + i);
    // Read before the erase drops the entry; it is null when the object was already destroyed.
    engine::GameObject* removed = m_waypoints[index].Get();
    m_waypoints.erase(m_waypoints.begin() + i);
    RenameWaypoints(false);
    return removed;
}

float WaypointMaker::GetHandleSize(engine::Vec3 point) const {
    (void)point;
    return 1.0f;
}

engine::GameObject& WaypointMaker::InsertNewPoint(int i) {
    const int at = i + 1;
    // An index equal to the size is allowed and appends: with 3 points, i = 2 gives place 3.
    if (at < 0 || static_cast<std::size_t>(at) > m_waypoints.size())
        throw std::out_of_range(Describe() + ": cannot add a waypoint after " + std::to_string(i));
    engine::GameObject& point = engine::CreateObject("Waypoint " + std::to_string(at), &gameObject());
    point.transform().SetPosition({});
    point.SetSiblingIndex(static_cast<std::size_t>(at));
    m_waypoints.insert(m_waypoints.begin() + at, engine::Ref<engine::GameObject>(point));
    RenameWaypoints(false);
    return point;
}

void WaypointMaker::DrawPath(GizmoPainter& painter) const {
    if (m_waypoints.size() <= 1) return;
    const std::vector<engine::Vec3> samples = GetWaypointPositions();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool end = i == 0 || i + 1 == samples.size();
        painter.SetColor(end ? m_endPointColor : m_pointColor);
        // With the default gizmoRadius of 0.2 and a handle size of 1, inner samples get 0.2 and
        // the two ends 0.6.
        const float radius = gizmoRadius * GetHandleSize(samples[i]);
        painter.DrawSphere(samples[i], end ? radius * 3.0f : radius);
    }
    painter.SetColor(m_lineColor);
    if (m_drawSmoothLines && samples.size() > 1) WaypointRegistry::DrawSmoothPolyline(samples, painter);
    else WaypointRegistry::DrawPolyline(samples, painter);
}

}  // namespace bloomhold::PathMaker
