#pragma once
// How the desktop backend draws something that has no picture: a shape and a colour per kind
// of thing, so a player tells beans, zombies, the hero, coins, boxes and buttons apart at a
// glance. The kind comes from the names the scene gives: the sprite's name and the object's
// name and tag first, then the names of its ancestors (nearest first), so a zombie's "Figure"
// below "Enemy01" is a zombie. The field's background is recognised by its own names only,
// or everything standing on the field would turn into field.

#include <string_view>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

namespace engine::sdl {

enum class PlaceholderKind { Field, Zombie, Hero, Bean, Coin, Box, Pet, Button, Shadow, Effect, Other };
enum class PlaceholderShape { Rect, RoundedRect, Ellipse, Circle, Diamond, CrossedRect };

struct PlaceholderStyle {
    PlaceholderShape shape = PlaceholderShape::Rect;
    Color fill;        // multiplied by the renderer's own colour and alpha
    Color outline;     // a thin edge; alpha 0 for none
    bool label = true;  // the sprite's name written small on it
};

// The kind named by one name or tag (case does not matter), or Other. `ownName` allows the
// kinds only an object's own names may give (the field).
PlaceholderKind KindOfName(std::string_view name, bool ownName);
// The kind of what `object` draws with a sprite called `spriteName` (may be empty).
PlaceholderKind KindOf(const GameObject& object, std::string_view spriteName);
// The look of a kind.
const PlaceholderStyle& StyleOf(PlaceholderKind kind);
const char* ToString(PlaceholderKind kind);

}  // namespace engine::sdl
