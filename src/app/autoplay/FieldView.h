#pragma once
// What the automatic player sees of the fight field, read from the scene the way a player's
// eyes read the screen: where the beans and coins lie, and whether a tap at a screen point
// would land on the field's touch surface (and not on a button or a popup over it).

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace bloomhold {

class FieldView {
public:
    explicit FieldView(engine::Engine& engine) : engine_(&engine) {}

    // The screen point of the lowest untouched bean lying on the field, else of the first
    // untouched coin; nothing when neither is there.
    std::optional<engine::Vec2> DropToTap() const;
    // A tap at `screen` would reach the field's touch surface first.
    bool TapLandsOnField(engine::Vec2 screen) const;
    // The screen point over a field point (world units), through the field's camera.
    engine::Vec2 ScreenPoint(engine::Vec3 field) const;

private:
    engine::Engine* engine_;
};

}  // namespace bloomhold
