#pragma once
// Base of every drawn UI element (Image, Text): a colour, whether ray-casts hit it, and its
// own material values. It lives on an object with a RectTransform (added on creation when
// missing) below a Canvas; it is drawn and hit while enabled and active in the hierarchy.
// Ray-casts hit its whole rectangle, whatever its alpha. It is known to the event system from
// its creation (Awake) to its teardown (OnDestroy), and ray-cast while active-and-enabled
// (OnEnable to OnDisable): a class deriving from a graphic that overrides those hooks calls
// the base ones.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    MaterialProperties& Material() { return material_; }
    const MaterialProperties& Material() const { return material_; }

    // The object's RectTransform (created when missing).
    RectTransform& Rect() const;
    // The nearest canvas at or above this element, or nullptr.
    Canvas* GetCanvas() const;

    // The alpha it is drawn with: its own times every canvas group's above.
    float EffectiveAlpha() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class EventSystem;
    std::uint64_t eventOrder_ = 0;  // when the event system first knew it (ray-cast tie-break)
    mutable Canvas::NearestCache canvasCache_;
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    MaterialProperties material_;
};

}  // namespace engine
