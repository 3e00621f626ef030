/*
 * Builds two nodes under the UI canvas, the banner's cover and the holder of the ScreenController,
 * and hands that controller the objects it will place later. Nothing is fitted to the banner here;
 * that waits for the controller's SetADView. Without a canvas the result is an empty reference.
 */
#include "screens/adapt/AdaptScene.h"

#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "screens/adapt/ScreenController.h"

namespace bloomhold {

engine::Ref<ScreenController> BuildScreenAdaptation(const UiRoot& ui) {
    engine::GameObject* canvas = ui.canvas ? &ui.canvas->gameObject() : nullptr;
    if (canvas == nullptr) return {};
    ScreenControllerRefs refs;
    refs.guideTransform = canvas->FindChild("UIGuide");
    refs.effectTransform = canvas->FindChild("UITips");

    // The banner's cover: anchored at the bottom, hanging down from its top edge.
    engine::GameObject& mask = ui_parts::Node(*canvas, "BannerMask", {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, ScreenController::kBannerHeight});
    // With the pivot on the top edge, the anchored y is that edge's height, so SetADView's 150
    // makes the cover span 0 to 150.
    mask.rectTransform()->SetPivot({0.5f, 1.0f});
    ui_parts::AddImage(mask, {0.05f, 0.05f, 0.05f, 1.0f});
    // Takes over the touch mask's place among the siblings.
    if (engine::GameObject* touch = ui.touchMask.Get()) mask.SetSiblingIndex(touch->SiblingIndex());
    refs.objBannerMask = mask;

    engine::GameObject& holder = ui_parts::FullNode(*canvas, "ScreenController");
    return holder.AddComponent<ScreenController>(std::move(refs));
}

}  // namespace bloomhold
