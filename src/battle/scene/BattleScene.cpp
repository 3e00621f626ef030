/*
 * Builds the whole battle tree under one root and returns refs to its main parts. Cameras and
 * field come first, because the controller's refs point at objects made there; then the zombies,
 * the controller, and the hero, pet and skill parts. The refs are gathered in a local struct,
 * moved into the controller, and read back from it for the skill scene. Only when the result is
 * complete are the callers linked and the root switched on.
 */
#include "battle/scene/BattleScene.h"

#include "battle/scene/BattleCalls.h"
#include "battle/scene/SceneParts.h"

#include <memory>
#include <string>

#include "UIFrameWork/adapt/CameraScaler.h"
#include "battle/controller/GameController.h"
#include "battle/records/RebirthRecorder.h"
#include "battle/damage/DamageTxtManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/field/EdgeContent.h"
#include "UIFrameWork/adapt/CameraScaler.h"
#include "battle/scene/BattleLayout.h"
#include "battle/scene/EnemyTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Camera.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/pools/SpriteAssets.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

using scene_parts::Child;

namespace layout = battle_layout;

// Orders run from back to front: background -100, destroyed garden -99, zombies 100, their death
// effects 150, overlays 500.
constexpr int kBackgroundOrder = -100;
constexpr int kOverlayOrder = 500;

engine::SpritePtr ScreenSprite(std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->size = {1080.0f, 1920.0f};
    return sprite;
}

