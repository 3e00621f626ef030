/*
 * Lays out five meta popups in code and hands their builders to the UI scene. Each builder creates
 * the popup's nodes under the given root, records the ones the window needs in a refs struct, and
 * adds the window component last, moving the filled struct into it. The builders hold no state of
 * their own, so a node that is not put in the refs is plain decoration to the window.
 * RegisterMetaWindows ties window ids to these builders and then lets the other meta areas
 * register theirs.
 */
#include "meta/scene/MetaWindows.h"

#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chart/ChartTemplates.h"
#include "meta/chart/NewChartWindow.h"
#include "meta/hero/HeroTemplates.h"
#include "meta/popups/PopupWindows.h"
#include "meta/daily/DailyTemplates.h"
#include "meta/quest/QuestTemplates.h"
#include "meta/pets/PetTemplates.h"
#include "meta/wheel/WheelTemplates.h"
#include "meta/rebirth/NewLiveInfoWindow.h"
#include "meta/rebirth/NewLiveRewardWindow.h"
#include "meta/rebirth/WatchVideoRebornWindow.h"
#include "meta/reward/RewardWindow.h"
#include "meta/skillslot/SkillSlotTemplates.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};
constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};

// A centred image node; without a colour it is opaque white.
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour = kCard) {
    return ui_parts::AddImage(ui_parts::Node(parent, std::move(name), kCentre, position, size), colour);
}

// Used for groups that are switched on and off as a whole.
engine::GameObject& Part(engine::GameObject& parent, std::string name) { return ui_parts::FullNode(parent, std::move(name)); }

// A pet card: mask, border, icon and a row of up to four star objects.
struct PetCardRefs {
    // Handles only: the objects belong to the scene, so the card can be copied into a window's
    // refs and dropped.
    engine::Ref<engine::Image> icon, mask, border;
    std::vector<engine::Ref<engine::GameObject>> stars;
};

// The three pictures and the star row become direct children of `parent`, with no card node around
// them, so a card is hidden by hiding its parent. The sizes go down from 300 to 280 to 240 about
// the same centre.
PetCardRefs PetCard(engine::GameObject& parent, engine::Vec2 position) {
    PetCardRefs card;
    card.border = Picture(parent, "PetBorder", position, {300.0f, 300.0f});
    card.mask = Picture(parent, "PetMask", position, {280.0f, 280.0f});
    card.icon = Picture(parent, "PetIcon", position, {240.0f, 240.0f});
    // 190 below the card's centre: the border ends at 150 and the row's top edge lies at 160,
    // which leaves a gap of 10.
    engine::GameObject& stars = ui_parts::Node(parent, "Stars", kCentre, {position.x, position.y - 190.0f}, {300.0f, 60.0f});
    for (int i = 0; i < 4; ++i) {
        // The x positions come out as -90, -30, 30 and 90, centred on the row; stars 50 wide and
        // 60 apart leave gaps of 10.
        engine::Image& star = Picture(stars, "Star" + std::to_string(i + 1), {-90.0f + 60.0f * static_cast<float>(i), 0.0f},
                                      {50.0f, 50.0f}, {1.0f, 0.85f, 0.2f, 1.0f});
        // Keeps the star's object, not its image, so a star can be switched off entirely.
        card.stars.emplace_back(star.gameObject());
    }
    return card;
}

}  // namespace

