#pragma once
// How the game's things look where no picture is drawn for them: one shape and colour per kind
// of thing, so a player tells beans, zombies, the hero, coins, boxes and buttons apart at a
// glance, and which frame art plain buttons and panels take. The kind comes from the names the
// scene gives: a Button on the object or its parent, else the object's name and tag, then the
// names of its two nearest ancestors, then the sprite's name; so a zombie's "Figure" below
// "Enemy01" is a zombie. The field's background is recognised by its own names only, or
// everything standing on the field would turn into field.

#include <string_view>

#include "engine/render/PlaceholderGuide.h"

namespace engine {
class Engine;
}

namespace bloomhold {

enum class PlaceholderKind { Field, Zombie, Hero, Bean, Coin, Box, Pet, Button, Shadow, Effect, Other };

// The kind named by one name or tag (case does not matter), or Other. `ownName` allows the
// kinds only an object's own names may give (the field).
PlaceholderKind KindOfName(std::string_view name, bool ownName);
// The kind of what `object` draws with a sprite called `spriteName` (may be empty).
PlaceholderKind KindOf(const engine::GameObject& object, std::string_view spriteName);
// The look of a kind.
const engine::PlaceholderLook& LookOfKind(PlaceholderKind kind);
const char* ToString(PlaceholderKind kind);

// The game's answers to the drawing backend.
class GamePlaceholders final : public engine::PlaceholderGuide {
public:
    // The look of the object's kind.
    engine::PlaceholderLook LookOf(const engine::GameObject& object, std::string_view spriteName) const override;
    // "ui_close" for the close button, "ui_button" for other buttons, "ui_panel" for panels,
    // frames and boards; empty for anything else.
    std::string_view FrameArtOf(const engine::Image& image) const override;
};

// Installs the game's guide into `engine` once (the scene builder calls it).
void InstallGamePlaceholders(engine::Engine& engine);

}  // namespace bloomhold
