/*
 * Builds the quest window's object tree in code and wires it to its components. BuildQuestWindow
 * creates the panel, tabs and two pages, gathers references to them in QuestWindowRefs and passes
 * those to QuestWindow when it is added. It builds no rows: BuildRow goes along as a function, and
 * each call makes one row with its own QuestDisplay. RegisterQuestWindows ties the window builder
 * to its window name.
 */
#include "meta/quest/QuestTemplates.h"

#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/quest/QuestDisplay.h"
#include "meta/quest/QuestWindow.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {
namespace {

using namespace popup_parts;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};
constexpr engine::Color kRow{0.22f, 0.32f, 0.22f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The distance from one row to the next; the row itself is made 10 shorter, which leaves the gap
// between rows.
constexpr float kRowHeight = 130.0f;
constexpr float kFirstRowY = 560.0f;

engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour = kWhite) {
    return ui_parts::AddImage(ui_parts::Node(parent, std::move(name), kCentre, position, size), colour);
}

// Returns the row inactive, so the caller has to activate it once it is filled. The index sets
// both name and place, and two rows with the same index in one list would cover each other.
QuestDisplay& BuildRow(engine::GameObject& content, int index) {
    // Rows run downwards from the first: index 0 sits at y 560, index 1 at 430, index 2 at 300.
    engine::GameObject& row = ui_parts::Node(content, "Row" + std::to_string(index), kCentre,
                                             {0.0f, kFirstRowY - kRowHeight * static_cast<float>(index)},
                                             {940.0f, kRowHeight - 10.0f});
    ui_parts::AddImage(row, kRow);
    QuestDisplayRefs refs;
    refs.nameTxt = AddLabel(row, "NameTxt", {-170.0f, 25.0f}, {560.0f, 50.0f}, "", 36);
    refs.desTxt = AddLabel(row, "DesTxt", {-170.0f, -28.0f}, {560.0f, 44.0f}, "", 26);

    engine::GameObject& normal = ui_parts::Node(row, "NormalReward", kCentre, {180.0f, 0.0f}, {120.0f, 110.0f});
    refs.normalReward = normal;
    refs.normalRewardIcon = Picture(normal, "Icon", {0.0f, 15.0f}, {70.0f, 70.0f});
    refs.normalRewardCount = AddLabel(normal, "Count", {0.0f, -38.0f}, {120.0f, 34.0f}, "", 26);

    // Takes the same place and size as the normal reward, so the two views must not be shown
    // together; this one starts hidden.
    engine::GameObject& pet = ui_parts::Node(row, "PetReward", kCentre, {180.0f, 0.0f}, {120.0f, 110.0f});
    refs.petReward = pet;
    refs.petMask = Picture(pet, "Mask", {0.0f, 10.0f}, {90.0f, 90.0f});
    refs.petRewardIcon = Picture(pet, "Icon", {0.0f, 10.0f}, {80.0f, 80.0f});
    engine::GameObject& stars = ui_parts::Node(pet, "Stars", kCentre, {0.0f, -45.0f}, {120.0f, 24.0f});
    // The centres fall at x -36, -12, 12 and 36, which keeps the four stars centred with gaps of
    // 4. petStars[0] is "Star1".
    for (int i = 0; i < 4; ++i)
        refs.petStars.emplace_back(
            Picture(stars, "Star" + std::to_string(i + 1), {-36.0f + 24.0f * static_cast<float>(i), 0.0f}, {20.0f, 20.0f},
                    {1.0f, 0.85f, 0.2f, 1.0f})
                .gameObject());
    pet.SetActive(false);

    engine::Button& claim = AddButton(row, "BtnClaim", {355.0f, 0.0f}, {210.0f, 100.0f}, "");
    refs.btnClaim = claim;
    // The button's own label doubles as the quest's state text; if no such child is found,
    // stateTxt stays unset.
    if (engine::GameObject* label = claim.gameObject().Find("Label")) refs.stateTxt = label->GetComponent<engine::Text>();
    row.SetActive(false);
    return row.AddComponent<QuestDisplay>(std::move(refs));
}

// Both pages get the same rectangle, and neither is hidden here.
engine::GameObject& Page(engine::GameObject& panel, std::string name) {
    return ui_parts::Node(panel, std::move(name), kCentre, {0.0f, -60.0f}, {980.0f, 1500.0f});
}

}  // namespace

void BuildQuestWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    AddBackdrop(root, kShade);
    engine::GameObject& panel = AddPanel(root, {1000.0f, 1760.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 800.0f}, {700.0f, 100.0f}, "Quests", 64);

    QuestWindowRefs refs;
    refs.btnClose = AddButton(panel, "BtnClose", {430.0f, 800.0f}, {110.0f, 110.0f}, "X");
    refs.btnNomal = AddButton(panel, "BtnNormal", {-220.0f, 690.0f}, {400.0f, 100.0f}, "Main");
    refs.btnDaily = AddButton(panel, "BtnDaily", {220.0f, 690.0f}, {400.0f, 100.0f}, "Daily");

    engine::GameObject& normal = Page(panel, "NormalParent");
    refs.normalParent = normal;
    refs.normalContent = ui_parts::FullNode(normal, "Content");
    engine::GameObject& daily = Page(panel, "DailyParent");
    refs.dailyParent = daily;
    refs.dailyContent = ui_parts::FullNode(daily, "Content");
    // A child of the daily page, so it disappears with that tab.
    engine::GameObject& remind = ui_parts::Node(daily, "DailyCompleteRemind", kCentre, {0.0f, 0.0f}, {900.0f, 300.0f});
    refs.dailyCompleteRemind = remind;
    AddLabel(remind, "Notice", {0.0f, 60.0f}, {880.0f, 80.0f}, "New daily quests in", 44);
    // Hangs on the page and not on the notice, so hiding the notice below does not affect it.
    refs.dailyRemindTxt = AddLabel(daily, "DailyRemindTxt", {0.0f, -40.0f}, {600.0f, 90.0f}, "", 60);
    remind.SetActive(false);
    refs.questDisplayPrefab = BuildRow;
    // Added last because the references are moved into the component; anything set on refs
    // afterwards would not reach it.
    root.AddComponent<QuestWindow>(std::move(refs));
}

void RegisterQuestWindows() { SetWindowBuilder(WindowName::QuestWindow, BuildQuestWindow); }

}  // namespace bloomhold
