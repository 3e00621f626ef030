#include "app/autoplay/GuideView.h"

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace bloomhold {

namespace {

constexpr const char* kGuideRoot = "UIFramework/UICanvas/UIGuide";

// The active child of `parent`'s child `group` drawn on top (the last one in child order): a
// panel left up by a guide that another one interrupted lies below the current one.
engine::GameObject* FirstActive(engine::GameObject& parent, const char* group) {
    engine::GameObject* holder = parent.FindChild(group);
    if (holder == nullptr) return nullptr;
    for (std::size_t i = holder->ChildCount(); i-- > 0;)
        if (engine::GameObject& child = holder->Child(i); child.ActiveInHierarchy()) return &child;
    return nullptr;
}

}  // namespace

engine::GameObject* GuideView::Root() {
    if (!root_) {
        if (engine::GameObject* found = engine_->scene().Find(kGuideRoot)) root_ = *found;
    }
    return root_.Get();
}

GuideView::Tap GuideView::TapNow() {
    engine::GameObject* root = Root();
    if (root == nullptr || !root->ActiveInHierarchy()) return {};
    if (engine::GameObject* overlay = FirstActive(*root, "Overlays")) {
        if (engine::GameObject* target = overlay->FindChild("Target")) return {target, overlay};
    }
    if (engine::GameObject* talk = FirstActive(*root, "Talks")) return {talk, talk};
    return {};
}

}  // namespace bloomhold
