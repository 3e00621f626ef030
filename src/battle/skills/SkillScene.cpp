/*
 * Builds the skill objects of the battle in code and wires them together. Templates are registered
 * first, then the display objects are created and collected in the refs structs, and each struct
 * is moved into its component once it is filled. After that move a ref can only be changed through
 * the component. The fly-ins and the emotions come from builders of their own, and the returned
 * struct only points at objects that live in the scene.
 */
#include "battle/skills/SkillScene.h"

#include <memory>
#include <string>

#include "battle/boosts/WatchVideoAddCoinRateManager.h"
#include "battle/emotions/EmotionScene.h"
#include "battle/fly/FlyInScene.h"
#include "battle/paths/FlyAble.h"
#include "battle/skills/DamageSkill.h"
#include "battle/skills/OneShotEffect.h"
#include "battle/skills/PercentageDamage.h"
#include "battle/skills/SkillManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace bloomhold {

namespace {

constexpr std::string_view kFlame = "Prefabs/Eff/FlowerFlame";
constexpr std::string_view kBomb = "Prefabs/Eff/FlowerBomb";
constexpr std::string_view kMissileHit = "Prefabs/Eff/MissileHit";
// Base of the sorting orders; the others are offsets from it: speed-up glow 290, trail 291, flower
// 299, flame and missile 300, their bursts 301, clock 310. A higher order is drawn on top, so
// changing an offset can hide one effect behind another.
constexpr int kEffectOrder = 300;

// The flower sits at the zombies' left edge, in their region.
constexpr engine::Vec3 kFlowerPosition{28.8f, 2.2f, 0.0f};
// Relative to the flower. With the flower at (28.8, 2.2) the flame starts at (29.1, 3.4) in the
// space of the flower's parent.
constexpr engine::Vec3 kFlameStart{0.3f, 1.2f, 0.0f};
constexpr engine::Vec3 kBossStopClock{0.0f, 6.5f, 0.0f};

// Makes a new sprite on each call, so changing one object's sprite does not affect another's.
engine::SpritePtr PlainSprite(std::string name, engine::Vec2 size) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->size = size;
    return sprite;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string name, engine::Vec2 size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(PlainSprite(std::move(name), size));
    renderer.SetSortingOrder(order);
    return renderer;
}

// The position is local, so the child follows its parent. The scene creates the object, and the
// caller gets a reference to it.
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec3 position = {}) {
    engine::GameObject& child = parent.scene().CreateObject(std::move(name), &parent);
    child.transform().SetLocalPosition(position);
    return child;
}

// Both triggers work from any state, because a short boss stop sends "ended" without "idle" before
// it. The trigger names have to match the strings that SkillManager passes to SetTrigger.
std::shared_ptr<const engine::AnimatorController> BossStopController() {
    return engine::AnimatorControllerBuilder("BossStopClock")
        .Clip("BossStopStart", SkillSceneLengths::kBossStopStart)
        .Clip("BossStopIdle", SkillSceneLengths::kBossStopIdle, true)
        .Clip("BossStopEnded", SkillSceneLengths::kBossStopEnded)
        .Trigger("idle")
        .Trigger("ended")
        .State("Start", "BossStopStart")
        .State("Idle", "BossStopIdle")
        .State("Ended", "BossStopEnded")
        .OnTrigger(engine::kAnyState, "Idle", "idle")
        .OnTrigger(engine::kAnyState, "Ended", "ended")
        .Build();
}

// The "attack" event lies 0.3 seconds into a clip of 0.6. If the clip is shortened, the event time
// has to stay inside it.
std::shared_ptr<const engine::SkeletonData> FlowerData() {
    return engine::SkeletonDataBuilder("DamageFlower")
        .Animation("open", SkillSceneLengths::kFlowerOpen)
        .Animation("attack", SkillSceneLengths::kFlowerAttack, {{SkillSceneLengths::kFlowerAttackEvent, "attack"}})
        .Animation("back", SkillSceneLengths::kFlowerBack)
        .Build();
}

}  // namespace