// The size is half the view's height, so 9.6 shows 19.2 units from bottom to top.
engine::Camera& AddCamera(engine::GameObject& parent, std::string name, engine::Vec3 position, float halfHeight) {
    engine::GameObject& object = Child(parent, std::move(name), position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(halfHeight);
    return camera;
}

// A full-screen overlay over the field with its animator; inactive until shown.
engine::Animator& AddOverlay(engine::GameObject& parent, std::string name, std::shared_ptr<const engine::AnimatorController> controller) {
    // The name is not moved here, because the sprite still needs it below; the last use takes it.
    engine::GameObject& object = Child(parent, name, {});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(ScreenSprite(std::move(name)));
    sprite.SetSortingOrder(kOverlayOrder);
    auto& animator = object.AddComponent<engine::Animator>(std::move(controller));
    object.SetActive(false);
    return animator;
}

// Both transitions start from any state, so a hide is accepted even while the show clip is still
// running. Hidden has no clip of its own.
std::shared_ptr<const engine::AnimatorController> RebornController() {
    return engine::AnimatorControllerBuilder("RebornOverlay")
        .Clip("RebornShow", BattleClipLengths::kRebornShow)
        .Clip("RebornHide", BattleClipLengths::kRebornHide)
        .Trigger("show")
        .Trigger("hide")
        .State("Hidden")
        .State("Show", "RebornShow")
        .State("Hide", "RebornHide")
        .OnTrigger(engine::kAnyState, "Show", "show")
        .OnTrigger(engine::kAnyState, "Hide", "hide")
        .Build();
}

// A single state without triggers: nothing can lead out of the dying clip or restart it through a
// transition.
std::shared_ptr<const engine::AnimatorController> DyingController() {
    return engine::AnimatorControllerBuilder("DyingOverlay")
        .Clip("PlayerDying", BattleClipLengths::kPlayerDying)
        .State("Dying", "PlayerDying")
        .Build();
}

// Works like the rebirth overlay, with any state leading to either clip. Closing and opening take
// 0.5 seconds each, so a full change lasts at least one second.
std::shared_ptr<const engine::AnimatorController> CurtainController() {
    return engine::AnimatorControllerBuilder("BgCurtain")
        .Clip("BgBlackIn", BattleClipLengths::kBgBlackIn)
        .Clip("BgBlackOut", BattleClipLengths::kBgBlackOut)
        .Trigger("in")
        .Trigger("out")
        .State("Open")
        .State("BlackIn", "BgBlackIn")
        .State("BlackOut", "BgBlackOut")
        .OnTrigger(engine::kAnyState, "BlackIn", "in")
        .OnTrigger(engine::kAnyState, "BlackOut", "out")
        .Build();
}

// Centre and targets come in the same coordinates, and each target is stored relative to its
// border. Left's centre (28.2, 4.5) turns the target (28.8, 1.8) into the local point (0.6, -2.7).
// The children keep the order of the list, as Point0, Point1 and so on.
void AddBorder(engine::GameObject& borders, std::string name, engine::Vec2 centre, engine::Vec2 size,
               const std::vector<engine::Vec2>& targets) {
    engine::GameObject& border = Child(borders, std::move(name), engine::Vec3(centre));
    border.SetTag("EnemyBorder");
    border.AddComponent<engine::BoxCollider2D>(size);
    for (std::size_t i = 0; i < targets.size(); ++i)
        Child(border, "Point" + std::to_string(i), engine::Vec3(targets[i] - centre));
}

void BuildBorders(engine::GameObject& borders) {
    const float midX = (layout::kBorderLeftX + layout::kBorderRightX) * 0.5f;
    const float midY = (layout::kBorderUpY + layout::kBorderDownY) * 0.5f;
    const float width = layout::kBorderRightX - layout::kBorderLeftX;
    const float height = layout::kBorderUpY - layout::kBorderDownY;
    // Each wall is lengthened by its thickness so that the corners close. Left is 6.6 + 0.4 = 7.0
    // high and covers y 1.0 to 8.0, while Up covers x 28.0 to 38.0, so the two overlap at their
    // corner.
    const float t = layout::kBorderThickness;
    const float in = layout::kBorderInset;
    std::vector<engine::Vec2> left, right, up, down;
    for (int i = 0; i < 4; ++i) {
        // Four evenly spaced points from inset to inset: y takes 1.8, 3.6, 5.4 and 7.2, and x
        // takes 28.8, 31.6, 34.4 and 37.2. Neighbouring borders share their end points, such as
        // (28.8, 1.8) for Left and Down.
        const float y = layout::kBorderDownY + in + (height - 2.0f * in) * static_cast<float>(i) / 3.0f;
        const float x = layout::kBorderLeftX + in + (width - 2.0f * in) * static_cast<float>(i) / 3.0f;
        left.push_back({layout::kBorderLeftX + in, y});
        right.push_back({layout::kBorderRightX - in, y});
        up.push_back({x, layout::kBorderUpY - in});
        down.push_back({x, layout::kBorderDownY + in});
    }
    // The order Left, Right, Up, Down is what the zombies' bounce counts on.
    AddBorder(borders, "Left", {layout::kBorderLeftX, midY}, {t, height + t}, left);
    AddBorder(borders, "Right", {layout::kBorderRightX, midY}, {t, height + t}, right);
    AddBorder(borders, "Up", {midX, layout::kBorderUpY}, {width + t, t}, up);
    AddBorder(borders, "Down", {midX, layout::kBorderDownY}, {width + t, t}, down);
}

// The coin icons land on the coin counter; the highlights sit over the three counters, the star
// counter as far right of the diamond one as the coin counter is left of it.
SkillSceneOptions SkillOptions(const GameControllerRefs& refs) {
    SkillSceneOptions options;
    options.coinCounter = refs.coinTr;
    // A missing counter leaves its point at the default of the options, so the refs are tested
    // before their transforms are read.
    if (refs.coinTr) options.coinPoint = refs.coinTr->transform().Position();
    if (refs.diamondTr) options.diamondPoint = refs.diamondTr->transform().Position();
    // Mirrors the coin point through the diamond point. With the layout's points, coin x -3 and
    // diamond x 1 give star x 5, at the same height 8.8.
    options.starPoint = options.diamondPoint * 2.0f - options.coinPoint;
    return options;
}

// The field's picture before any mission's background holds: the garden's first one (the row
// a rebirth returns to). The tutorial fights come before every row's mission, so without it
// they would stand on a bare field.
void ShowFirstBackground(engine::SpriteRenderer& renderer) {
    // A missing row, or a sprite that comes back null, leaves the renderer without a picture and
    // is not treated as an error.
    if (const BGInfo* row = ConfigTables::Get().bgInfos.Find(1))
        if (auto sprite = ResourceLoader::LoadAsset<engine::Sprite>(row->path, false)) renderer.SetSprite(std::move(sprite));
}

}  // namespace

