/*
 * Exercises the two shared overlays of the UI, the dim mask behind popups and the touch blocker
 * over everything, along with windows that freeze other popups. Showing and hiding windows through
 * the manager changes the mask counts and moves one mask object among the popup layer's children.
 * Most checks follow a Settle, which lets animations finish; those made before it pin down what
 * must hold while a window is still closing.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "window_test_support.h"

namespace {

using namespace ui_test;

std::size_t IndexOf(const engine::GameObject& o) { return o.SiblingIndex(); }

TEST(PopupDimMask, SitsDirectlyBehindTheFrontPopupAndDropsAfterTheLastOneCloses) {
    UiFixture f;
    auto& failed = f.W(WindowName::FightFailedWindow);
    auto& daily = f.W(WindowName::DailyWindow);
    // One mask object serves all popups, so it is its place among the siblings that changes, and
    // the count tells how many popups need it.
    engine::GameObject& mask = f.ui.popupMask->gameObject();

    f.Manager().ShowWindow(WindowName::FightFailedWindow);
    f.Settle();
    f.Manager().ShowWindow(WindowName::DailyWindow);
    f.Settle();
    EXPECT_EQ(f.Masks().PopupMaskCount(), 2);
    // The mask must be the sibling just before the front popup. The older popup then has a lower
    // index than the mask and is dimmed with the rest.
    EXPECT_EQ(IndexOf(mask) + 1, IndexOf(daily.gameObject()));
    EXPECT_LT(IndexOf(failed.gameObject()), IndexOf(mask));

    f.Manager().HideWindow(WindowName::DailyWindow);
    EXPECT_EQ(IndexOf(mask) + 1, IndexOf(daily.gameObject()));  // unchanged while it animates out
    f.Settle();
    EXPECT_TRUE(mask.ActiveSelf());
    EXPECT_EQ(f.Masks().PopupMaskCount(), 1);
    EXPECT_EQ(IndexOf(mask) + 1, IndexOf(failed.gameObject()));
    // The remaining popup moves to the end of the layer with the mask directly before it, so the
    // closed window's object cannot sit between or in front of them.
    EXPECT_EQ(IndexOf(failed.gameObject()), f.ui.popupLayer->ChildCount() - 1);

    f.Manager().HideWindow(WindowName::FightFailedWindow);
    // A single frame is too short for the closing animation, so the mask must still be up here.
    f.runner.Step();
    EXPECT_TRUE(mask.ActiveSelf());  // up until the closing has finished
    f.Settle();
    EXPECT_FALSE(mask.ActiveSelf());
    EXPECT_EQ(f.Masks().PopupMaskCount(), 0);
}

TEST(PopupDimMask, APenetratePopupDimsLikeAnyOtherWhileTintingIsOff) {
    UiFixture f;
    const engine::Color before = f.ui.popupMask->GetColor();
    f.Manager().ShowWindow(WindowName::SettingWindow);
    f.Settle();
    EXPECT_TRUE(f.ui.popupMask->gameObject().ActiveSelf());
    // With tinting left off, showing the window must not touch the mask's colour, whatever its
    // lucency asks for.
    EXPECT_EQ(f.ui.popupMask->GetColor(), before);
}

TEST(PopupDimMask, TintingColoursByLucencyAndPenetrateSwitchesTheMaskOff) {
    UiFixture f;
    f.Masks().SetTintPopupMask(true);
    f.Masks().ShowPopupMask(LucencyType::Translucence);
    EXPECT_FLOAT_EQ(f.ui.popupMask->GetColor().a, 50.f / 255.f);
    f.Masks().ShowPopupMask(LucencyType::Penetrate);
    EXPECT_FALSE(f.ui.popupMask->gameObject().ActiveSelf());
    // Both direct calls count, even the second one, which switches the mask object off. The count
    // and the visible state are therefore separate and cannot be derived from each other.
    EXPECT_EQ(f.Masks().PopupMaskCount(), 2);
}

TEST(TouchBlocker, CountsAreUnclampedAndTheLayerFollowsOnlyTheShowAndHideCalls) {
    UiFixture f;
    auto& masks = f.Masks();
    // The count goes 1, 2, 1 with the layer up, then 0 after the bare subtraction and -1 after the
    // last hide, which is the call that drops the layer. The final addition brings it back to 0,
    // so an extra hide is remembered and not cut off at zero.
    masks.ShowTouchMask();
    masks.ShowTouchMask();
    masks.HideTouchMask();
    EXPECT_TRUE(f.ui.touchMask->ActiveSelf());
    masks.SubTouchCount();
    EXPECT_TRUE(f.ui.touchMask->ActiveSelf());  // the bare subtraction leaves the layer alone
    masks.HideTouchMask();
    EXPECT_EQ(masks.TouchMaskCount(), -1);
    EXPECT_FALSE(f.ui.touchMask->ActiveSelf());
    masks.AddTouchCount();
    EXPECT_EQ(masks.TouchMaskCount(), 0);
}

TEST(TouchBlocker, IsAFullScreenRaycastTargetAboveEveryWindow) {
    UiFixture f;
    engine::GameObject& blocker = *f.ui.touchMask;
    EXPECT_EQ(blocker.Parent(), f.ui.topLayer->Parent());
    // Higher sibling indices stand nearer the front, so the order from back to front is normal,
    // popup, top and then the blocker.
    EXPECT_GT(blocker.SiblingIndex(), f.ui.topLayer->SiblingIndex());
    EXPECT_GT(f.ui.topLayer->SiblingIndex(), f.ui.popupLayer->SiblingIndex());
    EXPECT_GT(f.ui.popupLayer->SiblingIndex(), f.ui.normalLayer->SiblingIndex());
    const engine::Image* image = blocker.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->RaycastTarget());
    // Anchors from (0, 0) to (1, 1) tie the blocker to all four edges of its parent.
    EXPECT_EQ(blocker.rectTransform()->AnchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(blocker.rectTransform()->AnchorMax(), (engine::Vec2{1, 1}));
}

// No window of the game freezes others, but the rule must still leave everything consistent.
TEST(WindowFreeze, AFreezingPopupHidesTheOtherPopupsUntilItClosesThenTheyComeBack) {
    UiFixture::Options o;
    // The freezing window has to be in the options before the fixture is built from them.
    o.extra = {{WindowName::PetDetailWindow, WindowType::Popup, DisplayType::FreezePopup}};
    UiFixture f(o);
    auto& daily = f.W(WindowName::DailyWindow);
    f.Manager().ShowWindow(WindowName::MainWindow);
    f.Manager().ShowWindow(WindowName::DailyWindow);
    f.Settle();
    f.Manager().ShowWindow(WindowName::PetDetailWindow);
    f.Settle();
    EXPECT_FALSE(daily.gameObject().ActiveSelf());
    EXPECT_TRUE(f.Manager().IsShowWindow(WindowName::DailyWindow));  // frozen windows stay listed
    EXPECT_TRUE(f.W(WindowName::MainWindow).gameObject().ActiveSelf());
    EXPECT_EQ(f.Masks().TouchMaskCount(), 0);
    // The frozen popup is still listed but no longer counted by the mask, so two open popups give
    // a count of one. The main window is not a popup and stays visible.
    EXPECT_EQ(f.Masks().PopupMaskCount(), 1);

    f.Manager().HideWindow(WindowName::PetDetailWindow);
    f.Settle();
    EXPECT_TRUE(daily.gameObject().ActiveSelf());
    EXPECT_EQ(daily.GetDisplayState(), DisplayState::Show);
    EXPECT_EQ(f.Masks().TouchMaskCount(), 0);
    // The freezer has given up its share of the mask and the thawed popup has taken its own back,
    // so the count is one again.
    EXPECT_EQ(f.Masks().PopupMaskCount(), 1);

    // A frozen window closed by another rule stays closed when its freezer goes.
    f.Manager().ShowWindow(WindowName::PetDetailWindow);
    f.Settle();
    // This closes the freezer and the popup it had frozen together. If the freezer's end still
    // thawed its old list, the daily window would come back without being listed.
    f.Manager().HideAllPopupWindows();
    f.Settle();
    EXPECT_FALSE(daily.gameObject().ActiveSelf());
    EXPECT_EQ(f.Manager().ShowedWindowNames(), std::vector<WindowName>{WindowName::MainWindow});
    EXPECT_EQ(f.Masks().TouchMaskCount(), 0);
    EXPECT_EQ(f.Masks().PopupMaskCount(), 0);
    EXPECT_FALSE(f.ui.popupMask->gameObject().ActiveSelf());
}

}  // namespace
