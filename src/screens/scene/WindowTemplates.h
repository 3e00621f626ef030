#pragma once
// Builders of the window templates; each fills a template root with the window's children,
// its animator and its window component.

#include <memory>

#include "screens/fight/FightBattle.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

struct WindowSettings;

// `battle` null: the scene's game controller and enemy manager.
void BuildFightWindow(engine::GameObject& root, std::unique_ptr<IFightBattle> battle = nullptr);
void BuildLoadingWindow(engine::GameObject& root);
void BuildMainWindow(engine::GameObject& root);
void BuildPlaceholderWindow(engine::GameObject& root, const WindowSettings& settings);

}  // namespace bloomhold
