/*
 * Builds the spotlight's objects under the UI canvas and hands back the manager that drives them.
 * Each part is created first and put in the refs, the window component then takes those refs, and
 * the manager gets the window last. Without a canvas nothing is built and the returned reference
 * is empty.
 */
#include "screens/spotlight/SpotlightScene.h"

#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/spotlight/UIGuideManager.h"
#include "screens/spotlight/UIGuideMask.h"
#include "screens/spotlight/UIGuideWindow.h"

namespace bloomhold {

using namespace ui_parts;

engine::Ref<UIGuideManager> BuildSpotlightLayer(const UiRoot& ui) {
    engine::GameObject* canvas = ui.canvas ? &ui.canvas->gameObject() : nullptr;
    if (canvas == nullptr) return {};
    engine::GameObject& layer = FullNode(*canvas, "UISpotlight");
    // The layer takes the touch mask's own index, which pushes the touch mask one place up, so the
    // spotlight lies directly beneath it.
    if (engine::GameObject* touch = ui.touchMask.Get()) layer.SetSiblingIndex(touch->SiblingIndex());

    engine::GameObject& windowObject = FullNode(layer, "GuideWindow");
    // Alpha 0 draws nothing, but the image is a raycast target and so gives the window a hit area
    // over the whole screen.
    AddImage(windowObject, {0.0f, 0.0f, 0.0f, 0.0f}).SetRaycastTarget(true);
    UIGuideWindowRefs refs;
    engine::GameObject& mask = FullNode(windowObject, "Mask");
    engine::Image& maskImage = AddImage(mask, {0.0f, 0.0f, 0.0f, 0.6f});
    refs.guideMask = mask.AddComponent<UIGuideMask>(engine::Ref<engine::Image>(&maskImage));
    engine::GameObject& hand = Node(windowObject, "Hand", {0.5f, 0.5f}, {}, {120.0f, 140.0f});
    AddImage(hand, {1.0f, 0.9f, 0.6f, 1.0f});
    hand.SetActive(false);
    refs.hand = hand;
    refs.remindTxt = AddText(Node(windowObject, "RemindTxt", {0.5f, 0.5f}, {0.0f, -400.0f}, {900.0f, 120.0f}), "", 40);
    engine::GameObject& skip = Node(windowObject, "BtnSkip", {1.0f, 1.0f}, {-100.0f, -100.0f}, {140.0f, 80.0f});
    refs.btnSkip = skip.AddComponent<engine::Button>();
    skip.SetActive(false);  // no guide offers skipping
    UIGuideWindow& window = windowObject.AddComponent<UIGuideWindow>(std::move(refs));
    windowObject.SetActive(false);
    return layer.AddComponent<UIGuideManager>(engine::Ref<UIGuideWindow>(&window));
}

}  // namespace bloomhold
