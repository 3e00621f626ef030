/*
 * Registers a builder for each zombie row of the config tables, and for the death effects those
 * rows name. Registration only stores the builders with the data they need; the objects are put
 * together when a builder is run on an empty root. A zombie is built part by part, with a ref to
 * each part collected on the way, and the Enemy component receives them all at the end. Bosses use
 * the same build with larger sizes and some slower clips.
 */
#include "battle/scene/EnemyTemplates.h"
#include "battle/scene/SceneParts.h"

#include <memory>
#include <set>

#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyMove.h"
#include "battle/scene/BattleLayout.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

using scene_parts::MakeSprite;
using scene_parts::Child;

// Figure, shadow and health bar share this order; death effects lie 50 above it.
constexpr int kZombieSortingOrder = 100;

// The few facts of a table row that the build needs, held by value so that a stored builder does
// not depend on the row.
struct ZombieLook {
    std::string name;
    bool boss = false;
    bool carriesPet = false;
};

// Holds animation names and lengths only. The lengths come from ZombieClips, so anything else
// timed by that function agrees with the skeleton.
std::shared_ptr<const engine::SkeletonData> ZombieSkeleton(const std::string& name, bool boss) {
    const ZombieClipLengths clips = ZombieClips(boss);
    return engine::SkeletonDataBuilder(name)
        .Animation("walk", clips.walk)
        .Animation("idle", clips.idle)
        .Animation("attack", clips.attack)
        .Animation("hurt", clips.hurt)
        .Animation("died", clips.died)
        .Build();
}

// Built on the first call and then shared by all zombies, which is possible because the controller
// is constant.
std::shared_ptr<const engine::AnimatorController> ShadowController() {
    static const auto controller = engine::AnimatorControllerBuilder("ZombieShadow")
                                       .Clip("ShadowShow", 0.2f)
                                       .Clip("ShadowHide", 0.3f)
                                       .Trigger("show")
                                       .Trigger("hide")
                                       .State("Hidden")
                                       .State("Shown", "ShadowShow")
                                       .State("Gone", "ShadowHide")
                                       .OnTrigger(engine::kAnyState, "Shown", "show")
                                       .OnTrigger(engine::kAnyState, "Gone", "hide")
                                       .Build();
    return controller;
}

