#pragma once
// Small helpers for building UI templates in canvas units (reference 1080 x 1920, y up,
// positions relative to the parent's anchor point).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class AnimatorController;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace bloomhold::ui_parts {

// A child anchored at `anchor` (fractions of the parent), placed at `position`, sized `size`.
engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size);
// A child covering its parent.
engine::GameObject& FullNode(engine::GameObject& parent, std::string name);
// A picture that lets touches through (the HUD never takes the field's touches).
engine::Image& AddImage(engine::GameObject& object, engine::Color color);
engine::Text& AddText(engine::GameObject& object, std::string text, int fontSize);
// A bar from min to max with a fill child; not pressable.
engine::Slider& AddBar(engine::GameObject& object, float min, float max, engine::Color fill);
// The window animator of an asset path ("Animators\WindowPopup"); none when the data is missing.
void AddWindowAnimator(engine::GameObject& object, std::string_view controllerPath);

}  // namespace bloomhold::ui_parts
