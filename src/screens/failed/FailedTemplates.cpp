/*
 * Assembles the object trees of the failed popup and the pass screen in code and attaches the
 * window component to each root. Each builder collects references to the buttons and texts as it
 * creates them, then moves them into the component, which is added last because it takes them at
 * construction. Texts built empty are filled by the windows when they are shown.
 */
#include "screens/failed/FailedTemplates.h"

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/failed/FightFailedWindow.h"
#include "screens/failed/PassWindow.h"
#include "UIFrameWork/scene/TemplateParts.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kPanel{0.12f, 0.2f, 0.12f, 0.95f};

}  // namespace

void BuildFightFailedWindow(engine::GameObject& root, std::unique_ptr<IFailedRoad> road) {
    engine::GameObject& panel = AddPopupFrame(root, {0.0f, 0.0f, 0.0f, 0.0f}, {900.0f, 1000.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 380.0f}, {800.0f, 120.0f}, "Failed", 80);

    FightFailedWindowRefs refs;
    refs.btnRestart = AddButton(panel, "BtnRestart", {0.0f, 150.0f}, {600.0f, 140.0f}, "Try again");
    engine::Button& reload = AddButton(panel, "BtnReloadMission", {0.0f, -60.0f}, {600.0f, 160.0f}, "Rebirth");
    refs.btnReloadMission = reload;
    // The countdown and the reward share one spot on the button; FightFailedWindow swaps between
    // them during its countdown.
    refs.reloadCdTxt = AddLabel(reload.gameObject(), "ReloadCdTxt", {0.0f, -50.0f}, {500.0f, 50.0f}, "", 34);
    // The reward text needs this node of its own because the window hides the text's parent.
    // Placed straight under the button, hiding the reward would hide the whole button.
    engine::GameObject& rewardPart = ui_parts::Node(reload.gameObject(), "RewardPart", kCentre, {0.0f, -50.0f},
                                                    {500.0f, 50.0f});
    refs.reloadRewardTxt = AddLabel(rewardPart, "ReloadRewardTxt", {0.0f, 0.0f}, {500.0f, 50.0f}, "", 34);
    refs.btnAddBossTime = AddButton(panel, "BtnAddBossTime", {0.0f, -280.0f}, {600.0f, 140.0f}, "+10 s (video)");
    root.AddComponent<FightFailedWindow>(std::move(refs), std::move(road));
}

void BuildPassWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    // The backdrop is added before the labels and the button.
    AddBackdrop(root, kPanel);
    AddLabel(root, "Title", {0.0f, 400.0f}, {900.0f, 140.0f}, "All missions cleared", 72);
    PassWindowRefs refs;
    refs.spendTimeTxt = AddLabel(root, "SpendTimeTxt", {0.0f, 150.0f}, {800.0f, 100.0f}, "", 64);
    refs.btnRestart = AddButton(root, "BtnRestart", {0.0f, -250.0f}, {600.0f, 160.0f}, "Rebirth");
    root.AddComponent<PassWindow>(std::move(refs));
}

}  // namespace bloomhold
