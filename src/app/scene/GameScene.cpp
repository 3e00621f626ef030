#include "app/scene/GameScene.h"

namespace bloomhold {

GameScene BuildGameScene(engine::Scene& scene) {
    GameScene game;
    game.ui = BuildUiScene(scene);
    BattleSceneOptions options;
    options.coinTr = game.ui.coinTr;
    options.diamondTr = game.ui.diamondTr;
    game.battle = BuildBattleScene(scene, options);
    return game;
}

}  // namespace bloomhold
