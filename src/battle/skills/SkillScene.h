#pragma once
// The skills' part of the battle scene, built in code (world units, see BattleLayout.h): the
// skill effects, the currency fly-ins (FlyInScene.h), the video boosts and the emotion bubbles
// (EmotionScene.h).
//
//   SkillManager             SkillManager
//     SpeedupEffect          shown while a speed-up runs (inactive); children Glow, Trail (the
//                            parts hidden on the tablet layout)
//     FillIntervalEffect     shown while the bean refill skill runs (inactive)
//     BossStopClock          the boss-stop display, animator "Start" -> "Idle" / "Ended" (inactive)
//   DamageFlower             DamageSkill, at the zombies' left edge; flames and bursts live below it
//     Figure                 SkeletonAnimation: "open", "attack" (event "attack"), "back" (inactive)
//     FlameStart             where the flame leaves the flower
//   SpawnMoneyManager, CoinHighlight, DiamondHighlight, StarHighlight   (FlyInScene.h)
//   WatchVideoAddCoinRateManager   the video boosts
//   EmotionManager           (EmotionScene.h)
//
// Templates registered: "Prefabs/Eff/FlowerFlame" (FlyAble), "Prefabs/Eff/FlowerBomb",
// "Prefabs/Eff/02Eff_zhadan" (the Blood missile, PercentageDamage) and "Prefabs/Eff/MissileHit";
// the bursts and hit effects remove themselves (OneShotEffect).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class DamageSkill;
class EmotionManager;
class SkillManager;
class SpawnMoneyManager;
class WatchVideoAddCoinRateManager;

struct SkillSceneLengths {
    static constexpr float kBossStopStart = 0.5f;
    static constexpr float kBossStopIdle = 1.0f;
    static constexpr float kBossStopEnded = 1.0f;
    static constexpr float kFlowerOpen = 0.4f;
    static constexpr float kFlowerAttack = 0.6f;
    static constexpr float kFlowerAttackEvent = 0.3f;
    static constexpr float kFlowerBack = 0.4f;
    static constexpr float kBurstSeconds = 0.6f;
};

// Registers (or replaces) the skill effect templates.
void RegisterSkillTemplates();

struct SkillSceneOptions {
    engine::Ref<engine::GameObject> coinCounter;  // where coin icons land
    // Where the counters' highlights sit.
    engine::Vec3 coinPoint{-3.4f, 8.8f, 0.0f};
    engine::Vec3 diamondPoint{0.0f, 8.8f, 0.0f};
    engine::Vec3 starPoint{3.4f, 8.8f, 0.0f};
    bool tabletLayout = false;
};

struct SkillScene {
    engine::Ref<SkillManager> skillManager;
    engine::Ref<DamageSkill> flower;
    engine::Ref<SpawnMoneyManager> spawnMoney;
    engine::Ref<WatchVideoAddCoinRateManager> videoBoosts;
    engine::Ref<EmotionManager> emotions;
};

// Builds the objects above under `battleRoot` (call while it is inactive, before the game
// controller, so every part is in place before the first creation callback).
SkillScene BuildSkillScene(engine::GameObject& battleRoot, const SkillSceneOptions& options = {});

}  // namespace bloomhold
