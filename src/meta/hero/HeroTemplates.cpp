/*
 * Builds the hero screen and registers the builder for PlayerWindow. The attack panel, the skill
 * list and the two bottom buttons are made in turn; the panel carries a PlayerItem component of
 * its own, which the window receives as a reference among its other parts. Several parts share one
 * place because they are alternatives, and the references let the components choose between them.
 * Labels created with empty text are placeholders for values known only at run time.
 */
#include "meta/hero/HeroTemplates.h"

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "UIFrameWork/widgets/ButtonExtension.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/hero/PlayerItem.h"
#include "meta/hero/PlayerWindow.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

constexpr engine::Color kScreen{0.12f, 0.2f, 0.12f, 1.0f};
constexpr engine::Color kPanel{0.2f, 0.3f, 0.18f, 1.0f};

// The button's companion: the click animation and a red point shown while it can be pressed.
ButtonExtension& Extend(engine::Button& button) {
    ButtonExtensionRefs refs;
    // If the controller cannot be loaded, refs.ani stays empty and the button is still extended,
    // only without the click animation.
    if (auto controller = engine::AnimatorController::Load("Animators\\ButtonClick"))
        refs.ani = button.gameObject().AddComponent<engine::Animator>(std::move(controller));
    // Anchored to the button's upper right corner and pulled in by 20, half its size, so the point
    // stays inside the corner.
    engine::GameObject& point = ui_parts::Node(button.gameObject(), "RedPoint", {1.0f, 1.0f}, {-20.0f, -20.0f}, {40.0f, 40.0f});
    ui_parts::AddImage(point, {0.9f, 0.1f, 0.1f, 1.0f});
    point.SetActive(false);
    refs.redPoint = point;
    return button.gameObject().AddComponent<ButtonExtension>(std::move(refs));
}

PlayerItem& BuildPlayerItem(engine::GameObject& root) {
    engine::GameObject& panel = ui_parts::Node(root, "PlayerItem", kCentre, {0.0f, 480.0f}, {1000.0f, 600.0f});
    ui_parts::AddImage(panel, kPanel);
    PlayerItemRefs refs;
    engine::GameObject& light = ui_parts::Node(panel, "BtnLight", kCentre, {-290.0f, 60.0f}, {320.0f, 320.0f});
    engine::Image& icon = ui_parts::AddImage(light, {1.0f, 1.0f, 1.0f, 1.0f});
    // The picture is the node's only graphic, so it has to accept touches for the button on the
    // same node to be pressed.
    icon.SetRaycastTarget(true);
    light.AddComponent<engine::Button>();
    refs.icon = icon;
    refs.curLevelTxt = AddLabel(panel, "CurLevelTxt", {200.0f, 200.0f}, {520.0f, 80.0f}, "", 60);
    refs.curAttackTxt = AddLabel(panel, "CurAttackTxt", {200.0f, 110.0f}, {520.0f, 70.0f}, "", 44);

    engine::GameObject& notMax = ui_parts::Node(panel, "NotMaxLevel", kCentre, {200.0f, 20.0f}, {520.0f, 60.0f});
    refs.notMaxLevel = notMax;
    refs.toLevelTxt2 = AddLabel(notMax, "ToLevelTxt2", {0.0f, 0.0f}, {520.0f, 60.0f}, "", 36);
    // Takes the same rectangle as NotMaxLevel; the two are alternatives, and both active at once
    // would print over each other.
    engine::GameObject& max = ui_parts::Node(panel, "MaxLevel", kCentre, {200.0f, 20.0f}, {520.0f, 60.0f});
    ui_parts::AddText(max, "MAX LEVEL", 44);
    refs.maxLevel = max;

    engine::Button& upgrade = AddButton(panel, "BtnUpgrade", {200.0f, -160.0f}, {480.0f, 170.0f}, "");
    refs.btnUpgradeAttack = Extend(upgrade);
    refs.addAttackTxt = AddLabel(upgrade.gameObject(), "AddAttackTxt", {0.0f, 40.0f}, {460.0f, 70.0f}, "", 44);
    refs.costTxt = AddLabel(upgrade.gameObject(), "CostTxt", {0.0f, -40.0f}, {460.0f, 70.0f}, "", 40);

    // The video button (-55 to 195) and the narrow upgrade button (210 to 460) lie over the wide
    // one (-40 to 440), so the pair replaces it and is never meant to show with it. The pair is
    // switched off below, which leaves the wide button as the starting layout.
    engine::Button& video = AddButton(panel, "BtnWatchVideo", {70.0f, -160.0f}, {250.0f, 170.0f}, "");
    refs.btnWatchVideo = video;
    refs.toLevelTxt = AddLabel(video.gameObject(), "ToLevelTxt", {0.0f, 0.0f}, {240.0f, 80.0f}, "", 40);
    engine::Button& upgrade1 = AddButton(panel, "BtnUpgrade1", {335.0f, -160.0f}, {250.0f, 170.0f}, "");
    // This button has gain and cost labels of its own, so new values must reach both sets for the
    // two layouts to agree.
    refs.btnUpgradeAttack1 = Extend(upgrade1);
    refs.addAttackTxt1 = AddLabel(upgrade1.gameObject(), "AddAttackTxt1", {0.0f, 40.0f}, {240.0f, 70.0f}, "", 36);
    refs.costTxt1 = AddLabel(upgrade1.gameObject(), "CostTxt1", {0.0f, -40.0f}, {240.0f, 70.0f}, "", 34);
    video.gameObject().SetActive(false);
    upgrade1.gameObject().SetActive(false);
    return panel.AddComponent<PlayerItem>(std::move(refs));
}

}  // namespace

void BuildPlayerWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    // Added before the other parts so that they are drawn over it.
    AddBackdrop(root, kScreen);
    AddLabel(root, "Title", {0.0f, 860.0f}, {800.0f, 100.0f}, "Hero", 72);

    PlayerWindowRefs refs;
    refs.btnClose = AddButton(root, "BtnClose", {440.0f, 860.0f}, {130.0f, 130.0f}, "X");
    refs.playerItem = BuildPlayerItem(root);

    // Measured from the centre, the attack panel ends at 180, the list runs from 80 down to -540
    // and the bottom buttons begin at -590. Growing one of them beyond those gaps makes them
    // overlap.
    engine::GameObject& skills = ui_parts::Node(root, "Skills", kCentre, {0.0f, -230.0f}, {960.0f, 620.0f});
    // The faint background accepts touches, so a drag that begins between two rows still scrolls
    // the list.
    ui_parts::AddImage(skills, {0.0f, 0.0f, 0.0f, 0.15f}).SetRaycastTarget(true);
    // Height 0 because there are no rows yet; the width of 940 leaves 10 free on each side of the
    // 960 list.
    engine::GameObject& content = ui_parts::Node(skills, "Content", {0.5f, 1.0f}, {0.0f, -10.0f}, {940.0f, 0.0f});
    content.rectTransform()->SetPivot({0.5f, 1.0f});  // grows downwards from the list's top
    skills.AddComponent<engine::Mask>();  // rows scrolled out of view are neither drawn nor pressed
    engine::ScrollRect& scroll = skills.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // Clamped stops the content at its ends instead of letting it be dragged past them and spring
    // back.
    scroll.SetMovementType(engine::MovementType::Clamped);
    refs.scrollViewContent = content;

    engine::GameObject& learn = ui_parts::Node(root, "LearnSkill", kCentre, {-250.0f, -700.0f}, {460.0f, 220.0f});
    // The holder is handed over as well as the button, so the button and its labels can be
    // switched as one.
    refs.learnSkillGo = learn;
    engine::Button& btnLearn = AddButton(learn, "BtnLearnSkill", {0.0f, 0.0f}, {440.0f, 200.0f}, "");
    refs.btnLearnSkill = Extend(btnLearn);
    AddLabel(btnLearn.gameObject(), "Title", {0.0f, 50.0f}, {420.0f, 70.0f}, "Learn skill", 44);
    refs.learnCost = AddLabel(btnLearn.gameObject(), "LearnCost", {0.0f, -40.0f}, {420.0f, 70.0f}, "", 40);
    // Shares its rectangle with LearnCost, so only one of the two should carry text at a time.
    refs.learnMission = AddLabel(btnLearn.gameObject(), "LearnMission", {0.0f, -40.0f}, {420.0f, 70.0f}, "", 32);

    engine::GameObject& reload = ui_parts::Node(root, "Reload", kCentre, {250.0f, -700.0f}, {460.0f, 220.0f});
    refs.reloadGo = reload;
    engine::Button& btnReload = AddButton(reload, "BtnReloadMission", {0.0f, 0.0f}, {440.0f, 200.0f}, "");
    // Passed on without Extend, so this button has neither the click animation nor a red point.
    refs.btnReloadMission = btnReload;
    AddLabel(btnReload.gameObject(), "Title", {0.0f, 50.0f}, {420.0f, 70.0f}, "Rebirth", 44);
    refs.reloadCdTxt = AddLabel(btnReload.gameObject(), "ReloadCdTxt", {0.0f, -40.0f}, {420.0f, 70.0f}, "", 40);
    // Lies where ReloadCdTxt does. Only the count label goes into refs, while the tinted picture
    // belongs to this parent node, so hiding the label alone leaves the picture visible.
    engine::GameObject& reward = ui_parts::Node(btnReload.gameObject(), "Reward", kCentre, {0.0f, -40.0f}, {420.0f, 70.0f});
    ui_parts::AddImage(reward, {0.4f, 0.8f, 1.0f, 0.3f});
    refs.reloadRewardCountTxt = AddLabel(reward, "ReloadRewardCountTxt", {0.0f, 0.0f}, {300.0f, 70.0f}, "", 40);

    // The references are moved out here, so any new part has to be wired above this line.
    root.AddComponent<PlayerWindow>(std::move(refs));
}

// Hands over the function and not a finished screen; the tree is made when the builder is called
// with a root.
void RegisterHeroWindows() { SetWindowBuilder(WindowName::PlayerWindow, BuildPlayerWindow); }

}  // namespace bloomhold
