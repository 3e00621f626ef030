/*
 * Builds the endless overlay: one full-size layer holding two flowers and two bean markers, with
 * references to all of them passed to EndlessWindow. The layer starts inactive; the window
 * switches it on in Show and off again when it closes. The window component sits on the root and
 * not on the layer, so switching the layer leaves the component's own object alone.
 */
#include "meta/endless/EndlessTemplates.h"

#include <memory>

#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/endless/EndlessWindow.h"

namespace bloomhold {

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The names must match what EndlessWindow::AnimName returns, since playback and the completion
// checks both go by these strings.
std::shared_ptr<const engine::SkeletonData> FlowerData() {
    return engine::SkeletonDataBuilder("EndlessFlower")
        .Animation("start", 0.6f)
        .Animation("idle", 1.0f)
        .Animation("hit", 0.4f)
        .Animation("end", 0.6f)
        .Build();
}

engine::SkeletonAnimation& Flower(engine::GameObject& parent, const char* name, float x) {
    engine::GameObject& flower = ui_parts::Node(parent, name, kCentre, {x, -650.0f}, {220.0f, 320.0f});
    ui_parts::AddImage(flower, {0.95f, 0.5f, 0.7f, 1.0f});
    // Both flowers get the same clip lengths; the window follows only the right one's completions
    // and relies on the left one keeping step.
    return flower.AddComponent<engine::SkeletonAnimation>(FlowerData());
}

}  // namespace

void BuildEndlessWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    EndlessWindowRefs refs;
    engine::GameObject& overlay = ui_parts::FullNode(root, "EndlessShow");
    refs.endLessShow = overlay;
    refs.flowerrLeftAni = Flower(overlay, "FlowerLeft", -420.0f);
    refs.flowerRightAni = Flower(overlay, "FlowerRight", 420.0f);
    // Where the bonus beans come from: over the field's upper corners (the UI and the field
    // share one view, so these points are field points too).
    refs.leftBulletPos = ui_parts::Node(overlay, "LeftBulletPos", kCentre, {-300.0f, 200.0f}, {10.0f, 10.0f});
    refs.rightBulletPos = ui_parts::Node(overlay, "RightBulletPos", kCentre, {300.0f, 200.0f}, {10.0f, 10.0f});
    overlay.SetActive(false);
    root.AddComponent<EndlessWindow>(std::move(refs));
}

}  // namespace bloomhold