// Each lambda fills the root of a new instance and captures nothing, so the templates do not
// depend on the scene during whose building they were registered.
void RegisterSkillTemplates() {
    engine::Templates::Register(kFlame, [](engine::GameObject& root) {
        AddSprite(root, "FlowerFlame", {60.0f, 60.0f}, kEffectOrder);
        root.AddComponent<FlyAble>();
    });
    engine::Templates::Register(kBomb, [](engine::GameObject& root) {
        AddSprite(root, "FlowerBomb", {160.0f, 160.0f}, kEffectOrder + 1);
        root.AddComponent<OneShotEffect>(SkillSceneLengths::kBurstSeconds);
    });
    engine::Templates::Register(SkillManager::kBloodMissile, [](engine::GameObject& root) {
        AddSprite(root, "BloodMissile", {80.0f, 40.0f}, kEffectOrder);
        // Only the name of the hit effect is handed over, so its template can be registered after
        // this one.
        root.AddComponent<PercentageDamage>(std::string(kMissileHit));
    });
    engine::Templates::Register(kMissileHit, [](engine::GameObject& root) {
        AddSprite(root, "MissileHit", {240.0f, 240.0f}, kEffectOrder + 1);
        root.AddComponent<OneShotEffect>(SkillSceneLengths::kBurstSeconds);
    });
}

SkillScene BuildSkillScene(engine::GameObject& parent, const SkillSceneOptions& options) {
    RegisterSkillTemplates();
    SkillManagerRefs refs;
    engine::GameObject& managerObject = Child(parent, "SkillManager");

    engine::GameObject& speedup = Child(managerObject, "SpeedupEffect");
    AddSprite(Child(speedup, "Glow"), "SpeedupGlow", {1080.0f, 1920.0f}, kEffectOrder - 10);
    AddSprite(Child(speedup, "Trail"), "SpeedupTrail", {1080.0f, 400.0f}, kEffectOrder - 9);
    // Collects the children that exist at this point. A part added after the loop would stay
    // visible on the tablet layout.
    for (engine::GameObject* part : speedup.Children()) refs.speedupEffectChild.emplace_back(part);
    speedup.SetActive(false);
    refs.speedupEffect = &speedup;

    engine::GameObject& fill = Child(managerObject, "FillIntervalEffect", {0.0f, -8.0f, 0.0f});
    AddSprite(fill, "FillIntervalEffect", {1080.0f, 300.0f}, kEffectOrder - 10);
    fill.SetActive(false);
    refs.fillIntervalEffect = &fill;

    engine::GameObject& clock = Child(managerObject, "BossStopClock", kBossStopClock);
    AddSprite(clock, "BossStopClock", {200.0f, 200.0f}, kEffectOrder + 10);
    refs.bossStopAni = &clock.AddComponent<engine::Animator>(BossStopController());
    clock.SetActive(false);
    refs.bossStopStartClip = SkillSceneLengths::kBossStopStart;
    // The same constant sets the length of the "Ended" clip, so the moment SkillManager ends a
    // stop matches the end of the animation, 1 second for both.
    refs.bossStopEndedClip = SkillSceneLengths::kBossStopEnded;

    engine::GameObject& flowerObject = Child(parent, "DamageFlower", kFlowerPosition);
    engine::GameObject& figure = Child(flowerObject, "Figure");
    AddSprite(figure, "DamageFlower", {180.0f, 240.0f}, kEffectOrder - 1);
    DamageSkillRefs flowerRefs;
    flowerRefs.skeleton = &figure.AddComponent<engine::SkeletonAnimation>(FlowerData());
    // Only the figure is hidden. The flower object stays active, and with it the DamageSkill
    // component that has to answer Play.
    figure.SetActive(false);
    // Attached to the flower object and not to the figure, so it is not switched off together with
    // the figure.
    flowerRefs.startTransform = &Child(flowerObject, "FlameStart", kFlameStart);
    flowerRefs.damageFlamePrefab = std::string(kFlame);
    flowerRefs.damageBombPrefab = std::string(kBomb);
    flowerRefs.speed = 10.0f;
    flowerRefs.accletion = 30.0f;
    DamageSkill& flower = flowerObject.AddComponent<DamageSkill>(std::move(flowerRefs));
    refs.damageSkill = &flower;
    refs.tabletLayout = options.tabletLayout;

    SkillScene out;
    // The four seams have not been set in refs, so the manager starts with them empty; they are
    // filled later through Refs().
    out.skillManager = &managerObject.AddComponent<SkillManager>(std::move(refs));
    out.flower = &flower;
    out.spawnMoney = BuildFlyIns(parent, options.coinCounter, options.coinPoint, options.diamondPoint, options.starPoint);
    engine::GameObject& boosts = Child(parent, "WatchVideoAddCoinRateManager");
    out.videoBoosts = &boosts.AddComponent<WatchVideoAddCoinRateManager>();
    out.emotions = BuildEmotions(parent);
    return out;
}

}  // namespace bloomhold
