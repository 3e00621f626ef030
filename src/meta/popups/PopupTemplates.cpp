/*
 * Assembles three popups as node trees under a root the caller passes in. Each builder lays down
 * the shade and the panel, hangs labels, pictures and buttons on the panel, and adds the window
 * component to the root last. Where a window works on its parts, the builder gathers references to
 * them in a Refs struct on the way and moves that struct into the component. The animations here
 * run on unscaled time, so they keep moving during a game-time pause.
 */
#include "meta/popups/PopupTemplates.h"

#include <string>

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
#include "meta/popups/AutoRefillWindow.h"
#include "meta/popups/LoadingVideoWindow.h"
#include "meta/popups/RateWindow.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};
constexpr int kStars = 5;

// Idle plays no clip. The transition starts from any state, so a further "show" is also accepted
// while Show is the current state.
std::shared_ptr<const engine::AnimatorController> SpawnController() {
    return engine::AnimatorControllerBuilder("RefillSpawn")
        .Clip("RefillSpawnShow", 0.5f)
        .Trigger("show")
        .State("Idle")
        .State("Show", "RefillSpawnShow")
        .OnTrigger(engine::kAnyState, "Show", "show")
        .Build();
}

// Both triggers work from any state, so RateWindow can fire "open" or "close" after each choice of
// stars without knowing which state the box is in. Closed has no clip of its own.
std::shared_ptr<const engine::AnimatorController> BoxController() {
    return engine::AnimatorControllerBuilder("RateBox")
        .Clip("RateBoxOpen", 0.4f)
        .Clip("RateBoxClose", 0.2f)
        .Trigger("open")
        .Trigger("close")
        .State("Closed")
        .State("Open", "RateBoxOpen")
        .State("Close", "RateBoxClose")
        .OnTrigger(engine::kAnyState, "Open", "open")
        .OnTrigger(engine::kAnyState, "Close", "close")
        .Build();
}

engine::GameObject& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                            engine::Color colour) {
    engine::GameObject& node = ui_parts::Node(parent, std::move(name), kCentre, position, size);
    ui_parts::AddImage(node, colour);
    return node;
}

}  // namespace

void BuildAutoRefillWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1000.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 400.0f}, {800.0f, 110.0f}, "Endless beans", 72);
    AutoRefillWindowRefs refs;
    engine::GameObject& spawn = Picture(panel, "Spawn", {0.0f, 120.0f}, {420.0f, 420.0f}, {0.6f, 1.0f, 0.6f, 0.4f});
    auto& spawnAnimator = spawn.AddComponent<engine::Animator>(SpawnController());
    spawnAnimator.SetUpdateMode(engine::TimeMode::Unscaled);  // game time stands still meanwhile
    refs.aniSpwan = spawnAnimator;
    engine::GameObject& figure = Picture(panel, "Refill", {0.0f, 120.0f}, {260.0f, 260.0f}, {0.3f, 0.8f, 0.3f, 1.0f});
    auto& refill = figure.AddComponent<engine::SkeletonAnimation>(
        engine::SkeletonDataBuilder("EndlessRefill").Animation("endless been", 1.2f).Build());
    // The figure needs its own setting: the animator's mode above covers only the glow behind it.
    refill.SetUpdateMode(engine::TimeMode::Unscaled);
    refs.aniRefill = refill;
    refs.btnClose = AddButton(panel, "BtnClose", {380.0f, 430.0f}, {110.0f, 110.0f}, "X");
    refs.btnClaim = AddButton(panel, "BtnClaim", {0.0f, -330.0f}, {560.0f, 150.0f}, "Refill (video)");
    // The refs are moved away here, so every part has to be stored in them before this line.
    root.AddComponent<AutoRefillWindow>(std::move(refs));
}

void BuildLoadingVideoWindow(engine::GameObject& root) {
    StretchFull(root);
    AddBackdrop(root, kShade);
    engine::GameObject& panel = AddPanel(root, {700.0f, 300.0f}, kPanel);
    AddLabel(panel, "LoadingTxt", {0.0f, 0.0f}, {640.0f, 120.0f}, "Loading video...", 56);
    root.AddComponent<LoadingVideoWindow>();
}

void BuildRateWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {900.0f, 1000.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 400.0f}, {800.0f, 110.0f}, "Enjoying the garden?", 64);
    RateWindowRefs refs;
    refs.box = Picture(panel, "Box", {0.0f, 140.0f}, {260.0f, 220.0f}, {0.7f, 0.5f, 0.3f, 1.0f});
    refs.opendBox = Picture(panel, "OpendBox", {0.0f, 140.0f}, {260.0f, 220.0f}, {0.9f, 0.7f, 0.3f, 1.0f});
    // Both boxes share one place and size, so the opened one starts inactive to keep the two from
    // showing together.
    refs.opendBox->SetActive(false);
    auto& boxAnimator = refs.box->AddComponent<engine::Animator>(BoxController());
    boxAnimator.SetUpdateMode(engine::TimeMode::Unscaled);
    refs.boxAni = boxAnimator;
    engine::GameObject& stars = ui_parts::Node(panel, "Stars", kCentre, {0.0f, -110.0f}, {800.0f, 140.0f});
    for (int i = 0; i < kStars; ++i) {
        // Five stars in steps of 150 are centred on the row: i = 0 gives -300, i = 2 gives 0 and i
        // = 4 gives 300. With buttons 130 wide, a gap of 20 stays between neighbours.
        const engine::Vec2 at{-300.0f + 150.0f * static_cast<float>(i), 0.0f};
        engine::Button& star = AddButton(stars, "BtnStar" + std::to_string(i + 1), at, {130.0f, 130.0f}, "");
        // Button and lit picture are appended in the same pass, so index i means star i + 1 in
        // both lists; RateWindow derives the rating from that index.
        refs.btnStars.emplace_back(star);
        engine::GameObject& lit = Picture(star.gameObject(), "Lit", {0.0f, 0.0f}, {110.0f, 110.0f}, {1.0f, 0.85f, 0.2f, 1.0f});
        refs.starts.emplace_back(lit);
    }
    refs.btnSubmit = AddButton(panel, "BtnSubmit", {0.0f, -350.0f}, {500.0f, 150.0f}, "Submit");
    root.AddComponent<RateWindow>(std::move(refs));
}

}  // namespace bloomhold