// The root is the ground point. What rises with the figure hangs under Display; mask, shadow and
// health bar hang on the root and stay at ground level.
void BuildZombie(engine::GameObject& root, const ZombieLook& look,
                 const std::shared_ptr<const engine::SkeletonData>& skeleton) {
    // An ordinary zombie is 1.2 wide and 1.6 high, a boss 2.4 by 3.2; most sizes and offsets below
    // follow from these.
    const float scale = look.boss ? 2.0f : 1.0f;
    const float height = 1.6f * scale;
    const float width = 1.2f * scale;
    const float depth = look.boss ? battle_layout::kBossRiseDepth : battle_layout::kZombieRiseDepth;
    EnemyRefs parts;

    // Starts sunk below the root. An ordinary figure is 1.6 high and begins 1.6 down, so its top
    // is level with the ground.
    engine::GameObject& display = Child(root, "Display", {0.0f, -depth, 0.0f});
    parts.displayTr = &display;
    engine::GameObject& figure = Child(display, "Figure", {});
    parts.skeletonAnimation = &figure.AddComponent<engine::SkeletonAnimation>(skeleton);
    auto& body = figure.AddComponent<engine::SpriteRenderer>();
    // Sizes are in pixels, 100 to the unit: 120 by 160 for an ordinary zombie. The pivot at the
    // bottom centre puts the feet on the object's own position.
    body.SetSprite(MakeSprite(look.name, {width * 100.0f, height * 100.0f}, {0.5f, 0.0f}));
    body.SetSortingOrder(kZombieSortingOrder);
    body.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
    parts.spawnPos = &Child(display, "SpawnPos", {});
    parts.footTr = &Child(display, "Foot", {});
    engine::GameObject& hit = Child(display, "Hit", {});
    // Three points at 35, 50 and 65 % of the height; on an ordinary zombie that is 0.56, 0.8 and
    // 1.04 above the feet.
    for (int i = 0; i < 3; ++i) Child(hit, "Hit" + std::to_string(i), {0.0f, height * (0.35f + 0.15f * i), 0.0f});
    parts.hitTr = &hit;
    parts.damageTr = &Child(display, "Damage", {0.0f, height + 0.2f, 0.0f});
    parts.diedEffectTr = &Child(display, "DiedEffect", {0.0f, height * 0.5f, 0.0f});
    // For every other zombie this ref stays empty, so code using it has to test it first.
    if (look.carriesPet) parts.posPet = &Child(display, "PosPet", {0.0f, height * 0.75f, 0.0f});

    engine::GameObject& maskObject = Child(root, "Mask", {0.0f, 0.0f, 0.0f});
    auto& mask = maskObject.AddComponent<engine::SpriteMask>();
    // Twice the figure's width and height, with its lower edge on the root. The figure shows only
    // inside the mask, so the part still below ground stays hidden during the rise.
    mask.SetSprite(MakeSprite("GroundMask", {width * 200.0f, height * 200.0f}, {0.5f, 0.0f}));
    mask.SetCustomRangeActive(true);
    // The mask starts switched off, as do the shadow's sprite, the health bar, the body's
    // simulation and the walking collider. A new copy has none of these working until they are
    // turned on.
    mask.SetEnabled(false);
    parts.mask = &mask;

    engine::GameObject& shadow = Child(root, "Shadow", {});
    auto& shadowSprite = shadow.AddComponent<engine::SpriteRenderer>();
    shadowSprite.SetSprite(MakeSprite("Shadow", {width * 90.0f, 30.0f * scale}, {0.5f, 0.5f}));
    shadowSprite.SetSortingOrder(kZombieSortingOrder);
    shadowSprite.SetEnabled(false);
    parts.shadowSprite = &shadowSprite;
    parts.shadowAni = &shadow.AddComponent<engine::Animator>(ShadowController());

    // Hangs 0.35 above the full-grown figure: 1.95 for an ordinary zombie, 3.55 for a boss. The
    // bar's own size is the same for both.
    engine::GameObject& bar = Child(root, "BloodCanvas", {0.0f, height + 0.35f, 0.0f});
    bar.AddRectTransform().SetSizeDelta({1.2f, 0.18f});
    auto& canvas = bar.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(kZombieSortingOrder);
    engine::GameObject& sliderObject = bar.scene().CreateObject("BloodSlider", &bar);
    sliderObject.AddRectTransform().SetSizeDelta({1.2f, 0.18f});
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    // The range is fixed at 0 to 100, so a value shows as a percentage of the bar, whatever the
    // zombie's hit points. It starts full, set without notifying listeners.
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(100.0f);
    slider.SetValueWithoutNotify(100.0f);
    parts.bloodSlider = &slider;
    engine::GameObject& textObject = bar.scene().CreateObject("BloodTxt", &bar);
    textObject.AddRectTransform().SetSizeDelta({1.2f, 0.18f});
    parts.bloodTxt = &textObject.AddComponent<engine::Text>();
    parts.bloodCanvas = &bar;
    bar.SetActive(false);

    // Pet bullets hit what carries this tag.
    root.SetTag("Enemy");
    auto& rigidbody = root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
    rigidbody.SetSimulated(false);
    parts.rigidbody2D = &rigidbody;
    // The box covers 80 % of the figure, 0.96 by 1.28 for an ordinary zombie. The offset of 0.64
    // is half its height, so the lower edge rests on the root. As a trigger it reports overlaps
    // without blocking.
    auto& walker = root.AddComponent<engine::BoxCollider2D>(engine::Vec2(width * 0.8f, height * 0.8f));
    walker.SetOffset({0.0f, height * 0.4f});
    walker.SetTrigger(true);
    walker.SetEnabled(false);
    // Takes the collider, which therefore has to be added before it.
    parts.enemyMove = &root.AddComponent<EnemyMove>(engine::Ref<engine::Collider2D>(&walker));
    // Comes last because it takes over the collected refs; a part stored in them after the move
    // would not reach the component.
    root.AddComponent<Enemy>(std::move(parts));
}

// A boss's effect is 300 pixels square, three units, against one and a half for the others.
void BuildDiedEffect(engine::GameObject& root, bool boss) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(MakeSprite(boss ? "BossDie" : "EnemyDie", boss ? engine::Vec2(300.0f, 300.0f) : engine::Vec2(150.0f, 150.0f),
                                {0.5f, 0.5f}));
    sprite.SetSortingOrder(kZombieSortingOrder + 50);
}

}  // namespace

// Bosses replace three lengths; idle and hurt keep the struct's defaults for both kinds.
ZombieClipLengths ZombieClips(bool boss) {
    ZombieClipLengths clips;
    if (boss) {
        clips.walk = 1.6f;
        clips.attack = 1.2f;
        clips.died = 1.5f;
    }
    return clips;
}

void RegisterEnemyTemplates() {
    const ConfigTables& tables = ConfigTables::Get();
    std::set<std::string> effects;
    for (const auto& [id, row] : tables.enemyInfos) {
        ZombieLook look{row.name, row.enemyType == 2, id == tables.kidnapConfig.kidnapEnemyID};
        auto skeleton = ZombieSkeleton(row.prefabName, look.boss);
        // The captures are copies, since the builder may run long after this loop. The skeleton is
        // made once per row and shared by all copies of that zombie.
        engine::Templates::Register(row.prefabName, [look, skeleton](engine::GameObject& root) { BuildZombie(root, look, skeleton); });
        // Rows may share an effect name, or have none. Only the first row to name an effect
        // registers it, and that row's kind, boss or not, decides its size for all who use it.
        if (!row.diedEffectName.empty() && effects.insert(row.diedEffectName).second) {
            const bool boss = look.boss;
            engine::Templates::Register(row.diedEffectName, [boss](engine::GameObject& root) { BuildDiedEffect(root, boss); });
        }
    }
}

}  // namespace bloomhold
