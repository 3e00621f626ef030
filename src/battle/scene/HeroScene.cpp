/*
 * Builds the hero's half of the battle: first the templates for figures, drops, shots and effects,
 * then the gun, the magazine, the drop field and the touch surface that stand in the scene. Most
 * parts follow one pattern: create the child objects and components, collect pointers to them in a
 * Refs struct, then add the controlling component with that struct moved into it. The template
 * functions do this on a root handed to them by engine::Templates, while BuildHeroScene does it
 * once under the battle root. BuildHeroScene registers the templates before it builds anything and
 * returns the components that the rest of the battle needs to reach.
 */
#include "battle/scene/HeroScene.h"
#include "battle/scene/SceneParts.h"

#include <memory>
#include <set>
#include <string>

#include "UIFrameWork/scene/UiRoot.h"
#include "battle/beans/Bullet.h"
#include "battle/beans/BulletFlame.h"
#include "battle/beans/Magazine.h"
#include "battle/drops/Box.h"
#include "battle/drops/Coin.h"
#include "battle/drops/DropProtect.h"
#include "battle/drops/DropableManager.h"
#include "battle/drops/PetCage.h"
#include "battle/hero/Gun.h"
#include "battle/hero/Player.h"
#include "battle/hero/PlayerMouthFollow.h"
#include "battle/paths/FlyAble.h"
#include "battle/paths/PathMove.h"
#include "battle/scene/BattleLayout.h"
#include "battle/touch/FightTouch.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/effects/DelayDestroy.h"
#include "foundation/stores/StoreHooks.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

using scene_parts::MakeSprite;
using scene_parts::Child;
using scene_parts::AddSprite;

namespace layout = battle_layout;

// Drawing orders, higher ones in front. The builders shift single parts by one inside a layer: a
// bean's trail at 49 lies behind the bean at 50, and a box at 51 lies in front of its red glow at
// 50. Leave gaps between the layers for such shifts.
constexpr int kHeroOrder = 120;
constexpr int kDropOrder = 50;
constexpr int kShotOrder = 150;
constexpr int kEffectOrder = 160;

// Each path serves twice, once to register the template and once in a Refs struct that asks for it
// by name. Sharing the constant keeps the two from drifting apart.
constexpr const char* kFlamePrefab = "Prefabs/BulletFlame";
constexpr const char* kBombPrefab = "Prefabs/Eff/BulletBomb";
constexpr const char* kRedBombPrefab = "Prefabs/Eff/RedBulletBomb";
constexpr const char* kChangeDisplayPrefab = "Prefabs/Eff/ChangeDisplay";
constexpr const char* kRedGlowPrefab = "Prefabs/Eff/RedBeanGlow";
constexpr const char* kTouchEffectPrefab = "Prefabs/Eff/TouchEffect";
constexpr const char* kHitEffectPrefab = "Prefabs/Eff/HitEffect";

// The figure's timing: the "attack" event sets the rate of fire.
constexpr float kIdleSeconds = 1.2f;
constexpr float kAttackSeconds = 0.5f;
// Half-way through the attack clip. When the clip is shortened, this has to stay below
// kAttackSeconds, or the clip would end before its event.
constexpr float kAttackEventSeconds = 0.25f;
constexpr engine::Vec2 kMouthBone{0.45f, 1.0f};

// Rests in Idle, which has no clip, and plays one clip for a "play" trigger. The trigger leads to
// Play from any state and the clip's end leads back to Idle, so the caller has nothing to reset.
// The clip's name comes from `name`: "Suction" gives "SuctionPlay".
std::shared_ptr<const engine::AnimatorController> OneTriggerController(std::string name, float clipSeconds) {
    return engine::AnimatorControllerBuilder(name)
        .Clip(name + "Play", clipSeconds)
        .Trigger("play")
        .State("Idle")
        .State("Play", name + "Play")
        .OnTrigger(engine::kAnyState, "Play", "play")
        .AfterClip("Play", "Idle")
        .Build();
}

// Built on the first call and shared by the coins after that. It has one state and no trigger, so
// a coin spins without being told to.
std::shared_ptr<const engine::AnimatorController> CoinSpinController() {
    static const auto controller =
        engine::AnimatorControllerBuilder("CoinSpin").Clip("CoinSpin", 1.0f, true).State("Spin", "CoinSpin").Build();
    return controller;
}

// One-shot effects remove themselves after `seconds` of game time.
void SelfRemoving(engine::GameObject& root, float seconds) { root.AddComponent<DelayDestroy>().Init(seconds, {}); }