BattleScene BuildBattleScene(engine::Scene& scene, const BattleSceneOptions& options) {
    // The config tables must be loaded before this call: the templates read them here, and the
    // first background reads them further down.
    RegisterEnemyTemplates();
    BattleScene out;
    engine::GameObject& root = scene.CreateObject("Battle");
    root.SetActive(false);
    out.root = &root;

    engine::Camera& mainCamera = AddCamera(root, "Main Camera", layout::kMainCameraPosition, layout::kMainCameraHalfHeight);
    mainCamera.gameObject().SetTag("MainCamera");
    out.mainCamera = &mainCamera;
    engine::Camera& enemyCamera =
        AddCamera(root, "EnemyCamera", layout::kEnemyCameraPosition, layout::kEnemyCameraHalfHeight);
    // The strip starts at 0.6 and is 0.4 high. Its camera shows 2 x 3.84 = 7.68 units there, which
    // is 40 % of the main camera's 19.2, so a unit has the same size in both pictures. Changing
    // one value without the other breaks that match.
    enemyCamera.SetViewportRect({0.0f, layout::kEnemyViewportY, 1.0f, 1.0f - layout::kEnemyViewportY});
    // Both keep the field 10.8 units wide on any screen; the zombies' picture at the field's scale.
    mainCamera.gameObject().AddComponent<CameraScaler>();
    enemyCamera.gameObject().AddComponent<CameraScaler>(1.0f - layout::kEnemyViewportY);
    enemyCamera.SetDepth(1.0f);
    out.enemyCamera = &enemyCamera;

    engine::GameObject& field = Child(root, "Field", {});
    engine::GameObject& background = Child(field, "Background", {});
    auto& bgSprite = background.AddComponent<engine::SpriteRenderer>();
    bgSprite.SetSortingOrder(kBackgroundOrder);
    ShowFirstBackground(bgSprite);
    out.background = &bgSprite;
    // Centred on the open part of the field: (-6.3 + 1.5) / 2 = -2.4.
    engine::GameObject& garden = Child(field, "GardenDestroy", {0.0f, (layout::kFieldMinY + layout::kFieldMaxY) * 0.5f, 0.0f});
    garden.AddComponent<engine::SpriteRenderer>().SetSortingOrder(kBackgroundOrder + 1);
    garden.SetActive(false);
    out.gardenDestroy = &garden;

    engine::GameObject& edges = Child(field, "EdgeContent", {});
    // The corners run counter-clockwise; swapping two neighbours would make the outline cross
    // itself. The upper two use the wall top, 12.0, and not the field's upper edge, 1.5.
    Child(edges, "Corner0", {layout::kFieldMinX, layout::kFieldMinY, 0.0f});
    Child(edges, "Corner1", {layout::kFieldMaxX, layout::kFieldMinY, 0.0f});
    Child(edges, "Corner2", {layout::kFieldMaxX, layout::kFieldWallTopY, 0.0f});
    Child(edges, "Corner3", {layout::kFieldMinX, layout::kFieldWallTopY, 0.0f});
    out.edges = &edges.AddComponent<EdgeContent>();

    GameControllerRefs refs;
    refs.tempTr = &Child(field, "Temp", {});
    // The fallback object is created inside the branch, so CoinTarget exists only when the options
    // bring no counter. DiamondTarget below follows the same rule, independently of the coin.
    refs.coinTr = options.coinTr ? options.coinTr : engine::Ref<engine::GameObject>(&Child(field, "CoinTarget", layout::kCoinCounter));
    refs.diamondTr =
        options.diamondTr ? options.diamondTr : engine::Ref<engine::GameObject>(&Child(field, "DiamondTarget", layout::kDiamondCounter));
    refs.rebornAni = &AddOverlay(field, "RebornOverlay", RebornController());
    refs.dyingAni = &AddOverlay(field, "DyingOverlay", DyingController());
    refs.changeBgAni = &AddOverlay(field, "BgCurtain", CurtainController());
    // The controller gets the lengths as numbers beside the animators. Both come from the same
    // constants, so its timed steps and the clips stay in step when a length changes.
    refs.rebornShowClip = BattleClipLengths::kRebornShow;
    refs.rebornHideClip = BattleClipLengths::kRebornHide;
    refs.dyingAniClip = BattleClipLengths::kPlayerDying;
    refs.bgBlackInClip = BattleClipLengths::kBgBlackIn;
    refs.bgBlackOutClip = BattleClipLengths::kBgBlackOut;
    refs.bgSprite = &bgSprite;
    refs.objGardenDestroy = &garden;

    // Created before the controller, and creation order is frame order, so the zombies' manager
    // takes its turn first in each pass.
    engine::GameObject& enemies = Child(root, "EnemyManager", {});
    out.enemyManager = &enemies.AddComponent<EnemyManager>();
    engine::GameObject& borders = Child(root, "EnemyBorders", {});
    BuildBorders(borders);
    out.borders = &borders;

    engine::GameObject& controller = Child(root, "GameController", {});
    // The local refs are moved away here and must not be read afterwards; later code goes through
    // the controller's Refs().
    out.controller = &controller.AddComponent<GameController>(std::move(refs));
    // Every rebirth records its time and today's count from the first one on.
    controller.AddComponent<RebirthRecorder>(RebirthRecorderRefs{out.controller});

    out.hero = BuildHeroScene(root, mainCamera);
    out.pets = BuildPetScene(root);
    // Reads the counters back from the controller, which covers both the UI's own objects and the
    // fallback ones made above.
    out.skills = BuildSkillScene(root, SkillOptions(out.controller->Refs()));
    // Hits show their numbers from the first fight on.
    out.damageNumbers = &Child(root, "DamageTxtManager", {}).AddComponent<DamageTxtManager>();
    // Reads its callers and answerers from the result, so each of them has to be stored there
    // before this line; a part assigned later would stay unlinked.
    ConnectBattleCalls(out);

    // Creation callbacks wait for this switch. RebirthRecorder, for one, looks up its controller
    // and subscribes in Awake, when the links are already installed.
    root.SetActive(true);
    return out;
}

}  // namespace bloomhold
