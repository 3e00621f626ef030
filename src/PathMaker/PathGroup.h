#pragma once
// PathGroup: several path pieces chained into one path, in the order of the makers below it; a
// maker whose object name ends with "_invert" is run backwards. Its child "targetPoint" marks
// the point a mover maps onto its target. Before its first frame it gathers its pieces and
// registers under its object's name (a taken name throws std::invalid_argument, logged by the
// engine); it leaves the registry when destroyed.

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
}

namespace bloomhold::PathMaker {

class GizmoPainter;
class WaypointMaker;

struct WaypointRef {
    engine::Ref<WaypointMaker> maker;
    bool inverted = false;
};

class PathGroup : public CachedComponent {
public:
    std::vector<WaypointRef> waypointUnits;
    engine::Ref<engine::GameObject> targetPoint;

    // Smooth lines through the joints between consecutive pieces.
    void DrawGroup(GizmoPainter& painter) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace bloomhold::PathMaker
