/*
 * Builds the object trees of the two drop-box popups. Each builder frames the root, hangs labels,
 * pictures and buttons under the panel and gathers references to them in a Refs struct. The window
 * component is added last and takes over that struct, which is its only way to the parts: the
 * windows do not look them up by name.
 */
#include "meta/dropbox/DropBoxTemplates.h"

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/dropbox/DropBoxSpecialWindow.h"
#include "meta/dropbox/DropBoxWindow.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};

// The light behind the potion: "show" flashes it once.
std::shared_ptr<const engine::AnimatorController> LightController() {
    // The transition starts from kAnyState because nothing declared here leads back to Idle; one
    // starting from Idle would flash only the first time.
    return engine::AnimatorControllerBuilder("PotionLight")
        .Clip("PotionLightShow", 0.5f)
        .Trigger("show")
        .State("Idle")
        .State("Show", "PotionLightShow")
        .OnTrigger(engine::kAnyState, "Show", "show")
        .Build();
}

std::shared_ptr<const engine::SkeletonData> PotionData() {
    // The name has to equal the one the window plays and compares on completion. A cycle of 1.5 is
    // three times the light's 0.5 clip, so each flash is over before the next completed cycle
    // triggers another.
    return engine::SkeletonDataBuilder("RedPotion").Animation("animation", 1.5f).Build();
}

}  // namespace

void BuildDropBoxWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1000.0f}, kPanel);
    DropBoxWindowRefs refs;
    refs.titleTxt = AddLabel(panel, "TitleTxt", {0.0f, 400.0f}, {800.0f, 110.0f}, "Coin Box", 72);
    refs.btnClose = AddButton(panel, "BtnClose", {380.0f, 430.0f}, {110.0f, 110.0f}, "X");
    refs.icon = ui_parts::AddImage(ui_parts::Node(panel, "Icon", kCentre, {0.0f, 150.0f}, {260.0f, 260.0f}),
                                   {1.0f, 1.0f, 1.0f, 1.0f});
    refs.rewardCountTxt = AddLabel(panel, "RewardCountTxt", {0.0f, -50.0f}, {700.0f, 100.0f}, "", 64);
    // At a width of 380, the centres -210 and 210 put the two claim buttons at -400 to -20 and 20
    // to 400, a gap of 40 between them.
    refs.btnClaimSingle = AddButton(panel, "BtnClaimSingle", {-210.0f, -330.0f}, {380.0f, 150.0f}, "Claim");
    engine::Button& video = AddButton(panel, "BtnClaimVideo", {210.0f, -330.0f}, {380.0f, 150.0f}, "x5 (video)");
    refs.btnClaim = video;
    // A child of the video button, so its position counts from that button and it moves and hides
    // with it. The text stays blank until Show fills in the amount.
    refs.rewardFifthTxt = AddLabel(video.gameObject(), "RewardFifthTxt", {0.0f, -50.0f}, {340.0f, 50.0f}, "", 34);
    root.AddComponent<DropBoxWindow>(std::move(refs));
}

void BuildDropBoxSpecialWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1000.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 400.0f}, {800.0f, 110.0f}, "Red Potion", 72);
    DropBoxSpecialWindowRefs refs;
    // Created before the potion at the same centre, so it lies behind it; 420 against 260 leaves a
    // rim of 80 on each side.
    engine::GameObject& light = ui_parts::Node(panel, "Light", kCentre, {0.0f, 120.0f}, {420.0f, 420.0f});
    ui_parts::AddImage(light, {1.0f, 0.9f, 0.5f, 0.5f});
    auto& lightAnimator = light.AddComponent<engine::Animator>(LightController());
    lightAnimator.SetUpdateMode(engine::TimeMode::Unscaled);  // game time stands still meanwhile
    refs.aniLight = lightAnimator;
    engine::GameObject& potion = ui_parts::Node(panel, "Potion", kCentre, {0.0f, 120.0f}, {260.0f, 260.0f});
    ui_parts::AddImage(potion, {0.9f, 0.15f, 0.2f, 1.0f});
    auto& potionSkeleton = potion.AddComponent<engine::SkeletonAnimation>(PotionData());
    // On game time the potion would freeze while the popup is open, its cycles would never
    // complete, and the light would get no trigger after the first.
    potionSkeleton.SetUpdateMode(engine::TimeMode::Unscaled);
    refs.aniChangeRed = potionSkeleton;
    AddLabel(panel, "Hint", {0.0f, -150.0f}, {800.0f, 90.0f}, "Every bean turns red", 48);
    refs.btnClose = AddButton(panel, "BtnClose", {380.0f, 430.0f}, {110.0f, 110.0f}, "X");
    refs.btnClaim = AddButton(panel, "BtnClaimVideo", {0.0f, -330.0f}, {560.0f, 150.0f}, "Use (video)");
    root.AddComponent<DropBoxSpecialWindow>(std::move(refs));
}

}  // namespace bloomhold