// A dynamic body for a drop: continuous detection for its first moments (DropProtect).
engine::Rigidbody2D& AddDropBody(engine::GameObject& root) {
    auto& body = root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
    body.SetCollisionDetectionMode(engine::CollisionDetection::Continuous);
    // The body starts outside the simulation, so a new drop neither falls nor collides until
    // simulation is switched on for it.
    body.SetSimulated(false);
    return body;
}

// The skeleton, sprite and upgrade animator go on the Figure child and only Player sits on the
// root, so the figure can be moved or scaled without moving the root. The pivot {0.5, 0} puts the
// feet at the root's position. Player is added last, when Figure and Upgrade already exist.
void BuildHeroFigure(engine::GameObject& root, const std::shared_ptr<const engine::SkeletonData>& skeleton,
                     const std::shared_ptr<const engine::AnimatorController>& upgrade, const std::string& name) {
    engine::GameObject& figure = Child(root, "Figure");
    figure.AddComponent<engine::SkeletonAnimation>(skeleton);
    auto& body = AddSprite(figure, name, {110.0f, 150.0f}, kHeroOrder, {0.5f, 0.0f});
    body.Properties().SetFloat("_FillPhase", 0.0f);
    Child(figure, "Upgrade").AddComponent<engine::Animator>(upgrade);
    root.AddComponent<Player>();
}

// Bullet receives pointers to the sprite, body and trail of its own object, so these have to be
// created before it. The red glow is passed as a prefab path instead, because it is a template of
// its own and not a child of the bean.
void BuildBean(engine::GameObject& root) {
    BulletRefs parts;
    parts.spriteRenderer = &AddSprite(root, "bean_green", {64.0f, 64.0f}, kDropOrder);
    parts.rigidbody = &AddDropBody(root);
    root.AddComponent<engine::CircleCollider2D>(hero_layout::kBeanRadius);
    engine::GameObject& trail = Child(root, "Trail");
    trail.AddComponent<engine::TrailRenderer>().SetSortingOrder(kDropOrder - 1);
    // The trail starts switched off; Bullet holds the pointer needed to show it.
    trail.SetActive(false);
    parts.trail = &trail;
    parts.redEffectPrefab = kRedGlowPrefab;
    root.AddComponent<Bullet>(std::move(parts));
    root.AddComponent<DropProtect>();
}

// Put together like a bean, with the same collider radius, but with an animator in place of the
// trail.
void BuildCoin(engine::GameObject& root) {
    CoinRefs parts;
    parts.sprite = &AddSprite(root, "coin", {64.0f, 64.0f}, kDropOrder);
    parts.ani = &root.AddComponent<engine::Animator>(CoinSpinController());
    parts.rigidbody = &AddDropBody(root);
    root.AddComponent<engine::CircleCollider2D>(hero_layout::kBeanRadius);
    root.AddComponent<Coin>(std::move(parts));
    root.AddComponent<DropProtect>();
}

// Box and PetCage share this body and differ in the component type and the flag. The flag picks
// the sprite and decides whether the glow child exists: with false, parts.redEffect keeps its
// default, so a component built that way must not count on a glow.
template <class DropBox>
void BuildDropBox(engine::GameObject& root, bool withRedEffect) {
    DropBoxRefs parts;
    parts.spriteRenderer = &AddSprite(root, withRedEffect ? "box" : "cage", {110.0f, 100.0f}, kDropOrder + 1);
    parts.pathMove = &root.AddComponent<PathMove>();
    parts.rigidbody = &AddDropBody(root);
    root.AddComponent<engine::BoxCollider2D>(engine::Vec2(1.0f, 0.9f));
    if (withRedEffect) {
        engine::GameObject& red = Child(root, "RedEffect");
        AddSprite(red, "boxRedEffect", {160.0f, 160.0f}, kDropOrder);
        red.SetActive(false);
        parts.redEffect = &red;
    }
    root.AddComponent<DropBox>(std::move(parts));
    root.AddComponent<DropProtect>();
}

// A flame has no rigidbody or collider here; it is given FlyAble for its flight. The trail lasts
// 0.15 s and is drawn one order below the flame.
void BuildFlame(engine::GameObject& root) {
    BulletFlameRefs parts;
    parts.spriteRenderer = &AddSprite(root, "flame_green", {48.0f, 96.0f}, kShotOrder);
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.SetSortingOrder(kShotOrder - 1);
    trail.SetTime(0.15f);
    parts.trail = &trail;
    parts.flyAble = &root.AddComponent<FlyAble>();
    root.AddComponent<BulletFlame>(std::move(parts));
}

