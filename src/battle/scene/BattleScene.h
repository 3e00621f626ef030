#pragma once
// The battle half of the scene, built in code (layout in BattleLayout.h):
//
//   Battle
//     Main Camera            the field's camera (tagged MainCamera)
//     EnemyCamera            the zombies' region, drawn into the top of the screen
//     Field
//       Background           the background renderer (BGInfo sprites)
//       GardenDestroy        the destroyed garden shown after a lost boss fight (inactive)
//       EdgeContent          the field's corners in order (lower left, lower right, upper
//                            right, upper left)
//       Temp                 default parent of spawned copies
//       CoinTarget, DiamondTarget   the counters' points, unless the UI half hands its own
//       RebornOverlay, DyingOverlay, BgCurtain   overlays with their animators (inactive)
//     EnemyManager           zombie copies live below it
//     EnemyBorders           Left, Right, Up, Down (tag "EnemyBorder"), each with target points
//     GameController         with the RebirthRecorder (records/RebirthRecorder.h)
//     Gun, Magazine, DropableManager, FightTouchCanvas, GuideClick   (HeroScene.h)
//     PetManager, ScreenBorders                                      (PetScene.h)
//     SkillManager, DamageFlower, SpawnMoneyManager, the counters' highlights,
//     WatchVideoAddCoinRateManager, EmotionManager                   (skills/SkillScene.h)
//
// Every zombie template of the loaded tables and their death effects are registered first; once
// every part stands, each caller is given the parts it calls (BattleCalls.h).
// The tree is built inactive and switched on at the end, so every part is in place before
// the first creation callback.

#include "battle/scene/HeroScene.h"
#include "battle/scene/PetScene.h"
#include "battle/skills/SkillScene.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold {

class DamageTxtManager;
class EdgeContent;
class EnemyManager;
class GameController;

struct BattleSceneOptions {
    // The UI's coin and diamond counters; empty: the layout's points on the field.
    engine::Ref<engine::GameObject> coinTr;
    engine::Ref<engine::GameObject> diamondTr;
};

struct BattleScene {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> enemyCamera;
    engine::Ref<GameController> controller;
    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<EdgeContent> edges;
    engine::Ref<engine::GameObject> borders;
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::GameObject> gardenDestroy;
    HeroScene hero;  // the hero, the magazine, the drops and the touch surface
    PetScene pets;   // the pet slots and the screen borders of pet bullets
    SkillScene skills;  // skill effects, the flower, fly-ins, video boosts, emotion bubbles
    engine::Ref<DamageTxtManager> damageNumbers;
};

// Clip lengths of the overlays, in seconds (they time the rebirth, dying and curtain steps).
struct BattleClipLengths {
    static constexpr float kRebornShow = 1.2f;
    static constexpr float kRebornHide = 0.8f;
    static constexpr float kPlayerDying = 1.5f;
    static constexpr float kBgBlackIn = 0.5f;
    static constexpr float kBgBlackOut = 0.5f;
};

BattleScene BuildBattleScene(engine::Scene& scene, const BattleSceneOptions& options = {});

}  // namespace bloomhold
