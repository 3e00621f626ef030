/*
 * Builds the tips objects of the UI scene: a quest banner, a notice about videos, the floating tip
 * template and the sliding toast window. BuildTipsLayer registers the template's builder, places
 * two layers around the popups and gives the manager references to the banner and the notice. The
 * banner, the notice and the tip start inactive. BuildSlideToastWindow stands apart and fills a
 * root that its caller supplies.
 */
#include "screens/tips/TipsScene.h"

#include <string>

#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/tips/SlideToastWindow.h"
#include "screens/tips/Tips.h"
#include "screens/tips/UIQuestTips.h"
#include "screens/tips/UITipsManager.h"

namespace bloomhold {

namespace {

using namespace ui_parts;

// Anchor at the middle of the top edge; the banner's y of -420 is therefore measured downwards
// from there.
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color kPanel{0.1f, 0.15f, 0.1f, 0.92f};

// Builds one hidden reward entry and gives back two things: its text as the result, for the
// amount, and its node through `group`, so the entry can be switched on as a whole.
engine::Ref<engine::Text> RewardGroup(engine::GameObject& banner, const char* name, float x,
                                      engine::Ref<engine::GameObject>& group) {
    engine::GameObject& node = Node(banner, name, kCentre, {x, -40.0f}, {220.0f, 60.0f});
    group = node;
    node.SetActive(false);
    return AddText(Node(node, "Text", kCentre, {}, {220.0f, 60.0f}), "", 34);
}

UIQuestTips& BuildQuestBanner(engine::GameObject& layer) {
    engine::GameObject& banner = Node(layer, "QuestTips", kTop, {0.0f, -420.0f}, {960.0f, 200.0f});
    AddImage(banner, kPanel).SetRaycastTarget(true);
    UIQuestTipsRefs refs;
    refs.desTxt = AddText(Node(banner, "Des", kCentre, {-100.0f, 40.0f}, {700.0f, 80.0f}), "", 34);
    // The three groups and the pet share the place at x = -100, left of the claim button, and all
    // start hidden.
    refs.coinRewardTxt = RewardGroup(banner, "Coin", -100.0f, refs.coinGo);
    refs.diamondRewardTxt = RewardGroup(banner, "Diamond", -100.0f, refs.diamondGo);
    refs.starRewardTxt = RewardGroup(banner, "Star", -100.0f, refs.starGo);
    engine::GameObject& pet = Node(banner, "Pet", kCentre, {-100.0f, -40.0f}, {80.0f, 80.0f});
    refs.petIcon = AddImage(Node(pet, "Icon", kCentre, {}, {80.0f, 80.0f}), engine::Color::White());
    pet.SetActive(false);
    refs.petGo = pet;
    engine::GameObject& claim = Node(banner, "BtnQuestClaim", kCentre, {350.0f, 0.0f}, {200.0f, 120.0f});
    engine::Image& face = AddImage(claim, {0.35f, 0.7f, 0.25f, 1.0f});
    // The face has to be a raycast target for presses to land on the claim button.
    face.SetRaycastTarget(true);
    engine::Button& button = claim.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    AddText(FullNode(claim, "Label"), "Claim", 36);
    refs.btnClaim = button;
    UIQuestTips& tips = banner.AddComponent<UIQuestTips>(std::move(refs));
    banner.SetActive(false);
    return tips;
}

void BuildFloatingTip(engine::GameObject& root) {
    // The root may come without a rectangle, and the anchors and size below need one.
    if (root.rectTransform() == nullptr) root.AddRectTransform();
    root.rectTransform()->SetAnchors(kCentre, kCentre);
    root.rectTransform()->SetSizeDelta({700.0f, 100.0f});
    AddImage(root, kPanel);
    Tips& tips = root.AddComponent<Tips>(1.5f);
    tips.text = "Not enough yet";
    // The label takes the text once, here, so it has to be set on the component before this line.
    AddText(FullNode(root, "Text"), tips.text, 36);
    root.SetActive(false);
}

}  // namespace

engine::Ref<UITipsManager> BuildTipsLayer(const UiRoot& ui) {
    // Registered before the canvas check, so the template is available even when no layer is
    // built.
    engine::Templates::Register("UI\\Tips", BuildFloatingTip);
    engine::GameObject* canvas = ui.canvas ? &ui.canvas->gameObject() : nullptr;
    if (canvas == nullptr) return {};
    engine::GameObject& layer = FullNode(*canvas, "UITips");
    // The quest banner lies under the popups: it waits game time, which a popup stands still, so
    // over a popup it would stay on the popup's close button for as long as the popup is open.
    engine::GameObject& bannerLayer = FullNode(*canvas, "UIQuestBanner");
    if (engine::GameObject* popup = ui.popupLayer.Get()) {
        // The order of these two moves matters. With the popup layer at 3, the tips go to 4; the
        // banner then takes 3 and pushes the popups to 4 and the tips to 5, which leaves banner,
        // popups, tips from bottom to top.
        layer.SetSiblingIndex(popup->SiblingIndex() + 1);
        bannerLayer.SetSiblingIndex(popup->SiblingIndex());
    }

    UITipsManagerRefs refs;
    refs.questTips = BuildQuestBanner(bannerLayer);
    engine::GameObject& adTips = Node(layer, "AdTips", kCentre, {0.0f, 200.0f}, {800.0f, 120.0f});
    AddImage(adTips, kPanel);
    AddText(FullNode(adTips, "Text"), "The video is not ready yet", 36);
    adTips.SetActive(false);
    refs.adTips = adTips;
    return layer.AddComponent<UITipsManager>(std::move(refs));
}

void BuildSlideToastWindow(engine::GameObject& root) {
    StretchFull(root);
    AddWindowAnimator(root, "Animators\\WindowNormal");
    engine::GameObject& toast = Node(root, "Toast", kCentre, {0.0f, 300.0f}, {900.0f, 110.0f});
    AddImage(toast, kPanel);
    engine::Text& text = AddText(FullNode(toast, "Text"), "", 40);
    root.AddComponent<SlideToastWindow>(engine::Ref<engine::Text>(&text));
}

}  // namespace bloomhold