// Holds three layouts in one panel: a normal reward and a pet under SingleReward, and a pet turned
// into something else under ExchangeReward. The template is left with the normal reward active;
// the title and the claim button sit outside the layouts and serve all three.
void BuildRewardWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1000.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 400.0f}, {800.0f, 120.0f}, "Reward", 72);

    RewardWindowRefs refs;
    engine::GameObject& single = Part(panel, "SingleReward");
    refs.singleReward = single;
    engine::GameObject& normal = Part(single, "SingleNormalReward");
    refs.singleNormalReward = normal;
    refs.normalRewardIcon = Picture(normal, "NormalRewardIcon", {0.0f, 100.0f}, {260.0f, 260.0f});
    refs.normalRewardCountText = AddLabel(normal, "NormalRewardCountText", {0.0f, -110.0f}, {600.0f, 100.0f}, "", 64);
    engine::GameObject& petPart = Part(single, "SinglePetReward");
    refs.singlePetReward = petPart;
    // Both pet cards use the same child names, so a search for "PetIcon" by name has to start at
    // SinglePetReward or ExchangeReward.
    PetCardRefs singleCard = PetCard(petPart, {0.0f, 80.0f});
    refs.singlePetIcon = singleCard.icon;
    refs.singlePetMask = singleCard.mask;
    refs.singlePetBorder = singleCard.border;
    refs.singlePetStars = singleCard.stars;

    engine::GameObject& exchange = Part(panel, "ExchangeReward");
    refs.exchangeReward = exchange;
    // Reads from left to right: the card's border spans x -350 to -50, the arrow -50 to 50, and
    // the resulting icon 100 to 300.
    PetCardRefs exchangeCard = PetCard(exchange, {-200.0f, 80.0f});
    refs.exchangePetIcon = exchangeCard.icon;
    refs.exchangePetMask = exchangeCard.mask;
    refs.exchangePetBorder = exchangeCard.border;
    refs.exchangePetStars = exchangeCard.stars;
    AddLabel(exchange, "Arrow", {0.0f, 80.0f}, {100.0f, 100.0f}, ">", 80);
    refs.afterExchangeIcon = Picture(exchange, "AfterExchangeIcon", {200.0f, 80.0f}, {200.0f, 200.0f});
    refs.exchangeCountTxt = AddLabel(exchange, "ExchangeCountTxt", {200.0f, -110.0f}, {360.0f, 100.0f}, "", 56);
    exchange.SetActive(false);
    petPart.SetActive(false);

    refs.btnClaim = AddButton(panel, "BtnClaim", {0.0f, -360.0f}, {500.0f, 150.0f}, "Claim");
    // `refs` is moved from here, so every field must be filled before this line.
    root.AddComponent<RewardWindow>(std::move(refs));
}

// `startReborn` is passed on to the window untouched, empty or not.
void BuildNewLiveInfoWindow(engine::GameObject& root, std::function<void()> startReborn) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1100.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 450.0f}, {800.0f, 110.0f}, "Rebirth", 72);

    NewLiveInfoWindowRefs refs;
    refs.curMissionTxt = AddLabel(panel, "CurMissionTxt", {0.0f, 320.0f}, {800.0f, 80.0f}, "", 52);
    refs.rebornRewardTxt = AddLabel(panel, "RebornRewardTxt", {0.0f, 180.0f}, {800.0f, 90.0f}, "", 60);
    refs.btnClose = AddButton(panel, "BtnClose", {380.0f, 480.0f}, {110.0f, 110.0f}, "X");
    engine::Button& reborn = AddButton(panel, "BtnReborn", {0.0f, -20.0f}, {600.0f, 150.0f}, "Rebirth");
    refs.btnReborn = reborn;
    // A child of the button, so it moves and hides with it, and its offset counts from the
    // button's centre: 250 plus half of 80 is 290, just inside the right edge at 300.
    refs.freeSign = Picture(reborn.gameObject(), "FreeSign", {250.0f, 50.0f}, {80.0f, 60.0f}).gameObject();
    engine::Button& video = AddButton(panel, "BtnWatchVideo", {0.0f, -230.0f}, {600.0f, 150.0f}, "Rebirth x2");
    refs.btnWatchVideo = video;
    refs.rewardDoubleTxt = AddLabel(video.gameObject(), "RewardDoubleTxt", {0.0f, -50.0f}, {500.0f, 50.0f}, "", 34);
    refs.adSign = Picture(video.gameObject(), "AdSign", {250.0f, 50.0f}, {80.0f, 60.0f}, {0.9f, 0.3f, 0.2f, 1.0f}).gameObject();
    // A child of the panel, not of the button: hiding the video button leaves the hand in place.
    // It lies over that button's lower edge, which is at -230 - 75 = -305.
    refs.handAni = Picture(panel, "HandAni", {200.0f, -300.0f}, {120.0f, 120.0f}, {1.0f, 0.9f, 0.8f, 1.0f}).gameObject();
    root.AddComponent<NewLiveInfoWindow>(std::move(refs), std::move(startReborn));
}

