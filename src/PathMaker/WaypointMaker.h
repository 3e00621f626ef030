#pragma once
// WaypointMaker: an authored path piece, an ordered list of point objects (usually its children)
// sampled into a polyline, segment by segment, by the kind of maker (straight lines or Bézier
// curves). Segment ends are repeated at the joints and the last point is added once more at the
// end. Fields are authoring settings, set where the maker is built.
// A maker registers itself with WaypointRegistry under its object's name when it is created,
// unless it sits below a PathGroup (the group speaks for it), and leaves when destroyed.
// Point indices out of range throw std::out_of_range; a point object that was destroyed makes
// sampling throw std::runtime_error naming the maker.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
}

namespace bloomhold::PathMaker {

class GizmoPainter;

inline constexpr const char* kNotEnoughWaypoints = "Not enough waypoints placed - minimum is 2. Cancelling.";

class WaypointMaker : public CachedComponent {
public:
    std::vector<engine::Ref<engine::GameObject>> m_waypoints;
    engine::Ref<engine::GameObject> targetPoint;  // kept for the author, no effect on the drawing
    bool m_drawSmoothLines = false;
    bool m_drawDirection = false;  // kept for the author
    engine::Color m_endPointColor{1.0f, 0.0f, 1.0f, 0.5f};
    engine::Color m_pointColor{0.0f, 1.0f, 0.0f, 0.5f};
    engine::Color color3{108.0f / 255.0f, 151.0f / 255.0f, 1.0f, 1.0f};  // kept for the author
    engine::Color m_lineColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 0.5f};
    engine::Vec3 gizmoSize{0.7f, 0.7f, 0.7f};
    float gizmoRadius = 0.2f;
    std::string customPointName = "Waypoint ";
    int pathDetailMultiplier = 1;
    float pathDetail = 1.0f;
    bool customDetail = false;
    std::vector<float> segmentDetail;
    engine::Ref<engine::GameObject> replaceObject;  // kept for the author

    // Two fresh points, the first at index 0 and the second after it.
    void Init();
    // Takes every child of `parent` (of the maker itself when null), in order, as the points.
    void Create(engine::GameObject* parent);
    // Takes `points` as the points; with `reparent` they move below the maker first (keeping
    // their world places). Fewer than two: the warning kNotEnoughWaypoints and nothing changes.
    void Create(const std::vector<engine::GameObject*>& points, bool reparent);

    // The sampled polyline in world positions.
    std::vector<engine::Vec3> GetWaypointPositions() const;
    // Names point k "<customPointName>k" (custom) or "Waypoint k".
    void RenameWaypoints(bool custom);
    engine::GameObject* GetWaypoint(int i) const;
    void SetWaypoint(int i, engine::GameObject* point);
    // Takes point i out of the list (its object stays) and gives it back.
    engine::GameObject* RemoveWaypoint(int i);
    int GetWaypointCount() const { return static_cast<int>(m_waypoints.size()); }
    float GetHandleSize(engine::Vec3 point) const;

    // A new point object after point i (i = -1: at the front), placed at the world origin.
    virtual engine::GameObject& AddWaypointAtIndex(int i) = 0;
    // The samples of the segment from a to b at `detail` steps (times pathDetailMultiplier).
    virtual std::vector<engine::Vec3> GetSegmentPoints(const engine::GameObject& a, const engine::GameObject& b,
                                                       float detail) const = 0;

    // Spheres at the samples (bigger at both ends) and lines through them; nothing with fewer
    // than two points.
    virtual void DrawPath(GizmoPainter& painter) const;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Inserts a new point object "Waypoint <i + 1>" below the maker at list and sibling place i + 1.
    engine::GameObject& InsertNewPoint(int i);
    engine::GameObject& PointAt(std::size_t i) const;
    std::string Describe() const;

private:
    bool registered_ = false;
};

}  // namespace bloomhold::PathMaker
