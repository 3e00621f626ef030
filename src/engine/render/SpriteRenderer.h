#pragma once
// Draws one sprite at its object's transform: colour (alpha included), flips, sorting, and
// how sprite masks affect it. Its bounds come from the sprite's size, pivot and
// pixels-per-unit, carried through the object's world position, rotation and scale; without
// a sprite the bounds are an empty box at the object's position.

#include <array>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Which sprite masks clip a renderer.
enum class MaskInteraction {
    None,                // masks do not affect it
    VisibleInsideMask,   // drawn only inside masks
    VisibleOutsideMask,  // drawn only outside masks
};

class SpriteRenderer : public Renderer {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // A flip mirrors the picture about the object's origin (its pivot).
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlipX(bool f) { flipX_ = f; }
    void SetFlipY(bool f) { flipY_ = f; }

    MaskInteraction GetMaskInteraction() const { return mask_; }
    void SetMaskInteraction(MaskInteraction m) { mask_ = m; }

    // The drawn rectangle in the object's local space (world units, pivot at (0, 0)), flips applied.
    Rect LocalRect() const;
    // Its four corners in world space: bottom-left, top-left, top-right, bottom-right (local).
    std::array<Vec3, 4> WorldCorners() const;
    Bounds WorldBounds() const override;

private:
    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    MaskInteraction mask_ = MaskInteraction::None;
};

}  // namespace engine
