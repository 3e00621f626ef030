/*
 * Creates the objects and components that code-built UI is made of, with references handed back
 * for further adjustment. Node gives a child a fixed size at one anchor point, while FullNode ties
 * it to the parent's rectangle. AddImage and AddText both turn ray-casting off, so anything that
 * should take touches has to opt in afterwards.
 */
#include "UIFrameWork/scene/TemplateParts.h"

#include "UIFrameWork/scene/UiRoot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace bloomhold::ui_parts {

engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size) {
    engine::GameObject& node = parent.scene().CreateObject(std::move(name), &parent);
    engine::RectTransform& rect = node.AddRectTransform();
    // With both anchors on one point the size delta is the real size, whatever the parent
    // measures. In a 1080 x 1920 parent, anchor {0.5, 0.5} and position {0, 100} put the centre at
    // (540, 1060) from the lower left corner.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return node;
}

engine::GameObject& FullNode(engine::GameObject& parent, std::string name) {
    engine::GameObject& node = parent.scene().CreateObject(std::move(name), &parent);
    StretchFull(node);
    return node;
}

engine::Image& AddImage(engine::GameObject& object, engine::Color color) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& AddText(engine::GameObject& object, std::string text, int fontSize) {
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

engine::Slider& AddBar(engine::GameObject& object, float min, float max, engine::Color fill) {
    AddImage(object, {0.1f, 0.1f, 0.1f, 0.6f});
    // The track picture sits on the object itself and the fill on a child, so the fill draws over
    // the track.
    engine::GameObject& fillArea = FullNode(object, "Fill");
    AddImage(fillArea, fill);
    engine::Slider& bar = object.AddComponent<engine::Slider>();
    bar.SetInteractable(false);
    bar.SetMinValue(min);
    bar.SetMaxValue(max);
    bar.SetFillRect(&fillArea);
    // The range is set before the value, and the bar starts full: a range of 0 to 100 begins at
    // 100.
    bar.SetValueWithoutNotify(max);
    return bar;
}

void AddWindowAnimator(engine::GameObject& object, std::string_view controllerPath) {
    auto controller = engine::AnimatorController::Load(controllerPath);
    // When loading yields nothing the object gets no Animator at all, so code that looks for one
    // must cope with its absence.
    if (controller) object.AddComponent<engine::Animator>(std::move(controller));
}

}  // namespace bloomhold::ui_parts
