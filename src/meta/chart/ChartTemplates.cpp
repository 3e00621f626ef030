/*
 * Builds the node tree of the bestiary window and of its list entries in code, then hands the
 * finished nodes to ChartsWindow and ChartItem as structs of Refs. The window is built with empty
 * lists; it receives a factory and makes the entries itself when a list tab is first refreshed.
 * Both components find parts through a text's parent, so some nodes here must keep their nesting.
 */
#include "meta/chart/ChartTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/chart/ChartItem.h"
#include "meta/chart/ChartsWindow.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kScreen{0.1f, 0.16f, 0.22f, 1.0f};
constexpr engine::Color kCard{0.85f, 0.85f, 0.75f, 1.0f};

// A list part: its counter and a scrolling list; returns the list's content.
engine::GameObject& ListPart(engine::GameObject& part, const char* counterName, engine::Ref<engine::Text>& counter) {
    // Hands back two results: the counter through the reference parameter, the content as return
    // value.
    counter = AddLabel(part, counterName, {0.0f, 560.0f}, {600.0f, 70.0f}, "", 48);
    engine::GameObject& list = ui_parts::Node(part, "List", kCentre, {0.0f, -200.0f}, {960.0f, 1400.0f});
    // The faint image gives the list a surface of its own for pointer hits, so a drag can also
    // begin in the gaps between entries.
    ui_parts::AddImage(list, {0.0f, 0.0f, 0.0f, 0.15f}).SetRaycastTarget(true);
    // The height starts at 0 because the number of rows is not known yet; ChartsWindow::LayOut
    // sets it and keeps the width of 940, which holds three columns of 300.
    engine::GameObject& content = ui_parts::Node(list, "Content", {0.5f, 1.0f}, {0.0f, -10.0f}, {940.0f, 0.0f});
    content.rectTransform()->SetPivot({0.5f, 1.0f});  // grows downwards from the list's top
    list.AddComponent<engine::Mask>();  // rows scrolled out of view are neither drawn nor pressed
    engine::ScrollRect& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::MovementType::Clamped);
    return content;
}

}  // namespace

ChartItem& BuildChartItem(engine::GameObject& content) {
    // The child count is read before the new node is added, so the first entry is Chart0. The
    // position is only a start value that LayOut replaces. At 280 by 320 in a cell of 300 by 340,
    // neighbours stand 20 apart.
    engine::GameObject& root = ui_parts::Node(content, "Chart" + std::to_string(content.ChildCount()), {0.5f, 1.0f},
                                              {0.0f, 0.0f}, {280.0f, 320.0f});
    ui_parts::AddImage(root, kCard).SetRaycastTarget(true);
    ChartItemRefs refs;
    refs.button = root.AddComponent<engine::Button>();
    // Light shares the icon's centre and is 240 wide against 200, so it reaches 20 past the icon
    // on each side.
    engine::GameObject& light = ui_parts::Node(root, "Light", kCentre, {0.0f, 40.0f}, {240.0f, 240.0f});
    ui_parts::AddImage(light, {1.0f, 0.95f, 0.5f, 0.5f});
    refs.light = light;
    refs.icon = ui_parts::AddImage(ui_parts::Node(root, "Icon", kCentre, {0.0f, 40.0f}, {200.0f, 200.0f}), {1.0f, 1.0f, 1.0f, 1.0f});
    refs.desTxt = AddLabel(root, "DesTxt", {0.0f, -110.0f}, {270.0f, 60.0f}, "", 32);
    engine::GameObject& reward = ui_parts::Node(root, "Reward", kCentre, {90.0f, 130.0f}, {100.0f, 50.0f});
    ui_parts::AddImage(reward, {1.0f, 0.85f, 0.2f, 1.0f});
    // The text must stay a child of Reward: ChartItem::RefreshReward hides the text's parent once
    // claimed, and directly under the root that would hide the whole entry.
    refs.rewardTxt = AddLabel(reward, "RewardTxt", {0.0f, 0.0f}, {100.0f, 50.0f}, "", 30);
    // Hidden until ChartItem::Init has filled it, so an entry that gets no row never shows blank.
    root.SetActive(false);
    return root.AddComponent<ChartItem>(std::move(refs));
}

void BuildChartsWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    AddBackdrop(root, kScreen);
    AddLabel(root, "Title", {0.0f, 860.0f}, {800.0f, 100.0f}, "Bestiary", 72);

    ChartsWindowRefs refs;
    refs.btnClose = AddButton(root, "BtnClose", {440.0f, 860.0f}, {130.0f, 130.0f}, "X");
    engine::GameObject& tabs = ui_parts::Node(root, "Tabs", kCentre, {0.0f, 720.0f}, {1000.0f, 130.0f});
    refs.btnPlayer = AddButton(tabs, "BtnPlayer", {-320.0f, 0.0f}, {300.0f, 120.0f}, "Plants");
    refs.btnZombie = AddButton(tabs, "BtnZombie", {0.0f, 0.0f}, {300.0f, 120.0f}, "Zombies");
    refs.btnInfo = AddButton(tabs, "BtnInfo", {320.0f, 0.0f}, {300.0f, 120.0f}, "Info");
    engine::GameObject& stars = ui_parts::Node(root, "Stars", kCentre, {300.0f, 620.0f}, {400.0f, 70.0f});
    // Stars exists as a separate node because ChartsWindow::SetStarCounter switches the text's
    // parent; placed directly under the root, the counter would take the whole window with it.
    refs.countStarTxt = AddLabel(stars, "CountStarTxt", {0.0f, 0.0f}, {400.0f, 70.0f}, "", 44);

    engine::GameObject& playerPart = ui_parts::FullNode(root, "PlayerPart");
    refs.playerPart = playerPart;
    refs.playerContent = ListPart(playerPart, "CountPlayerTxt", refs.countPlayerTxt);
    engine::GameObject& zombiePart = ui_parts::FullNode(root, "ZombiePart");
    refs.zombiePart = zombiePart;
    refs.zombieContent = ListPart(zombiePart, "CountZombieTxt", refs.countZombieTxt);
    // Both lists use the same template; what makes an entry a plant or a zombie is only the row
    // later passed to ChartItem::Init.
    refs.makePlayerChart = [](engine::GameObject& content) -> ChartItem& { return BuildChartItem(content); };
    refs.makeZombieChart = refs.makePlayerChart;

    engine::GameObject& infoPart = ui_parts::FullNode(root, "InfoPart");
    refs.infoPart = infoPart;
    // The pointers lead into the local refs, so this table has to be used up before refs is moved
    // into the window below.
    const std::array<std::pair<const char*, engine::Ref<engine::Text>*>, 12> rows = {{
        {"Play time", &refs.txtPlayTime},
        {"Landing days", &refs.txtLandingDays},
        {"Max level:", &refs.txtMaxLevel},
        {"Time travel times:", &refs.txtTimeTravelTimes},
        {"Max plant level:", &refs.txtPlayerMaxLevel},
        {"Chance of red beans:", &refs.txtChanceRedBeans},
        {"Red bean attack:", &refs.txtRedBeanAttack},
        {"Pets unlocked:", &refs.txtUnlockPets},
        {"Total pet attack:", &refs.txtTotalPetAttack},
        {"Get coins", &refs.txtGetCoins},
        {"Get diamond:", &refs.txtGetSunLight},
        {"Get stars:", &refs.txtGetStars},
    }};
    // Matched to rows by index: a statistic added, removed or moved in one array needs the same
    // change in the other, or a value lands beside the wrong caption.
    const std::array<const char*, 12> names = {"TxtPlayTime",      "TxtLandingDays",   "TxtMaxLevel",    "TxtTimeTravelTimes",
                                               "TxtPlayerMaxLevel", "TxtChanceRedBeans", "TxtRedBeanAttack", "TxtUnlockPets",
                                               "TxtTotalPetAttack", "TxtGetCoins",      "TxtGetSunLight", "TxtGetStars"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows step down by 100 and are 80 tall, leaving 20 between them: row 0 sits at 520, row
        // 11 at -580.
        const float y = 520.0f - 100.0f * static_cast<float>(i);
        AddLabel(infoPart, std::string(names[i]) + "Caption", {-200.0f, y}, {520.0f, 80.0f}, rows[i].first, 40);
        *rows[i].second = AddLabel(infoPart, names[i], {300.0f, y}, {400.0f, 80.0f}, "", 40);
    }
    // The plant part stays active, matching the tab ChartsWindow::Start fills first.
    zombiePart.SetActive(false);
    infoPart.SetActive(false);

    // Added last, since the move hands over refs and every field must be set by then.
    root.AddComponent<ChartsWindow>(std::move(refs));
}

// The id is the one ChartsWindow::GetWindowName returns; the two have to change together.
void RegisterChartWindows() { SetWindowBuilder(WindowName::PlayerInfoWindow, BuildChartsWindow); }

}  // namespace bloomhold
