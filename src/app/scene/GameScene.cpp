#include "app/scene/GameScene.h"

#include "debug/scene/DebugPanelScene.h"
#include "meta/scene/MetaScene.h"
#include "meta/scene/MetaWindows.h"

namespace bloomhold {

GameScene BuildGameScene(engine::Scene& scene) {
    GameScene game;
    RegisterMetaWindows();  // the meta-game screens in place of their stand-ins
    game.ui = BuildUiScene(scene);
    BattleSceneOptions options;
    options.coinTr = game.ui.coinTr;
    options.diamondTr = game.ui.diamondTr;
    game.battle = BuildBattleScene(scene, options);
    BuildMetaScene(scene);  // the quest manager
    game.debugPanel = BuildDebugPanel(scene);
    return game;
}

}  // namespace bloomhold
