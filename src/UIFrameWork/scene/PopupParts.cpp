/*
 * Assembles popup pieces from the ui_parts helpers. Pictures made by AddImage ignore touches at
 * first, so the pieces meant to catch them switch ray-casting back on. AddPopupFrame puts the
 * root, backdrop and panel together and returns the panel for the caller to fill.
 */
#include "UIFrameWork/scene/PopupParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"

namespace bloomhold::popup_parts {

void AddBackdrop(engine::GameObject& root, engine::Color color) {
    engine::GameObject& backdrop = ui_parts::FullNode(root, "Backdrop");
    ui_parts::AddImage(backdrop, color).SetRaycastTarget(true);
}

engine::GameObject& AddPanel(engine::GameObject& root, engine::Vec2 size, engine::Color color) {
    engine::GameObject& panel = ui_parts::Node(root, "Panel", kCentre, {0.0f, 0.0f}, size);
    // Ray-casting stays off here, so a touch on the bare panel falls through to the backdrop,
    // which absorbs it.
    ui_parts::AddImage(panel, color);
    return panel;
}

engine::GameObject& AddPopupFrame(engine::GameObject& root, engine::Color backdrop, engine::Vec2 size,
                                  engine::Color panel) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowPopup");
    // The backdrop is created before the panel because later siblings draw on top; swapped, it
    // would cover the panel.
    AddBackdrop(root, backdrop);
    return AddPanel(root, size, panel);
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                          std::string caption) {
    // The position counts from the parent's centre with y up: {0, -200} puts the button's middle
    // 200 units below it.
    engine::GameObject& object = ui_parts::Node(parent, std::move(name), kCentre, position, size);
    ui_parts::AddImage(object, {0.35f, 0.7f, 0.25f, 1.0f}).SetRaycastTarget(true);
    // The caption covers the whole button but takes no touches, so a press on the words still
    // reaches the picture underneath.
    engine::GameObject& label = ui_parts::FullNode(object, "Label");
    ui_parts::AddText(label, std::move(caption), 40);
    return object.AddComponent<engine::Button>();
}

engine::Text& AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       std::string text, int fontSize) {
    engine::GameObject& object = ui_parts::Node(parent, std::move(name), kCentre, position, size);
    return ui_parts::AddText(object, std::move(text), fontSize);
}

}  // namespace bloomhold::popup_parts
