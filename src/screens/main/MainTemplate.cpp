// The main screen's template: counters along the top, the strip under them, the speed-up,
// extra and settings buttons at the sides, the skill buttons above the tab row at the bottom.
// Object names are what the tutorial's overlays and a player look for.

#include <string>

#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "battle/pets/PetHooks.h"
#include "battle/scene/SceneParts.h"
#include "battle/ui/MainScreenParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pools/AtlasUtil.h"
#include "screens/main/MainWindow.h"
#include "screens/scene/WindowTemplates.h"

namespace bloomhold {

namespace {

using namespace ui_parts;

constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Color kButtonFace{0.3f, 0.55f, 0.25f, 0.95f};
constexpr engine::Color kRed{0.9f, 0.15f, 0.1f, 1.0f};
constexpr engine::Vec2 kTabSize{170.0f, 170.0f};

engine::Button& PushButton(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, std::string caption) {
    engine::GameObject& object = Node(parent, std::move(name), anchor, position, size);
    engine::Image& face = AddImage(object, kButtonFace);
    face.SetRaycastTarget(true);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    AddText(FullNode(object, "Label"), std::move(caption), 30);
    return button;
}

engine::GameObject& RedPoint(engine::GameObject& parent, std::string name, engine::Vec2 position) {
    engine::GameObject& point = Node(parent, std::move(name), kCentre, position, {36.0f, 36.0f});
    AddImage(point, kRed);
    point.SetActive(false);
    return point;
}

engine::Ref<engine::Animator> CounterAnimator(engine::GameObject& object) {
    auto controller = engine::AnimatorController::Load("Animators\\CounterPlay");
    if (!controller) return {};
    return object.AddComponent<engine::Animator>(std::move(controller));
}

// A tab: its button with an unlocked and a locked look.
MainTabRefs Tab(engine::GameObject& row, std::string name, float x, std::string caption, std::string icon) {
    MainTabRefs tab;
    engine::Button& button = PushButton(row, std::move(name), kCentre, {x, 0.0f}, kTabSize, "");
    tab.button = button;
    engine::GameObject& unlock = FullNode(button.gameObject(), "Unlock");
    AddImage(Node(unlock, "Icon", kCentre, {0.0f, 22.0f}, {100.0f, 100.0f}), engine::Color::White())
        .SetSprite(scene_parts::MakeSprite(std::move(icon), {128.0f, 128.0f}));
    AddText(Node(unlock, "Caption", kCentre, {0.0f, -55.0f}, {170.0f, 50.0f}), std::move(caption), 34);
    tab.unlockLook = unlock;
    engine::GameObject& lock = FullNode(button.gameObject(), "Lock");
    AddImage(lock, {0.2f, 0.2f, 0.2f, 0.7f});
    AddText(FullNode(lock, "Label"), "Locked", 28);
    tab.lockLook = lock;
    return tab;
}

// A boost indicator: an icon with a radial fill of the boost's used share.
engine::Image& BoostIndicator(engine::GameObject& parent, std::string name, engine::Vec2 position,
                              engine::Ref<engine::GameObject>& object) {
    engine::GameObject& indicator = Node(parent, std::move(name), kTop, position, {70.0f, 70.0f});
    AddImage(indicator, {0.2f, 0.2f, 0.2f, 0.8f});
    engine::GameObject& fillNode = FullNode(indicator, "Fill");
    engine::Image& fill = AddImage(fillNode, {1.0f, 0.85f, 0.2f, 0.9f});
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial360);
    fill.SetFillAmount(0.0f);
    indicator.SetActive(false);
    object = indicator;
    return fill;
}

}  // namespace

