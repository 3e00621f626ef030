/*
 * Builds the skill slot machine: three reels of three items each, the name strip and the closing
 * buttons. The window component measures the item spacing from the heights set here and adds
 * further items through the same item builder, so template and window must agree on the layout.
 */
#include "meta/skillslot/SkillSlotTemplates.h"

#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/skillslot/SkillSlotWindow.h"
#include "meta/skillslot/SlotPrizeItem.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.3f, 0.18f, 0.1f, 0.95f};
constexpr int kReels = 3;
constexpr int kItemsPerReel = 3;
constexpr float kSpacing = 100.0f;

}  // namespace

// Leaves the item at height 0 and without a skill; the caller places it, here or in the window's
// SetupReels.
SlotPrizeItem& BuildSlotPrizeItem(engine::GameObject& reel) {
    engine::GameObject& item = ui_parts::Node(reel, "Item", kCentre, {0.0f, 0.0f}, {160.0f, 90.0f});
    engine::Image& icon = ui_parts::AddImage(ui_parts::Node(item, "Icon", kCentre, {0.0f, 0.0f}, {90.0f, 90.0f}),
                                             {1.0f, 1.0f, 1.0f, 1.0f});
    return item.AddComponent<SlotPrizeItem>(engine::Ref<engine::Image>(&icon));
}

void BuildSkillSlotWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1100.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 460.0f}, {800.0f, 100.0f}, "New skill", 64);

    SkillSlotWindowRefs refs;
    engine::GameObject& reels = ui_parts::Node(panel, "Reels", kCentre, {0.0f, 120.0f}, {720.0f, 360.0f});
    ui_parts::AddImage(reels, {0.1f, 0.1f, 0.1f, 0.8f});
    for (int r = 0; r < kReels; ++r) {
        // Reel centres lie at x -240, 0 and 240; reels 200 wide leave gaps of 40.
        engine::GameObject& reel = ui_parts::Node(reels, "Reel" + std::to_string(r), kCentre,
                                                  {-240.0f + 240.0f * static_cast<float>(r), 0.0f}, {200.0f, 340.0f});
        for (int k = 0; k < kItemsPerReel; ++k) {
            SlotPrizeItem& item = BuildSlotPrizeItem(reel);
            // Heights -100, 0 and 100. The first two items must differ in height, since the window
            // takes their distance as the spacing for every reel.
            item.transform().SetLocalPosition({0.0f, kSpacing * static_cast<float>(k - 1), 0.0f});
        }
        // The order of this list is the order in which the reels start and stop, so here from left
        // to right.
        refs.rewardGroupsTr.emplace_back(&reel);
    }
    refs.makePrizeItem = [](engine::GameObject& reel) -> SlotPrizeItem& { return BuildSlotPrizeItem(reel); };

    engine::GameObject& name = ui_parts::Node(panel, "NamePart", kCentre, {0.0f, -140.0f}, {700.0f, 100.0f});
    ui_parts::AddImage(name, {0.9f, 0.8f, 0.4f, 0.4f});
    refs.namePart = name;
    refs.skillNameTxt = AddLabel(name, "SkillNameTxt", {0.0f, 0.0f}, {680.0f, 90.0f}, "", 56);
    name.SetActive(false);

    engine::GameObject& end = ui_parts::Node(panel, "RollEnd", kCentre, {0.0f, -360.0f}, {860.0f, 300.0f});
    refs.rollEndPart = end;
    refs.btnClaim = AddButton(end, "BtnClaim", {-200.0f, 0.0f}, {360.0f, 150.0f}, "Claim");
    // Nested in RollEnd, so the re-roll shows only while both parts are active, while the claim
    // depends on RollEnd alone.
    engine::GameObject& again = ui_parts::Node(end, "RollAgain", kCentre, {200.0f, 0.0f}, {380.0f, 170.0f});
    refs.rollAgainPart = again;
    refs.btnWatchVideo = AddButton(again, "BtnWatchVideo", {0.0f, 0.0f}, {360.0f, 150.0f}, "Roll again");
    // Hidden only after its buttons are in place; the window shows it when all reels have stopped.
    end.SetActive(false);

    root.AddComponent<SkillSlotWindow>(std::move(refs));
}

void RegisterSkillSlotWindows() { SetWindowBuilder(WindowName::SkillSlotWindow, BuildSkillSlotWindow); }

}  // namespace bloomhold
