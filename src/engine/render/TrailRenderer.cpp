/*
 * Keeps a time-ordered list of world positions, expiring old ones and adding the newest in
 * LateUpdate, and builds the bounds from them.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const double now = engine::Time::GameTime();
    // Comes before the emitting check so that a trail which stopped emitting still fades out.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time_; });
    if (!emitting_) return;
    const Vec3 at = transform().Position();
    // An object at rest adds no duplicates.
    if (points_.empty() || !Near(points_.back().position, at, 1e-6f)) points_.push_back({at, now});
}

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> out;
    out.reserve(points_.size());
    for (const auto& p : points_) out.push_back(p.position);
    return out;
}

Bounds TrailRenderer::WorldBounds() const {
    if (points_.empty()) return Renderer::WorldBounds();
    Bounds b{points_.front().position, {}};
    for (const auto& p : points_) b.Encapsulate(p.position);
    return b;
}

}  // namespace engine
