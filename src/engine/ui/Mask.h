#pragma once
// Clips the UI below it to its own rectangle: children are drawn only inside it and ray-casts
// outside it miss them (a scroll view's viewport). ShowMaskGraphic decides whether the mask's
// own image is drawn. A disabled mask clips nothing.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Mask final : public Component {
public:
    bool ShowMaskGraphic() const { return showGraphic_; }
    void SetShowMaskGraphic(bool on) { showGraphic_ = on; }

    // Whether every enabled mask above `object` (itself included) lets this world point through.
    static bool PassesAll(const GameObject& object, Vec2 worldPoint);

protected:
    void Awake() override;

private:
    bool showGraphic_ = true;
};

}  // namespace engine