void RegisterEffect(const char* path, std::string sprite, engine::Vec2 pixels, float lifetime) {
    engine::Templates::Register(path, [sprite, pixels, lifetime](engine::GameObject& root) {
        AddSprite(root, sprite, pixels, kEffectOrder);
        if (lifetime > 0.0f) SelfRemoving(root, lifetime);
    });
}

}  // namespace

// One skeleton and one upgrade controller serve all hero figures; the callbacks hold them by
// shared pointer, which keeps them alive after this function returns.
void RegisterHeroTemplates() {
    const auto skeleton = engine::SkeletonDataBuilder("Hero")
                              .Animation("idle", kIdleSeconds)
                              .Animation("attack", kAttackSeconds, {{kAttackEventSeconds, "attack"}})
                              .Bone("mouth", kMouthBone)
                              .Build();
    const auto upgrade = OneTriggerController("HeroUpgrade", 0.6f);
    std::set<std::string> done;
    for (const auto& [id, row] : ConfigTables::Get().playerInfos) {
        // Rows may share a prefab. The first row met registers it and gives it its sprite; later
        // rows with the same prefabName are skipped, even if their spriteName differs.
        if (!done.insert(row.prefabName).second) continue;
        const std::string name = row.spriteName;
        engine::Templates::Register(row.prefabName,
                                    [skeleton, upgrade, name](engine::GameObject& root) { BuildHeroFigure(root, skeleton, upgrade, name); });
    }
    engine::Templates::Register(Player::kMouthEffect, [](engine::GameObject& root) {
        AddSprite(root, "playerZuiEff", {60.0f, 60.0f}, kEffectOrder);
        root.AddComponent<PlayerMouthFollow>();
        SelfRemoving(root, 0.3f);
    });
    engine::Templates::Register(kFlamePrefab, BuildFlame);
    RegisterEffect(kBombPrefab, "bulletBomb", {120.0f, 120.0f}, 0.0f);
    RegisterEffect(kRedBombPrefab, "redBulletBomb", {160.0f, 160.0f}, 0.0f);
    RegisterEffect(kChangeDisplayPrefab, "changeDisplay", {220.0f, 220.0f}, 1.0f);
    RegisterEffect(kRedGlowPrefab, "redBeanGlow", {96.0f, 96.0f}, 0.0f);
    RegisterEffect(kTouchEffectPrefab, "touchEffect", {90.0f, 90.0f}, 0.0f);
    RegisterEffect(kHitEffectPrefab, "hitEffect", {110.0f, 110.0f}, 0.0f);
    engine::Templates::Register("Prefabs/Bullet", BuildBean);
    engine::Templates::Register("Prefabs/Coin", BuildCoin);
    engine::Templates::Register("Prefabs/Box", [](engine::GameObject& root) { BuildDropBox<Box>(root, true); });
    engine::Templates::Register("Prefabs/PetCage", [](engine::GameObject& root) { BuildDropBox<PetCage>(root, false); });
}

