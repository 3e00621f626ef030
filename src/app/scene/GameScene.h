#pragma once
// The whole game's scene: the UI half (window frame and every window) and the battle half
// (field, zombies' region, controller), joined so the currency fly-ins land on the main
// screen's counters. Build it once into a fresh engine's scene before the first frame; the
// game controller shows the loading screen on that frame and the game starts from there. The
// developer's debug panel is in it too, hidden.

#include "battle/scene/BattleScene.h"
#include "debug/panel/Cheat.h"
#include "screens/scene/UiScene.h"

namespace engine {
class Scene;
}

namespace bloomhold {

struct GameScene {
    UiScene ui;
    BattleScene battle;
    engine::Ref<Cheat> debugPanel;  // hidden from its first frame on
};

GameScene BuildGameScene(engine::Scene& scene);

}  // namespace bloomhold