// Does without AddPopupFrame: it stretches the root, adds the animator and makes the panel itself,
// and passes no shade colour. It has no button, so nothing in the template lets the player close
// it.
void BuildNewLiveRewardWindow(engine::GameObject& root) {
    StretchFull(root);
    // The doubled backslash is an escape; the path holds a single one.
    ui_parts::AddWindowAnimator(root, "Animators\\WindowPopup");
    engine::GameObject& panel = AddPanel(root, {700.0f, 400.0f}, kPanel);
    Picture(panel, "DiamondIcon", {-180.0f, 0.0f}, {160.0f, 160.0f}, {0.4f, 0.8f, 1.0f, 1.0f});
    NewLiveRewardWindowRefs refs;
    refs.rewardCount = AddLabel(panel, "RewardCount", {100.0f, 0.0f}, {400.0f, 120.0f}, "", 72);
    root.AddComponent<NewLiveRewardWindow>(std::move(refs));
}

void BuildWatchVideoRebornWindow(engine::GameObject& root) {
    // The shade has zero alpha, so the screen behind is not darkened.
    engine::GameObject& panel = AddPopupFrame(root, {0.0f, 0.0f, 0.0f, 0.0f}, {860.0f, 700.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 220.0f}, {780.0f, 160.0f}, "Rebirth one hour sooner", 56);
    WatchVideoRebornWindowRefs refs;
    refs.btnWatchVideo = AddButton(panel, "BtnWatchVideo", {0.0f, -120.0f}, {600.0f, 150.0f}, "-1 h (video)");
    refs.btnClose = AddButton(panel, "BtnClose", {360.0f, 300.0f}, {110.0f, 110.0f}, "X");
    root.AddComponent<WatchVideoRebornWindow>(std::move(refs));
}

void BuildNewChartWindow(engine::GameObject& root, std::function<void()> checkClear) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1100.0f}, kPanel);
    NewChartWindowRefs refs;
    refs.titleTxt = AddLabel(panel, "TitleTxt", {0.0f, 450.0f}, {800.0f, 110.0f}, "", 72);
    // An empty holder, 500 by 500, with no image of its own. It spans y -150 to 350, between the
    // title and the name label.
    refs.content = ui_parts::Node(panel, "Content", kCentre, {0.0f, 100.0f}, {500.0f, 500.0f});
    refs.nameTxt = AddLabel(panel, "NameTxt", {0.0f, -200.0f}, {800.0f, 90.0f}, "", 56);
    refs.btnConfirm = AddButton(panel, "BtnConfirm", {-200.0f, -400.0f}, {360.0f, 140.0f}, "OK");
    // The button's own caption stays empty because RewardTxt covers it; the window gets that label
    // in its refs and can write to it.
    engine::Button& unlock = AddButton(panel, "BtnUnlock", {200.0f, -400.0f}, {360.0f, 140.0f}, "");
    refs.btnUnlock = unlock;
    refs.rewardTxt = AddLabel(unlock.gameObject(), "RewardTxt", {0.0f, 0.0f}, {340.0f, 120.0f}, "", 48);
    root.AddComponent<NewChartWindow>(std::move(refs), std::move(checkClear));
}

void RegisterMetaWindows() {
    SetWindowBuilder(WindowName::RewardWindow, BuildRewardWindow);
    // A lambda is needed because default arguments do not survive in a function pointer. Called
    // with the root alone, the builder gets an empty callback.
    SetWindowBuilder(WindowName::NewLiveInfoWindow, [](engine::GameObject& root) { BuildNewLiveInfoWindow(root); });
    SetWindowBuilder(WindowName::NewLiveRewardWindow, BuildNewLiveRewardWindow);
    SetWindowBuilder(WindowName::WatchVideoRebornWindow, BuildWatchVideoRebornWindow);
    SetWindowBuilder(WindowName::NewChartWindow, [](engine::GameObject& root) { BuildNewChartWindow(root); });
    RegisterPopupWindows();
    RegisterQuestWindows();
    RegisterDailyWindows();
    RegisterHeroWindows();
    RegisterSkillSlotWindows();
    RegisterChartWindows();
    RegisterPetWindows();
    RegisterWheelWindows();
}

}  // namespace bloomhold