// The order matters inside each block: children first, then the component that takes the pointers
// to them.
HeroScene BuildHeroScene(engine::GameObject& battleRoot, engine::Camera& mainCamera) {
    RegisterHeroTemplates();
    HeroScene out;

    // The hero.
    engine::GameObject& gunObject = Child(battleRoot, "Gun", hero_layout::kGun);
    GunRefs gun;
    gun.bulletFlamePrefab = kFlamePrefab;
    gun.bulletBombPrefab = kBombPrefab;
    gun.redBulletBombPrefab = kRedBombPrefab;
    gun.changeDisplayEffect = kChangeDisplayPrefab;
    gun.mainPlayerTr = &Child(gunObject, "MainPlayer");
    // The clones' places are relative to the gun. With the gun at (28.1, 1.6) the first stands at
    // (27.95, 2.9) and the second at (28.55, 1.4).
    gun.replicationPlayerTr1 = &Child(gunObject, "ReplicationPlayer1", hero_layout::kReplica1Offset);
    gun.replicationPlayerTr2 = &Child(gunObject, "ReplicationPlayer2", hero_layout::kReplica2Offset);
    gun.changeDisplayEffectParent = gun.mainPlayerTr;
    gun.flameContent = &Child(gunObject, "Flames");
    gun.bombContent = &Child(gunObject, "Bombs");
    // The burst neither loops nor plays on awake, so the particles show only when the gun starts
    // them.
    engine::ParticleSystem::Settings burst;
    burst.duration = 0.6f;
    burst.loop = false;
    burst.startLifetime = 0.6f;
    burst.playOnAwake = false;
    gun.replicationEffect = &Child(gunObject, "ReplicationEffect").AddComponent<engine::ParticleSystem>(burst);
    out.gun = &gunObject.AddComponent<Gun>(std::move(gun));
    // After a rebirth the stored hero form changed without a fight state to tell of it.
    StoreHooks::Instance().heroFigure.Install(*out.gun);

    // The magazine.
    engine::GameObject& magazineObject = Child(battleRoot, "Magazine", hero_layout::kMagazineClip);
    MagazineRefs magazine;
    magazine.magazineClipTr = &Child(magazineObject, "Clip");
    magazine.suctionAni = &magazineObject.AddComponent<engine::Animator>(OneTriggerController("Suction", 0.3f));
    out.magazine = &magazineObject.AddComponent<Magazine>(std::move(magazine));

    // The drops and the field's walls.
    engine::GameObject& dropsObject = Child(battleRoot, "DropableManager");
    DropableManagerRefs drops;
    drops.edgeWidth = hero_layout::kEdgeWidth;
    // Both edges start without points and so form no wall until they are given a shape.
    drops.inEdgeCollider2D = &Child(dropsObject, "InEdge").AddComponent<engine::EdgeCollider2D>(std::vector<engine::Vec2>{});
    drops.outEdgeCollider2D = &Child(dropsObject, "OutEdge").AddComponent<engine::EdgeCollider2D>(std::vector<engine::Vec2>{});
    engine::GameObject& content = Child(dropsObject, "Dropables");
    engine::GameObject& mask = Child(content, "FieldMask", {0.0f, layout::kFieldMinY, 0.0f});
    // Turns a viewport height into a world height for a camera centred on y = 0: 0.5 gives 0, 0.75
    // gives half the camera's half height and 1 gives its top edge. The mask's pivot is at its
    // bottom centre, so it reaches from kFieldMinY up to this height, and masked drops are cut off
    // above it. Being placed at x = 0, it fits only a field that is symmetric about 0.
    const float visibleTop = layout::kMainCameraHalfHeight * (2.0f * layout::kEnemyViewportY - 1.0f);
    mask.AddComponent<engine::SpriteMask>().SetSprite(
        MakeSprite("FieldMask", {(layout::kFieldMaxX - layout::kFieldMinX) * 100.0f, (visibleTop - layout::kFieldMinY) * 100.0f},
                   {0.5f, 0.0f}));
    drops.DropableContent = &content;
    engine::GameObject& turnRed = Child(dropsObject, "TurnRedEffect");
    AddSprite(turnRed, "turnRedEffect", {1080.0f, 1920.0f}, kEffectOrder);
    turnRed.SetActive(false);
    drops.TurnRedEffect = &turnRed;
    out.dropableManager = &dropsObject.AddComponent<DropableManager>(std::move(drops));

    // The touch surface: a world-space canvas over the main camera's whole view.
    engine::GameObject& canvasObject = Child(battleRoot, "FightTouchCanvas");
    // Twice the reference view's height: the camera grows taller on longer screens
    // (CameraScaler keeps only its width), and the surface must still cover all of it.
    const float halfHeight = mainCamera.OrthographicSize();
    // A half height of 9.6 gives a surface 10.8 wide and 38.4 high, against a reference view of
    // 10.8 by 19.2. The width follows from the half height at 1080:1920, so it matches the view
    // only if the camera still has its reference height when this runs.
    const engine::Vec2 view{halfHeight * 2.0f * 1080.0f / 1920.0f, halfHeight * 4.0f};
    canvasObject.AddRectTransform().SetSizeDelta(view);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&mainCamera);
    canvas.SetSortingOrder(-10);
    engine::GameObject& surface = battleRoot.scene().CreateObject("FightTouch", &canvasObject);
    StretchFull(surface);
    // The image is fully transparent but remains a raycast target: it gives touches something to
    // hit without covering the picture.
    auto& image = surface.AddComponent<engine::Image>();
    image.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    image.SetRaycastTarget(true);
    // The hand starts hidden. FightTouch and the returned HeroScene both refer to this one object,
    // so either side can show or hide it.
    engine::GameObject& hand = Child(battleRoot, "GuideClick", {0.0f, -3.0f, 0.0f});
    AddSprite(hand, "guideClick", {140.0f, 160.0f}, kEffectOrder + 10);
    hand.SetActive(false);
    out.guideClick = &hand;
    FightTouchRefs touch;
    touch.touchEffectPrefab = kTouchEffectPrefab;
    touch.hitEffectPrefab = kHitEffectPrefab;
    touch.guideClick = &hand;
    out.fightTouch = &surface.AddComponent<FightTouch>(std::move(touch));
    return out;
}

}  // namespace bloomhold
