/*
 * Decides which sprite renderers a mask clips, and works out the mask's area in local and world
 * space from its sprite's rectangle.
 */
#include "engine/render/SpriteMask.h"

#include <utility>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool SpriteMask::Affects(const Renderer& renderer) const {
    if (!IsVisible() || !renderer.IsVisible()) return false;
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    if (sprite == nullptr || sprite->GetMaskInteraction() == MaskInteraction::None) return false;
    if (!customRange_) return true;
    const std::pair<int, int> at{renderer.SortingLayerValue(), renderer.SortingOrder()};
    const std::pair<int, int> back{SortingLayers::ValueOf(backLayer_), backOrder_};
    const std::pair<int, int> front{SortingLayers::ValueOf(frontLayer_), frontOrder_};
    // Pairs compare layer value first, then order. With one layer on both ends, back order 0 and
    // front order 5, order 0 is out and 5 is in; equal ends match nothing.
    return back < at && at <= front;
}

bool SpriteMask::ContainsWorldPoint(Vec2 world) const {
    if (!sprite_ || !IsVisible()) return false;
    const Transform& t = transform();
    // The 2D point borrows the mask's own z, so depth plays no part in the test.
    Vec3 local = t.InverseTransformPoint({world.x, world.y, t.Position().z});
    Rect r = sprite_->LocalRect();
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

Bounds SpriteMask::WorldBounds() const {
    if (!sprite_) return Renderer::WorldBounds();
    Rect r = sprite_->LocalRect();
    const Transform& t = transform();
    Bounds b = Bounds::FromMinMax(t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x + r.width, r.y + r.height, 0}));
    // Under rotation two opposite corners do not span the whole rectangle, so the other two are
    // added.
    b.Encapsulate(t.TransformPoint({r.x, r.y + r.height, 0}));
    b.Encapsulate(t.TransformPoint({r.x + r.width, r.y, 0}));
    return b;
}

}  // namespace engine
