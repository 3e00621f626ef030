/*
 * Turns the sprite's rectangle into a flipped local one, then into world corners, and those into
 * the bounds.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    Rect r = sprite_->LocalRect();
    // Mirrors about x = 0: a rectangle spanning -1 to 2 gets x = -2 and spans -2 to 1.
    if (flipX_) r.x = -(r.x + r.width);
    if (flipY_) r.y = -(r.y + r.height);
    return r;
}

std::array<Vec3, 4> SpriteRenderer::WorldCorners() const {
    Rect r = LocalRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite_) return Renderer::WorldBounds();
    auto corners = WorldCorners();
    Bounds b = Bounds::FromMinMax(corners[0], corners[2]);
    b.Encapsulate(corners[1]);
    b.Encapsulate(corners[3]);
    return b;
}

}  // namespace engine
