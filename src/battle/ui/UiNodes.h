#pragma once
// Small helpers for the battle's UI templates, in canvas units (reference 1080 x 1920, y up,
// positions relative to the parent's anchor point).

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold::battle_ui {

// A child anchored at `anchor` (fractions of the parent), placed at `position`, sized `size`.
engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size);
// A picture that lets touches through.
engine::Image& AddImage(engine::GameObject& object, engine::Color color);
engine::Text& AddText(engine::GameObject& object, std::string text, int fontSize);

}  // namespace bloomhold::battle_ui
