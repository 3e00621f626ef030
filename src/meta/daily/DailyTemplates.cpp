/*
 * Builds the daily reward popup in code: the frame, seven day cells, two buttons and the factories
 * for the cell contents. BuildDailyWindow collects references to these parts and finally moves
 * them into a DailyWindow component on the root. The star, pet and mark factories are only stored
 * here; the window calls them with a cell as parent when it fills that cell. DailyWindow finds
 * parts inside the results by path, so node names and nesting must match on both sides.
 */
#include "meta/daily/DailyTemplates.h"

#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/daily/DailyWindow.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {
namespace {

using namespace popup_parts;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};
constexpr engine::Color kCell{0.85f, 0.8f, 0.6f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Vec2 kCellSize{200.0f, 260.0f};

engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour = kWhite) {
    return ui_parts::AddImage(ui_parts::Node(parent, std::move(name), kCentre, position, size), colour);
}

// The count label starts empty; DailyWindow::FillCell writes the amount.
engine::GameObject& StarReward(engine::GameObject& cell) {
    engine::GameObject& root = ui_parts::FullNode(cell, "StarReward");
    Picture(root, "Icon", {0.0f, 20.0f}, {120.0f, 120.0f});
    AddLabel(root, "Count", {0.0f, -80.0f}, {190.0f, 60.0f}, "", 40);
    return root;
}

// The icon sits under the mask, giving the path "Content/Mask/Icon". The 150-unit mask centred on
// the 170-unit border leaves a rim of 10 on each side.
engine::GameObject& PetReward(engine::GameObject& cell) {
    engine::GameObject& root = ui_parts::FullNode(cell, "PetReward");
    engine::GameObject& content = ui_parts::FullNode(root, "Content");
    Picture(content, "Border", {0.0f, 20.0f}, {170.0f, 170.0f});
    engine::Image& mask = Picture(content, "Mask", {0.0f, 20.0f}, {150.0f, 150.0f});
    Picture(mask.gameObject(), "Icon", {0.0f, 0.0f}, {130.0f, 130.0f});
    engine::GameObject& stars = ui_parts::Node(content, "Stars", kCentre, {0.0f, -95.0f}, {180.0f, 36.0f});
    // Four marks, 36 apart and centred on the node: x is -54, -18, 18 and 54. ShowPet switches
    // them by child order, so the first mark must be created first.
    for (int i = 0; i < 4; ++i)
        Picture(stars, "Star" + std::to_string(i + 1), {-54.0f + 36.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f},
                {1.0f, 0.85f, 0.2f, 1.0f});
    return root;
}

engine::GameObject& ClaimedMark(engine::GameObject& cell) {
    engine::GameObject& root = ui_parts::FullNode(cell, "ClaimedMark");
    ui_parts::AddImage(root, {0.0f, 0.0f, 0.0f, 0.45f});
    AddLabel(root, "Tick", {0.0f, 0.0f}, {180.0f, 120.0f}, "OK", 64);
    return root;
}

}  // namespace

void BuildDailyWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {960.0f, 1200.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 520.0f}, {800.0f, 110.0f}, "Daily Reward", 72);

    DailyWindowRefs refs;
    engine::GameObject& cells = ui_parts::Node(panel, "Cells", kCentre, {0.0f, 120.0f}, {920.0f, 600.0f});
    // Four cells in the upper row and three in the lower. The order of creation matters, since the
    // index in claimImgs and claimEffects is the step number minus one.
    for (int i = 0; i < 7; ++i) {
        const int rowIndex = i < 4 ? 0 : 1;
        const int column = i < 4 ? i : i - 4;
        const float columns = rowIndex == 0 ? 4.0f : 3.0f;
        // Centres each row on x = 0. The upper row gives -330, -110, 110 and 330, the lower -220,
        // 0 and 220; cells 200 wide leave gaps of 20.
        const float x = (static_cast<float>(column) - (columns - 1.0f) / 2.0f) * 220.0f;
        const float y = rowIndex == 0 ? 150.0f : -150.0f;
        engine::Image& cell = Picture(cells, "Day" + std::to_string(i + 1), {x, y}, kCellSize, kCell);
        refs.claimImgs.emplace_back(cell);
        // 16 units larger than the cell in both directions, so it shows 8 beyond each edge. It
        // stays off until DailyWindow::Show picks today's cell.
        engine::Image& effect = Picture(cell.gameObject(), "Effect", {0.0f, 0.0f}, {kCellSize.x + 16.0f, kCellSize.y + 16.0f},
                                        {1.0f, 0.95f, 0.4f, 0.35f});
        effect.gameObject().SetActive(false);
        refs.claimEffects.emplace_back(effect.gameObject());
    }
    refs.btnClaim = AddButton(panel, "BtnClaim", {-220.0f, -400.0f}, {380.0f, 150.0f}, "Claim");
    engine::Button& doubled = AddButton(panel, "BtnClaimDouble", {220.0f, -400.0f}, {380.0f, 150.0f}, "x2 (video)");
    refs.btnClaimDouble = doubled;
    refs.starDoubleTxt = AddLabel(doubled.gameObject(), "StarDoubleTxt", {0.0f, -55.0f}, {300.0f, 44.0f}, "", 32);
    refs.starRewardPrefab = StarReward;
    refs.petRewardPrefab = PetReward;
    refs.rewardMarkPrefab = ClaimedMark;
    // Comes last because refs is moved away here; a reference added afterwards would not reach the
    // window.
    root.AddComponent<DailyWindow>(std::move(refs));
}

void RegisterDailyWindows() { SetWindowBuilder(WindowName::DailyWindow, BuildDailyWindow); }

}  // namespace bloomhold
