#pragma once
// EdgeContent: the outline of the playing field on which beans, coins and other drops lie.
// Its child objects mark the field's corners in order. CalculateEdge (called once by the
// loading screen when the scene is ready) reads their world positions and derives the
// bounds the drop manager keeps drops inside. The bounds start from their current values
// (0 at first), so they always hold the origin: the field is laid out around x = 0. The x
// bounds are then narrowed to 0.8 of their reach (on the tablet layout, 0.8 x the device
// aspect); a second call narrows them once more. The single instance of its type.

#include <vector>

#include "engine/core/Math.h"
#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

// How the screen is laid out; the phone layout unless the screen controller marks a tablet.
struct EdgeLayout {
    bool tablet = false;
    float deviceAspect = 1.0f;  // CanvasHandle.device_aspect, read on the tablet layout only
};

class EdgeContent : public SingletonComponent<EdgeContent> {
public:
    void CalculateEdge() { CalculateEdge(EdgeLayout{}); }
    void CalculateEdge(const EdgeLayout& layout);

    const std::vector<engine::Vec2>& EdgePositions() const { return edgePositions_; }
    float MinEdgeX() const { return minEdgeX_; }
    float MaxEdgeX() const { return maxEdgeX_; }
    float MinEdgeY() const { return minEdgeY_; }
    float MaxEdgeY() const { return maxEdgeY_; }

private:
    std::vector<engine::Vec2> edgePositions_;
    float minEdgeX_ = 0.0f;
    float maxEdgeX_ = 0.0f;
    float minEdgeY_ = 0.0f;
    float maxEdgeY_ = 0.0f;
};

}  // namespace bloomhold
