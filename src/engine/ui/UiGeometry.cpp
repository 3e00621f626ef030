/*
 * Each conversion builds on the one before: screen to world on the rectangle's plane, world to
 * local, then local against the edges. The camera argument must be the one showing the rectangle,
 * with null meaning that world x and y already are pixels.
 */
#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"

namespace engine {

Vec3 ScreenToWorldOnRect(const RectTransform& rect, Vec2 screen, const Camera* camera) {
    const Transform& t = rect.gameObject().transform();
    if (camera == nullptr) return {screen.x, screen.y, t.Position().z};
    const Transform& ct = camera->transform();
    const Vec3 forward = ct.Rotation().Rotate({0, 0, 1});
    // The depth is measured along the camera's forward axis, not as straight distance: from (0, 0,
    // -10) facing +z, a rectangle at (3, 0, 0) has depth 10.
    return camera->ScreenToWorldPoint({screen.x, screen.y, Dot(t.Position() - ct.Position(), forward)});
}

std::optional<Vec2> ScreenToRectLocal(const RectTransform& rect, Vec2 screen, const Camera* camera) {
    const Transform& t = rect.gameObject().transform();
    const Vec3 scale = t.LossyScale();
    // The inverse transform would divide by this scale.
    if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f) return std::nullopt;
    return t.InverseTransformPoint(ScreenToWorldOnRect(rect, screen, camera)).xy();
}

bool RectContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
    auto local = ScreenToRectLocal(rect, screen, camera);
    if (!local) return false;
    const Rect r = rect.LocalRect();
    return local->x >= r.x && local->y >= r.y && local->x <= r.x + r.width && local->y <= r.y + r.height;
}

Vec2 WorldToScreen(const Camera* camera, Vec3 world) {
    return camera == nullptr ? world.xy() : camera->WorldToScreenPoint(world).xy();
}

}  // namespace engine
