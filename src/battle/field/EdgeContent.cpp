/*
 * Turns the world positions of the child objects into a corner list and a bounding box.
 */
#include "battle/field/EdgeContent.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace bloomhold {

void EdgeContent::CalculateEdge(const EdgeLayout& layout) {
    const std::vector<engine::GameObject*> corners = gameObject().Children();
    edgePositions_.assign(corners.size(), engine::Vec2{});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const engine::Vec2 p = corners[i]->transform().Position().xy();
        edgePositions_[i] = p;
        minEdgeX_ = std::min(minEdgeX_, p.x);
        maxEdgeX_ = std::max(maxEdgeX_, p.x);
        minEdgeY_ = std::min(minEdgeY_, p.y);
        maxEdgeY_ = std::max(maxEdgeY_, p.y);
    }
    // On a tablet with aspect 0.75 the factor is 0.6, so a corner at x = 10 gives a bound of 6.
    // The y bounds keep their full reach.
    const float narrow = layout.tablet ? 0.8f * layout.deviceAspect : 0.8f;
    minEdgeX_ *= narrow;
    maxEdgeX_ *= narrow;
}

}  // namespace bloomhold
