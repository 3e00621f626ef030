/*
 * Builds the offline popup's labels, coin picture and buttons under a given root and hands refs to
 * them to the OfflineWindow component.
 */
#include "meta/offline/OfflineTemplates.h"

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pools/AtlasUtil.h"
#include "meta/offline/OfflineWindow.h"

namespace bloomhold {

using namespace popup_parts;

void BuildOfflineWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, {0.0f, 0.0f, 0.0f, 0.6f}, {900.0f, 1000.0f}, {0.14f, 0.22f, 0.14f, 0.95f});
    AddLabel(panel, "Title", {0.0f, 400.0f}, {800.0f, 110.0f}, "While you were away", 64);
    OfflineWindowRefs refs;
    refs.btnClose = AddButton(panel, "BtnClose", {380.0f, 430.0f}, {110.0f, 110.0f}, "X");
    // The time away pays coins: the coin of the reward atlas, as on the counters.
    ui_parts::AddImage(ui_parts::Node(panel, "CoinIcon", kCentre, {0.0f, 150.0f}, {220.0f, 220.0f}), engine::Color::White())
        .SetSprite(AtlasUtil::GetSprite("Atlas/Reward", "Coin"));
    // Left empty here, like the doubled amount below; OfflineWindow::Show fills both in.
    refs.rewardTxt = AddLabel(panel, "RewardTxt", {0.0f, -40.0f}, {700.0f, 100.0f}, "", 64);
    // The two buttons are 380 wide with positions 420 apart, which leaves a gap of 40.
    refs.btnClaim = AddButton(panel, "BtnClaim", {-210.0f, -330.0f}, {380.0f, 150.0f}, "Claim");
    engine::Button& video = AddButton(panel, "BtnMultiClaim", {210.0f, -330.0f}, {380.0f, 150.0f}, "x2 (video)");
    refs.btnMultiClaim = video;
    // Parented to the video button rather than the panel, so the doubled amount moves and hides
    // with it.
    refs.rewardDoubleTxt = AddLabel(video.gameObject(), "RewardDoubleTxt", {0.0f, -50.0f}, {340.0f, 50.0f}, "", 34);
    // Comes last because the refs are moved into the component and must be complete by then.
    root.AddComponent<OfflineWindow>(std::move(refs));
}

}  // namespace bloomhold