void BuildMainWindow(engine::GameObject& root) {
    StretchFull(root);
    AddWindowAnimator(root, "Animators\\WindowNormal");
    MainWindowRefs refs;

    // The currency counters along the top; the fly-in effects aim at their icons.
    engine::GameObject& topBar = Node(root, "TopBar", kTop, {0.0f, -75.0f}, {1080.0f, 150.0f});
    struct Counter {
        const char* name;
        float x;
        engine::Ref<engine::Text>* text;
        engine::Ref<engine::Animator>* ani;
    };
    for (const Counter& c : {Counter{"Coin", -340.0f, &refs.coinTxt, &refs.coinAni},
                             Counter{"Diamond", 0.0f, &refs.diamondTxt, &refs.diamondAni},
                             Counter{"Star", 340.0f, &refs.starTxt, &refs.starAni}}) {
        engine::GameObject& counter = Node(topBar, c.name, kCentre, {c.x, 0.0f}, {320.0f, 90.0f});
        engine::GameObject& icon = Node(counter, "Icon", {0.0f, 0.5f}, {45.0f, 0.0f}, {80.0f, 80.0f});
        // The currency's own picture (the reward atlas names them as the counters are named).
        AddImage(icon, engine::Color::White()).SetSprite(AtlasUtil::GetSprite("Atlas/Reward", c.name));
        engine::GameObject& amount = Node(counter, "Amount", {0.5f, 0.5f}, {40.0f, 0.0f}, {220.0f, 80.0f});
        *c.text = AddText(amount, "0", 40);
        *c.ani = CounterAnimator(counter);
    }

    // The mission strip under the top bar and the skill buttons above the tabs.
    MainScreenBattleRefs battle = BuildMainScreenBattleParts(root);
    refs.missionProgress = battle.missionProgress;
    refs.skillButtons = battle.skillButtons;

    // The boost indicators beside the strip.
    refs.imageCoinAdd = BoostIndicator(root, "AddCoin", {-280.0f, -270.0f}, refs.addCoinObj);
    refs.imageSpeedUp = BoostIndicator(root, "SpeedUp", {-280.0f, -350.0f}, refs.speedUpObj);

    // Left side, clear of the pets' column and the hero at the edge: the speed-up (video
    // boost) button and the settings under it.
    refs.btnWatchVideo = PushButton(root, "BtnSpeedup", kTop, {-400.0f, -300.0f}, {140.0f, 140.0f}, "Speed");
    refs.btnSetting = PushButton(root, "BtnSetting", kTop, {-380.0f, -440.0f}, {100.0f, 100.0f}, "Set");

    // Right side: the extra button (its arrow turns) and the fold-out panel with the bestiary.
    engine::Button& extra = PushButton(root, "BtnExtra", kTop, {420.0f, -300.0f}, {140.0f, 140.0f}, "");
    refs.btnExtra = extra;
    engine::GameObject& arrow = Node(extra.gameObject(), "Arrow", kCentre, {}, {80.0f, 80.0f});
    AddText(arrow, ">", 60);
    refs.extraRotateTr = arrow;
    engine::GameObject& extraPart = Node(root, "Extra", kTop, {420.0f, -480.0f}, {160.0f, 160.0f});
    refs.btnPlayerInfo = PushButton(extraPart, "BtnChart", kCentre, {}, {140.0f, 140.0f}, "Book");
    extraPart.SetActive(false);
    refs.extraPart = extraPart;

    // The pet-on-sale entry on the right, under the extra panel.
    engine::GameObject& sale = Node(root, "PetOnSale", kTop, {420.0f, -680.0f}, {160.0f, 200.0f});
    engine::Button& saleButton = PushButton(sale, "BtnPetOnSale", kCentre, {0.0f, 20.0f}, {140.0f, 140.0f}, "");
    refs.btnPetOnSale = saleButton;
    refs.imagePetOnSale = AddImage(Node(saleButton.gameObject(), "Pet", kCentre, {}, {120.0f, 120.0f}), engine::Color::White());
    refs.textPetOnSaleTime = AddText(Node(sale, "Time", kBottom, {0.0f, 20.0f}, {160.0f, 40.0f}), "", 28);
    sale.SetActive(false);

    // The refill offer on the right, over the field (hidden until offered).
    engine::Button& refill = PushButton(root, "BtnEndlessFlag", kCentre, {400.0f, 150.0f}, {180.0f, 180.0f}, "Refill");
    refs.btnEndlessFlag = refill;
    refs.refillAni = refill.gameObject().AddComponent<engine::SkeletonAnimation>(engine::SkeletonDataBuilder("Refill")
                                                                                     .Animation("start", 0.5f)
                                                                                     .Animation("idle", 1.0f)
                                                                                     .Animation("end", 0.5f)
                                                                                     .Build());
    refs.refillAni->SetUpdateMode(engine::TimeMode::Unscaled);
    refill.gameObject().SetActive(false);

    // The tabs along the bottom.
    engine::GameObject& tabs = Node(root, "Tabs", kBottom, {0.0f, 90.0f}, {1080.0f, 180.0f});
    // Two on each side of the field's middle, above the banner's strip and under the field.
    refs.pet = Tab(tabs, "BtnPet", -445.0f, "Pets", "tab_pet");
    refs.player = Tab(tabs, "BtnPlayer", -265.0f, "Hero", "tab_hero");
    refs.quest = Tab(tabs, "BtnQuest", 265.0f, "Quests", "tab_quest");
    refs.wheel = Tab(tabs, "BtnWheel", 445.0f, "Wheel", "tab_wheel");
    engine::GameObject& playerPoints = Node(refs.player.button->gameObject(), "RedPoints", kCentre, {}, {170.0f, 170.0f});
    refs.playerRedPointForPlayer = RedPoint(playerPoints, "Player", {65.0f, 65.0f});
    refs.playerRedPointForSkill = RedPoint(playerPoints, "Skill", {65.0f, 65.0f});
    playerPoints.SetActive(false);
    refs.petRedPoint = RedPoint(refs.pet.button->gameObject(), "RedPoint", {65.0f, 65.0f});
    refs.questRedPoint = RedPoint(refs.quest.button->gameObject(), "RedPoint", {65.0f, 65.0f});
    refs.wheelRedPoint = RedPoint(refs.wheel.button->gameObject(), "RedPoint", {65.0f, 65.0f});

    // The pets' sale reaches the entry of this window.
    PetHooks::Instance().saleEntry.Install(root.AddComponent<MainWindow>(std::move(refs)));
}

}  // namespace bloomhold
