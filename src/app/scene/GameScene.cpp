#include "app/scene/GameScene.h"

#include "app/scene/GamePlaceholders.h"
#include "battle/touch/FightTouch.h"
#include "screens/guide/GuideManager.h"
#include "debug/scene/DebugPanelScene.h"
#include "meta/scene/MetaScene.h"
#include "meta/scene/MetaWindows.h"

namespace bloomhold {

GameScene BuildGameScene(engine::Scene& scene) {
    GameScene game;
    InstallGamePlaceholders(scene.engine());  // how the drawing shows things without a picture
    RegisterMetaWindows();  // the meta-game screens in place of their stand-ins
    game.ui = BuildUiScene(scene);
    BattleSceneOptions options;
    options.coinTr = game.ui.coinTr;
    options.diamondTr = game.ui.diamondTr;
    game.battle = BuildBattleScene(scene, options);
    // A guide step beginning lets go of the fight touch's press.
    if (GuideManager* guide = game.ui.guide.Get()) guide->Refs().fightTouch = game.battle.hero.fightTouch;
    BuildMetaScene(scene);  // the quest manager
    game.debugPanel = BuildDebugPanel(scene);
    return game;
}

}  // namespace bloomhold
