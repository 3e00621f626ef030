#pragma once
// Pieces of the popups on the game's main road (failed, pass, reward, rebirth, bestiary
// reminder), in canvas units like the other window templates: a full-screen backdrop that
// takes every touch the popup's buttons do not, a panel, and labelled push buttons whose
// object names are what a player (or the automatic player) looks for.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold::popup_parts {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// A full-screen picture under everything else of the window that swallows touches.
void AddBackdrop(engine::GameObject& root, engine::Color color);
// A centred panel of `size`.
engine::GameObject& AddPanel(engine::GameObject& root, engine::Vec2 size, engine::Color color);
// A popup's frame: `root` stretched over the screen with the popup animator, a backdrop of
// `backdrop` and a centred panel of `size` and `panel` colour, which it returns.
engine::GameObject& AddPopupFrame(engine::GameObject& root, engine::Color backdrop, engine::Vec2 size,
                                  engine::Color panel);
// A push button named `name` (its picture takes the touch) with a caption child "Label".
engine::Button& AddButton(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                          std::string caption);
// A text child named `name`.
engine::Text& AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       std::string text, int fontSize);

}  // namespace bloomhold::popup_parts
