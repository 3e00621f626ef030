// The template of the older pet list screen (declared in PetTemplates.h): the pet tab with
// its rows ("PetPart/Rows/<n>") and the star store ("PetPart/Store/<row>"), the combat tab
// with the drag bar ("CombatPart/Bar"), the tab buttons "BtnPet" / "BtnCombat" with their red
// points, and "BtnClose".
#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/pets/PetListWindow.h"
#include "meta/pets/PetStore.h"
#include "meta/pets/PetTemplates.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kScreen{0.12f, 0.2f, 0.12f, 1.0f};
constexpr engine::Color kRow{0.16f, 0.26f, 0.16f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.25f, 0.25f, 1.0f};

// Pictures made here are anchored with kCentre, so their positions are offsets from the middle of
// the parent.
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour = kWhite) {
    return ui_parts::AddImage(ui_parts::Node(parent, std::move(name), kCentre, position, size), colour);
}

// Makes four marks 25 units apart around the middle of the row: x runs -37.5, -12.5, 12.5, 37.5.
// All four are made whatever the rarity; a pet row later hands them to pet_ui::ShowStars with the
// pet's star value.
std::vector<engine::Ref<engine::GameObject>> Stars(engine::GameObject& parent, engine::Vec2 at) {
    engine::GameObject& row = ui_parts::Node(parent, "Stars", kCentre, at, {100.0f, 25.0f});
    std::vector<engine::Ref<engine::GameObject>> marks;
    for (int i = 0; i < 4; ++i)
        marks.emplace_back(Picture(row, "Star" + std::to_string(i + 1), {-37.5f + 25.0f * static_cast<float>(i), 0.0f},
                                   {20.0f, 20.0f}, {1.0f, 0.85f, 0.2f, 1.0f})
                               .gameObject());
    return marks;
}

PetSkillChileScale& SkillMark(engine::GameObject& row, int index, float x) {
    engine::GameObject& mark = ui_parts::Node(row, "Skill" + std::to_string(index), kCentre, {x, 0.0f}, {90.0f, 90.0f});
    PetSkillChileScale::Refs refs;
    // The mark's size at rest, the same as its node. While the frame is on, ChangeScale takes the
    // frame's width instead, so the mark goes from 90 x 90 to 120 x 90; the frame's own height of
    // 100 is not used.
    refs.sizedata = {90.0f, 90.0f};
    engine::GameObject& frame = ui_parts::Node(mark, "Frame", kCentre, {0.0f, 0.0f}, {120.0f, 100.0f});
    ui_parts::AddImage(frame, {1.0f, 0.9f, 0.3f, 0.4f});
    refs.targetRect = frame;
    refs.lockImage = Picture(mark, "Lock", {0.0f, 0.0f}, {80.0f, 80.0f});
    engine::Image& unlock = Picture(mark, "Unlock", {0.0f, 0.0f}, {80.0f, 80.0f});
    // ChangeAmout shows progress through the fill amount, which needs the Filled type to draw only
    // a part of the picture.
    unlock.SetType(engine::ImageType::Filled);
    refs.UnlockImage = unlock;
    refs.text = AddLabel(mark, "Note", {0.0f, -55.0f}, {160.0f, 24.0f}, "", 18);
    return mark.AddComponent<PetSkillChileScale>(std::move(refs));
}

// Builds a row with empty labels. Its zero position is temporary: makeRow places the row after it
// has joined the content.
PetUIItem& BuildRow(engine::GameObject& content) {
    engine::GameObject& row = ui_parts::Node(content, "Row", {0.5f, 1.0f}, {0.0f, 0.0f}, {1000.0f, 150.0f});
    ui_parts::AddImage(row, kRow);
    PetUIItemRefs refs;
    // Border, mask and icon share one centre and shrink from 120 to 110 to 96, which leaves a rim
    // 5 wide for the border and 7 wide for the mask.
    refs.starBorder = Picture(row, "StarBorder", {-430.0f, 5.0f}, {120.0f, 120.0f});
    refs.starMask = Picture(row, "StarMask", {-430.0f, 5.0f}, {110.0f, 110.0f});
    refs.icon = Picture(row, "Icon", {-430.0f, 5.0f}, {96.0f, 96.0f});
    refs.starMark = Stars(row, {-430.0f, -60.0f});
    refs.nameTxt = AddLabel(row, "Name", {-250.0f, 35.0f}, {220.0f, 40.0f}, "", 30);
    refs.baseAttackTxt = AddLabel(row, "LevelLine", {-250.0f, -25.0f}, {220.0f, 40.0f}, "", 24);
    refs.skill01 = SkillMark(row, 1, -60.0f);
    refs.skill02 = SkillMark(row, 2, 50.0f);
    refs.skill03 = SkillMark(row, 3, 160.0f);
    engine::Button& upgrade = AddButton(row, "BtnUpgrade", {350.0f, 30.0f}, {240.0f, 70.0f}, "Up");
    refs.btnUpgrade = upgrade;
    refs.costTxt = AddLabel(upgrade.gameObject(), "Cost", {0.0f, -24.0f}, {240.0f, 26.0f}, "", 22);
    refs.btnWatchVideo = AddButton(row, "BtnWatchVideo", {350.0f, -40.0f}, {240.0f, 60.0f}, "Free (video)");
    // The row stays inactive until FillPetList switches it on and calls Init, which gives it a
    // pet.
    row.SetActive(false);
    PetUIItem& item = row.AddComponent<PetUIItem>(std::move(refs));
    return item;
}

