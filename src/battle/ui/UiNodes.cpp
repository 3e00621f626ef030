/*
 * Creates anchored UI nodes and puts pictures or centred labels on them; a template is composed by
 * passing the node that Node returns to AddImage or AddText.
 */
#include "battle/ui/UiNodes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bloomhold::battle_ui {

// Both anchors are the same point, so the node keeps exactly `size` when the parent is resized.
// The pivot is the centre: anchor {0.5, 1} with position {0, -230} puts the node's middle 230
// below the parent's top edge.
engine::GameObject& Node(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size) {
    engine::GameObject& node = parent.scene().CreateObject(std::move(name), &parent);
    engine::RectTransform& rect = node.AddRectTransform();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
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

}  // namespace bloomhold::battle_ui
