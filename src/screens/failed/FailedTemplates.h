#pragma once
// Builders of the failed and pass screens' templates: the window component with its named
// buttons ("BtnRestart", "BtnReloadMission", "BtnAddBossTime") and texts.

#include <memory>

#include "screens/failed/FailedRoad.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

// `road` null: the scene's game controller.
void BuildFightFailedWindow(engine::GameObject& root, std::unique_ptr<IFailedRoad> road = nullptr);
void BuildPassWindow(engine::GameObject& root);

}  // namespace bloomhold