// The index counts from 0 but the names from 1: index 2 is "Item3" at x = 80 + 150 * 2 = 380. The
// step of 150 leaves 10 between rows 140 wide.
PetStoreItem& BuildStoreRow(engine::GameObject& list, std::size_t index) {
    engine::GameObject& row =
        ui_parts::Node(list, "Item" + std::to_string(index + 1), {0.0f, 0.5f},
                       {80.0f + 150.0f * static_cast<float>(index), 0.0f}, {140.0f, 180.0f});
    ui_parts::AddImage(row, kRow);
    PetStoreItemRefs refs;
    refs.border = Picture(row, "Border", {0.0f, 25.0f}, {110.0f, 110.0f});
    refs.mask = Picture(row, "Mask", {0.0f, 25.0f}, {100.0f, 100.0f});
    refs.icon = Picture(row, "Icon", {0.0f, 25.0f}, {90.0f, 90.0f});
    refs.stars = Stars(row, {0.0f, 85.0f});
    engine::Button& buy = AddButton(row, "BtnPurchase", {0.0f, -60.0f}, {130.0f, 50.0f}, "");
    refs.btnPurchase = buy;
    refs.costTxt = AddLabel(buy.gameObject(), "Cost", {0.0f, 0.0f}, {130.0f, 40.0f}, "", 26);
    refs.redPoint = Picture(row, "RedPoint", {55.0f, 75.0f}, {24.0f, 24.0f}, kRed).gameObject();
    row.SetActive(false);
    return row.AddComponent<PetStoreItem>(std::move(refs));
}

}  // namespace

void BuildPetListWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    AddBackdrop(root, kScreen);
    AddLabel(root, "Title", {0.0f, 890.0f}, {600.0f, 90.0f}, "Pets", 64);
    PetWindowRefs refs;
    refs.btnClose = AddButton(root, "BtnClose", {470.0f, 880.0f}, {110.0f, 110.0f}, "X");
    engine::Button& petTab = AddButton(root, "BtnPet", {-250.0f, 760.0f}, {300.0f, 100.0f}, "Pets");
    engine::Button& combatTab = AddButton(root, "BtnCombat", {250.0f, 760.0f}, {300.0f, 100.0f}, "Combat");
    refs.btnPet = petTab;
    refs.btnCombat = combatTab;
    // The red point hangs under its tab button, and that button is hidden while its tab is open,
    // so the point can be seen only from the other tab.
    refs.levelUpRedPoints.emplace_back(Picture(petTab.gameObject(), "RedPoint", {130.0f, 35.0f}, {30.0f, 30.0f}, kRed).gameObject());
    refs.combatRedPoints.emplace_back(Picture(combatTab.gameObject(), "RedPoint", {130.0f, 35.0f}, {30.0f, 30.0f}, kRed).gameObject());
    engine::GameObject& petPart = ui_parts::Node(root, "PetPart", kCentre, {0.0f, -60.0f}, {1080.0f, 1500.0f});
    engine::GameObject& rows = ui_parts::Node(petPart, "Rows", {0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 1200.0f});
    // With the pivot on the top edge, the rows area hangs down from the top of the tab.
    if (engine::RectTransform* rect = rows.rectTransform()) rect->SetPivot({0.5f, 1.0f});
    refs.petItemContent = rows;
    refs.makeRow = [](engine::GameObject& content) -> PetUIItem& {
        PetUIItem& row = BuildRow(content);
        // The new row is already a child here, so the count minus one is its index from 0: the
        // first row stands at y = -10, the second at -170, the third at -330. Only rows may be
        // children of this content, or the count would leave a gap.
        const float index = static_cast<float>(content.ChildCount() - 1);
        row.rectTransform()->SetAnchoredPosition({0.0f, -10.0f - 160.0f * index});
        return row;
    };
    engine::GameObject& store = ui_parts::Node(petPart, "Store", {0.5f, 0.0f}, {0.0f, 110.0f}, {1080.0f, 200.0f});
    // The store gets the builder itself and no rows are made here.
    store.AddComponent<PetStoreUI>(BuildStoreRow);
    refs.petPart = petPart;
    engine::GameObject& combatPart = ui_parts::Node(root, "CombatPart", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    BuildPetDragBar(combatPart);
    refs.combatPart = combatPart;
    // Added last, because the refs are moved into the component and have to be complete by then.
    root.AddComponent<PetWindow>(std::move(refs));
}

}  // namespace bloomhold
