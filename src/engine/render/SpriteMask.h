#pragma once
// A sprite mask: the area of its sprite (at its transform) inside which renderers marked
// VisibleInsideMask are drawn and outside which VisibleOutsideMask ones are drawn. With a
// custom range it affects only renderers whose sorting falls in (back, front]; without one,
// every renderer with a mask interaction. Switched off (disabled or inactive) it masks nothing.

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Renderer {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    bool IsCustomRangeActive() const { return customRange_; }
    void SetCustomRangeActive(bool on) { customRange_ = on; }
    int FrontSortingOrder() const { return frontOrder_; }
    int BackSortingOrder() const { return backOrder_; }
    void SetFrontSortingOrder(int order) { frontOrder_ = order; }
    void SetBackSortingOrder(int order) { backOrder_ = order; }
    const std::string& FrontSortingLayerName() const { return frontLayer_; }
    const std::string& BackSortingLayerName() const { return backLayer_; }
    void SetFrontSortingLayerName(std::string name) { frontLayer_ = std::move(name); }
    void SetBackSortingLayerName(std::string name) { backLayer_ = std::move(name); }

    // Whether this mask, as it stands, clips `renderer` (its interaction is not None and its
    // sorting lies in the range).
    bool Affects(const Renderer& renderer) const;
    // Whether a world point lies inside the mask's area (z ignored).
    bool ContainsWorldPoint(Vec2 world) const;

    Bounds WorldBounds() const override;

private:
    SpritePtr sprite_;
    bool customRange_ = false;
    int frontOrder_ = 0;
    int backOrder_ = 0;
    std::string frontLayer_ = "Default";
    std::string backLayer_ = "Default";
};

}  // namespace engine
