/*
 * Tests two small widgets on a real UI tree: a button extension that can play a click animation
 * and toggle a red point, and list rows that reorder themselves when refreshed. The fixture builds
 * and activates the whole UI root, and the tests hang their own objects under its normal layer.
 * Presses go through the UI driver, so they take the same route as a pointer click and do not call
 * the listeners directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "UIFrameWork/widgets/ButtonExtension.h"
#include "UIFrameWork/widgets/StateItem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

namespace {

using namespace bloomhold::ui_parts;

class WidgetsTest : public ::testing::Test {
protected:
    // The asset root is set first so that anything loaded by path, such as the animator controller
    // in the first test, can be found. The root is activated only after it has been built.
    WidgetsTest() {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        ui = bloomhold::BuildUiRoot(runner.scene());
        bloomhold::ActivateUiRoot(ui);
    }

    // A pressable button in the normal layer, with a press counter.
    engine::Button& MakeButton(const std::string& name, engine::Vec2 position) {
        engine::GameObject& object = Node(*ui.normalLayer.Get(), name, {0.5f, 0.5f}, position, {200.0f, 120.0f});
        // The image gives the button an area that can receive pointer hits.
        AddImage(object, engine::Color::White()).SetRaycastTarget(true);
        engine::Button& button = object.AddComponent<engine::Button>();
        return button;
    }

    // Members are built in this order and destroyed in reverse, so the preferences exist before
    // the runner and outlive it, and the UI references go before the scene they point into.
    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner runner;
    bloomhold::UiRoot ui;
};

TEST_F(WidgetsTest, APressPlaysTheClickAnimationOnlyWithAnAnimator) {
    // The two buttons stand 600 apart and are 200 wide, so a click on one cannot land on the
    // other.
    engine::Button& animated = MakeButton("Animated", {-300.0f, 0.0f});
    auto controller = engine::AnimatorController::Load("Animators\\ButtonClick");
    ASSERT_TRUE(controller);
    engine::Animator& ani = animated.gameObject().AddComponent<engine::Animator>(std::move(controller));
    // The animator is handed over in the refs, so it has to be added to the object before the
    // extension is.
    auto& withAni = animated.gameObject().AddComponent<bloomhold::ButtonExtension>(bloomhold::ButtonExtensionRefs{ani, {}});
    engine::Button& plain = MakeButton("Plain", {300.0f, 0.0f});
    auto& withoutAni = plain.gameObject().AddComponent<bloomhold::ButtonExtension>();
    int presses = 0;
    withAni.AddListener([&] { ++presses; });
    runner.Step();
    // The count is read after a frame has run, so the components have had a chance to set
    // themselves up.
    EXPECT_EQ(plain.OnClick().Count(), 0u);  // no listener of its own without an animator
    (void)withoutAni;

    // One click must reach both the listener added from outside and the extension's own animation
    // trigger.
    engine::UiDriver(runner).Click(animated.gameObject());
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(ani.IsInState("Click"));
}

TEST_F(WidgetsTest, SettingPressabilityShowsTheRedPointExactlyWhenPressable) {
    engine::Button& button = MakeButton("WithPoint", {0.0f, 0.0f});
    engine::GameObject& point = runner.scene().CreateObject("RedPoint", &button.gameObject());
    // The first field of the refs, the animator, stays empty here, which shows that the red point
    // works without one.
    auto& ext = button.gameObject().AddComponent<bloomhold::ButtonExtension>(bloomhold::ButtonExtensionRefs{{}, point});
    ext.SetInteractable(false);
    EXPECT_FALSE(ext.interactable());
    EXPECT_FALSE(point.ActiveSelf());
    ext.SetInteractable(true);
    EXPECT_TRUE(ext.interactable());
    EXPECT_TRUE(point.ActiveSelf());

    engine::Button& bare = MakeButton("NoPoint", {0.0f, 300.0f});
    auto& bareExt = bare.gameObject().AddComponent<bloomhold::ButtonExtension>();
    // Without a red point the call still changes the button itself, and it must not create a child
    // to stand in for the missing one.
    bareExt.SetInteractable(false);
    EXPECT_FALSE(bare.Interactable());
    EXPECT_EQ(bare.gameObject().ChildCount(), 0u);
}

TEST_F(WidgetsTest, RowsRefreshedInTurnStandInThatOrderAtTheEndOfTheirParent) {
    engine::GameObject& list = FullNode(*ui.normalLayer.Get(), "List");
    FullNode(list, "Header");
    // Plain pointers are enough because the row objects own the components; the list keeps
    // creation order, C, A, B, whatever happens to the siblings.
    std::vector<bloomhold::StateItem*> rows;
    for (const char* name : {"C", "A", "B"}) {
        engine::GameObject& row = FullNode(list, name);
        bloomhold::StateItemRefs refs;
        refs.nameTxt = AddText(FullNode(row, "Name"), "", 30);
        refs.contentTxt = AddText(FullNode(row, "Content"), "", 30);
        rows.push_back(&row.AddComponent<bloomhold::StateItem>(std::move(refs)));
    }
    // Each refresh moves its row to the end. From Header, C, A, B the order becomes Header, C, B,
    // A, then Header, C, A, B, and finally Header, A, B, C. Refreshing rows in the wanted order
    // therefore sorts them, while the header, which is not refreshed, stays in front.
    rows[1]->RefreshDisplay("Attack", "1.50K");  // A
    rows[2]->RefreshDisplay("Speed", "2");       // B
    rows[0]->RefreshDisplay("Pets", "3");        // C
    std::vector<std::string> order;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) order.push_back(list.Child(i).Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Header", "A", "B", "C"}));
    EXPECT_EQ(rows[1]->Refs().contentTxt->GetText(), "1.50K");
}

}  // namespace
