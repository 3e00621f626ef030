#include "screens/scene/WindowTemplates.h"

#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/fight/FightWindow.h"
#include "screens/loading/LoadingWindow.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "screens/windows/PlaceholderWindow.h"
#include "screens/windows/WindowCatalog.h"

namespace bloomhold {

namespace {

using namespace ui_parts;

// Anchors are fractions of the parent, with x from left to right and y from bottom to top. Offsets
// count from the anchor, so a node at kTop with y -190 sits 190 units below the top edge.
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};

}  // namespace

void BuildFightWindow(engine::GameObject& root, std::unique_ptr<IFightBattle> battle) {
    StretchFull(root);
    // Opens with a short animation and closes at once: it is closed and reopened within one
    // call at every won mission, and its routines end with the closing.
    AddWindowAnimator(root, "Animators\\WindowShowOnly");

    FightWindowRefs refs;
    // Only the mission text and the boss part hang under HidePart. The red overlay, the mission
    // title and the fight time are children of the root, so switching HidePart off leaves them as
    // they are.
    engine::GameObject& hidePart = FullNode(root, "HidePart");
    refs.hidePart = hidePart;
    engine::GameObject& mission = Node(hidePart, "MissionTxt", kTop, {0.0f, -190.0f}, {700.0f, 80.0f});
    refs.missionTxt = AddText(mission, "", 56);

    // The boss part is the countdown bar's parent: shown on boss missions only.
    engine::GameObject& bossPart = Node(hidePart, "BossPart", kTop, {0.0f, -330.0f}, {900.0f, 200.0f});
    // The two bars are 85 units apart between centres, 45 above the middle and 40 below it. Half
    // their heights is 25 + 18 = 43, which leaves a gap of 42.
    engine::GameObject& blood = Node(bossPart, "BloodSlider", kCentre, {0.0f, 45.0f}, {900.0f, 50.0f});
    // This bar runs from 0 to 100 while the time bar below runs from 0 to 1: a quarter is 25 here
    // and 0.25 there.
    refs.bloodSlider = AddBar(blood, 0.0f, 100.0f, {0.85f, 0.15f, 0.15f, 1.0f});
    engine::GameObject& bloodText = FullNode(blood, "BloodTxt");
    refs.bloodTxt = AddText(bloodText, "", 36);
    engine::GameObject& time = Node(bossPart, "TimeSlider", kCentre, {0.0f, -40.0f}, {900.0f, 36.0f});
    refs.timeSlider = AddBar(time, 0.0f, 1.0f, {0.95f, 0.8f, 0.2f, 1.0f});
    engine::GameObject& countDown = FullNode(time, "CountDownTxt");
    refs.countDownTxt = AddText(countDown, "", 32);
    bossPart.SetActive(false);

    engine::GameObject& colorPart = FullNode(root, "ColorPart");
    AddImage(colorPart, {1.0f, 0.0f, 0.0f, 0.25f});
    colorPart.SetActive(false);
    refs.colorPart = colorPart;

    engine::GameObject& title = Node(root, "MissionTitle", kCentre, {0.0f, 350.0f}, {900.0f, 160.0f});
    AddText(title, "", 96);
    // When the controller does not load, the title stays as plain text and missionTitleAni stays
    // empty, so code that plays it has to check the ref first.
    if (auto controller = engine::AnimatorController::Load("Animators\\MissionTitle"))
        refs.missionTitleAni = title.AddComponent<engine::Animator>(std::move(controller));

    engine::GameObject& fightTime = Node(root, "FightTimeTxt", kTopLeft, {220.0f, -60.0f}, {400.0f, 50.0f});
    refs.fightTimeTxt = AddText(fightTime, "", 28);
    fightTime.SetActive(false);

    // Both refs and battle are moved from here, so every child must be created and stored before
    // this line.
    root.AddComponent<FightWindow>(std::move(refs), std::move(battle));
}

void BuildLoadingWindow(engine::GameObject& root) {
    StretchFull(root);
    LoadingWindowRefs refs;
    engine::GameObject& bg = FullNode(root, "Bg");
    AddImage(bg, {0.05f, 0.12f, 0.05f, 1.0f});
    refs.bg = bg;
    engine::GameObject& bar = Node(root, "Bar", kBottom, {0.0f, 300.0f}, {800.0f, 44.0f});
    AddImage(bar, {0.1f, 0.1f, 0.1f, 0.8f});
    engine::GameObject& fill = FullNode(bar, "Fill");
    // The fill covers the whole bar, and only the fill amount decides how much of it is drawn,
    // from the left edge rightwards. At 0.5 the left 400 of the 800 units show; it starts at 0, an
    // empty bar.
    engine::Image& fillImage = AddImage(fill, {0.4f, 0.85f, 0.3f, 1.0f});
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFillMethod(engine::FillMethod::Horizontal);
    fillImage.SetFillOrigin(static_cast<int>(engine::OriginHorizontal::Left));
    fillImage.SetFillAmount(0.0f);
    refs.sliderImg = fillImage;
    engine::GameObject& progress = Node(root, "Progress", kBottom, {0.0f, 370.0f}, {800.0f, 60.0f});
    AddText(progress, "Loading", 40);
    refs.progress = progress;
    root.AddComponent<LoadingWindow>(std::move(refs));
}

// The window type decides two things. A Popup gets the popup animation and a backdrop, a Normal
// window gets the normal animation and no backdrop, and any other type combines the normal
// animation with a backdrop.
void BuildPlaceholderWindow(engine::GameObject& root, const WindowSettings& settings) {
    StretchFull(root);
    AddWindowAnimator(root, settings.type == WindowType::Popup ? "Animators\\WindowPopup" : "Animators\\WindowNormal");
    // The id's name and a close button: a stand-in never traps the player. Popups and top
    // windows take every touch around their panel; a screen (the main screen's tabs open
    // them) leaves the tabs and the top bar pressable.
    if (settings.type != WindowType::Normal) popup_parts::AddBackdrop(root, {0.0f, 0.0f, 0.0f, 0.6f});
    engine::GameObject& panel = popup_parts::AddPanel(root, {900.0f, 600.0f}, {0.14f, 0.22f, 0.14f, 0.95f});
    popup_parts::AddLabel(panel, "Title", {0.0f, 60.0f}, {800.0f, 120.0f}, WindowNameText(settings.id), 48);
    popup_parts::AddLabel(panel, "Note", {0.0f, -60.0f}, {800.0f, 80.0f}, "Coming soon", 36);
    PlaceholderWindowRefs refs;
    refs.btnClose = popup_parts::AddButton(panel, "BtnClose", {0.0f, -200.0f}, {400.0f, 130.0f}, "Close");
    // The settings go on to the component, so one class can serve every id that has no builder of
    // its own.
    root.AddComponent<PlaceholderWindow>(settings, std::move(refs));
}

}  // namespace bloomhold
