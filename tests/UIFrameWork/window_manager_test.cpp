/*
 * Drives the window manager through opening, closing, reversal and back-key sequences and checks
 * that the scene, the open list and the two overlay counts agree afterwards. UiFixture supplies
 * probe windows that record refreshes, completions and notices. Calls made without a frame between
 * them happen in the same instant, and Settle lets the running animations end, so the place of
 * each wait decides which overlap is tested. ExpectSettled is the common end check and holds only
 * when nothing is still animating.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UIFrameWork/window/WindowName.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/time/Time.h"
#include "window_test_support.h"

namespace {

using namespace ui_test;
using bloomhold::WindowNameText;

std::vector<WindowName> Open(UiFixture& f) { return f.Manager().ShowedWindowNames(); }

// Every window's visible state agrees with the manager's list, and nothing is left counted.
void ExpectSettled(UiFixture& f, const std::vector<WindowName>& open) {
    // Vectors compare in order, so the expected windows must be given in the order in which the
    // manager lists them.
    EXPECT_EQ(Open(f), open);
    int popups = 0;
    for (auto& probe : f.probes) {
        const bool listed = std::find(open.begin(), open.end(), probe->GetWindowName()) != open.end();
        SCOPED_TRACE(WindowNameText(probe->GetWindowName()));
        // Listed and active must match in both directions. A popup hidden by a freezing window is
        // listed but inactive, so this check does not fit a scene with a frozen window.
        EXPECT_EQ(probe->gameObject().ActiveSelf(), listed);
        if (listed) {
            EXPECT_EQ(probe->GetDisplayState(), DisplayState::Show);
            EXPECT_TRUE(probe->work.IsRunning());
        }
        // Popups are counted here from the expected list and the window types, which gives a
        // figure independent of the two counters it is compared with below.
        if (listed && probe->GetWindowType() == WindowType::Popup) ++popups;
    }
    // A window in the middle of an animation holds the touch count above zero, so a leftover here
    // means that some opening or closing never gave its share back.
    EXPECT_EQ(f.Masks().TouchMaskCount(), 0);
    EXPECT_FALSE(f.ui.touchMask->ActiveSelf());
    EXPECT_EQ(f.Masks().PopupMaskCount(), popups);
    EXPECT_EQ(f.Manager().ShowedPopupCount(), popups);
    EXPECT_EQ(f.ui.popupMask->gameObject().ActiveSelf(), popups > 0);
}

TEST(WindowRegistration, WindowsAreRenamedDeactivatedAndMovedOntoTheirLayers) {
    UiFixture f;
    auto& main = f.W(WindowName::MainWindow);
    EXPECT_EQ(main.gameObject().Name(), "MainWindow");
    EXPECT_FALSE(main.gameObject().ActiveSelf());
    EXPECT_EQ(main.gameObject().Parent(), f.ui.normalLayer.Get());
    EXPECT_EQ(f.W(WindowName::DailyWindow).gameObject().Parent(), f.ui.popupLayer.Get());
    EXPECT_EQ(f.W(WindowName::RewardWindow).gameObject().Parent(), f.ui.topLayer.Get());
    // Registration moves the windows out of their common parent, so none may be left behind.
    EXPECT_EQ(f.ui.windows->ChildCount(), 0u);
    EXPECT_EQ(f.Manager().GetWindow(WindowName::DailyWindow), &f.W(WindowName::DailyWindow));
    // Window animators run on unscaled time, so a stopped game clock does not hold up an opening.
    EXPECT_EQ(main.animator()->UpdateMode(), engine::TimeMode::Unscaled);
    // Null marks a window that has not been shown yet, as distinct from Hide, which follows a
    // finished closing.
    EXPECT_EQ(main.GetDisplayState(), DisplayState::Null);
    EXPECT_TRUE(f.Manager().AllWindowsTransform().contains(WindowName::MainWindow));
}

TEST(WindowRegistration, ASecondWindowWithTheSameIdIsLoggedAndSkippedAndLaterOnesStillRegister) {
    engine::LogCapture log;
    // The capture has to exist before the fixture, because windows are registered while the
    // fixture is being built.
    UiFixture::Options o;
    // The repeated id comes before a new one, so the test also shows that the registration loop
    // goes on after skipping a window.
    o.extra = {{WindowName::MainWindow, WindowType::Popup}, {WindowName::QuestWindow}};
    UiFixture f(o);
    EXPECT_TRUE(log.Contains("allWindows already has MainWindow,contains script name is :ProbeWindow, "
                             "new script name is :ProbeWindow"));
    EXPECT_EQ(f.Manager().GetWindow(WindowName::MainWindow), f.probes[0].Get());
    EXPECT_NE(f.Manager().FindWindow(WindowName::QuestWindow), nullptr);
    f.Manager().ShowWindow(WindowName::MainWindow);
    f.Settle();
    // The eight default probes take indices 0 to 7, which makes 8 the first extra one. It must
    // stay inactive although its id has just been shown.
    EXPECT_FALSE(f.probes[8]->gameObject().ActiveSelf());  // the skipped duplicate
}

TEST(WindowRegistration, UnknownIdsAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    UiFixture f;
    // Neither this window nor PetWindow is among the default probes, so showing, looking up and
    // hiding all meet an unknown id.
    f.Manager().ShowWindow(WindowName::QuestWindow);
    EXPECT_TRUE(log.Contains("allWindows doesn't contains QuestWindow"));
    EXPECT_EQ(f.Manager().GetWindow(WindowName::PetWindow), nullptr);
    EXPECT_TRUE(log.Contains("Doesn't find:PetWindow"));
    f.Manager().HideWindow(WindowName::QuestWindow);
    ExpectSettled(f, {});
}

// One action in a scripted sequence. The id matters only for Show and Hide, and the frame count
// only for Frames; the other kinds ignore both, so the defaults are mere fillers.
struct Step {
    enum Kind { Show, Hide, HideAll, HidePopups, Settle, Frames } kind;
    WindowName id = WindowName::LoadingWindow;
    int frames = 0;
};
Step ShowW(WindowName id) { return {Step::Show, id}; }
Step HideW(WindowName id) { return {Step::Hide, id}; }
// The fields are filled by position, so an id has to be given to reach the frame count. RunSteps
// does not read it for this kind.
Step Wait(int frames) { return {Step::Frames, WindowName::LoadingWindow, frames}; }
const Step kSettle{Step::Settle};

// A named script with the windows that must be open once it has run, in list order.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<WindowName> open;
};

// Steps run back to back with no frame between them unless the script has a Settle or a Wait. So
// Show followed by Hide closes a window in the frame it began to open, while Show, Wait(5), Hide
// closes it partway through. The closing Settle lets whatever is left finish, so a script need not
// end with one.
void RunSteps(UiFixture& f, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Show: f.Manager().ShowWindow(s.id); break;
            case Step::Hide: f.Manager().HideWindow(s.id); break;
            case Step::HideAll: f.Manager().HideAll(); break;
            case Step::HidePopups: f.Manager().HideAllPopupWindows(); break;
            case Step::Settle: f.Settle(); break;
            case Step::Frames: f.runner.Step(s.frames); break;
        }
    }
    f.Settle();
}

TEST(WindowStateMachine, OpenCloseAndTheDisplayRulesEndInAConsistentState) {
    using enum WindowName;
    // Some windows apply a rule when shown: SettingWindow closes the other popups and
    // LoadingWindow closes the normal, popup and top windows. In the popup case FightFailedWindow
    // and DailyWindow go, MainWindow is no popup and stays, and the list ends as MainWindow,
    // SettingWindow. The reversal cases differ only in their waits, since each one interrupts an
    // animation at another point.
    const std::vector<Case> cases = {
        {"open", {ShowW(MainWindow)}, {MainWindow}},
        {"open without animation", {ShowW(FightWindow)}, {FightWindow}},
        {"close", {ShowW(MainWindow), kSettle, HideW(MainWindow)}, {}},
        {"close an unopened window", {HideW(MainWindow)}, {}},
        {"close twice", {ShowW(MainWindow), kSettle, HideW(MainWindow), HideW(MainWindow)}, {}},
        {"open twice", {ShowW(MainWindow), ShowW(MainWindow)}, {MainWindow}},
        {"popups stack", {ShowW(MainWindow), ShowW(FightFailedWindow), ShowW(DailyWindow)},
         {MainWindow, FightFailedWindow, DailyWindow}},
        {"HidePopup closes the other popups only",
         {ShowW(MainWindow), ShowW(FightFailedWindow), ShowW(DailyWindow), kSettle, ShowW(SettingWindow)},
         {MainWindow, SettingWindow}},
        {"HideAll closes normal, popup and top windows",
         {ShowW(MainWindow), ShowW(DailyWindow), ShowW(RewardWindow), kSettle, ShowW(LoadingWindow)},
         {LoadingWindow}},
        {"HideAll while others are still opening",
         {ShowW(MainWindow), ShowW(DailyWindow), ShowW(LoadingWindow)}, {LoadingWindow}},
        {"HideAllPopupWindows", {ShowW(MainWindow), ShowW(FightFailedWindow), ShowW(DailyWindow), kSettle,
                                 {Step::HidePopups}},
         {MainWindow}},
        {"manager HideAll", {ShowW(MainWindow), ShowW(DailyWindow), ShowW(WheelWindow), kSettle, {Step::HideAll}},
         {}},
        {"close while opening", {ShowW(MainWindow), HideW(MainWindow)}, {}},
        {"close mid-opening", {ShowW(DailyWindow), Wait(5), HideW(DailyWindow)}, {}},
        {"reopen while closing, same call", {ShowW(MainWindow), kSettle, HideW(MainWindow), ShowW(MainWindow)},
         {MainWindow}},
        {"reopen mid-closing", {ShowW(DailyWindow), kSettle, HideW(DailyWindow), Wait(3), ShowW(DailyWindow)},
         {DailyWindow}},
        {"reopen mid-closing, then close again",
         {ShowW(DailyWindow), kSettle, HideW(DailyWindow), Wait(3), ShowW(DailyWindow), Wait(3), HideW(DailyWindow)},
         {}},
        {"no-animation window closed and reopened in one call (a won mission)",
         {ShowW(MainWindow), ShowW(FightWindow), kSettle, HideW(FightWindow), ShowW(FightWindow)},
         {MainWindow, FightWindow}},
        {"top window claimed and reshown (queued rewards)",
         {ShowW(RewardWindow), kSettle, HideW(RewardWindow), ShowW(RewardWindow), kSettle, HideW(RewardWindow),
          ShowW(RewardWindow)},
         {RewardWindow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each script keeps counts and window states from leaking into the next
        // one, and the trace names the script in a failure message.
        UiFixture f;
        RunSteps(f, c.steps);
        ExpectSettled(f, c.open);
    }
}

TEST(WindowStateMachine, OpeningAnOpenWindowDoesNothing) {
    UiFixture f;
    auto& main = f.W(WindowName::MainWindow);
    f.Manager().ShowWindow(WindowName::MainWindow);
    f.Settle();
    f.Manager().ShowWindow(WindowName::MainWindow);
    // This is checked right after the call, with no Settle. A second opening would show at once as
    // another refresh, a raised touch count or a pending show trigger, whereas after a Settle the
    // last two could already have gone.
    EXPECT_EQ(main.refreshes, 1);
    EXPECT_EQ(f.Masks().TouchMaskCount(), 0);
    EXPECT_FALSE(main.animator()->IsTriggerSet("show"));
}

TEST(WindowStateMachine, TheTouchBlockerIsUpForTheWholeAnimationAndOnlyThen) {
    UiFixture f;
    // Raising and lowering the blocker within the call leaves no frame in which it could swallow a
    // touch.
    f.Manager().ShowWindow(WindowName::FightWindow);  // no animation: up and down in the call
    EXPECT_EQ(f.Masks().TouchMaskCount(), 0);
    EXPECT_FALSE(f.ui.touchMask->ActiveSelf());

    auto& main = f.W(WindowName::MainWindow);
    f.Manager().ShowWindow(WindowName::MainWindow);
    EXPECT_EQ(main.GetDisplayState(), DisplayState::Showing);
    EXPECT_TRUE(f.ui.touchMask->ActiveSelf());
    // The run stops 0.05 seconds before the animation ends and the next one goes 0.05 seconds past
    // it, so the completion is pinned to a window of 0.1 seconds around the expected moment.
    f.runner.RunForRealSeconds(kShowSeconds - 0.05);
    EXPECT_TRUE(f.ui.touchMask->ActiveSelf());
    EXPECT_EQ(main.showCompletes, 0);
    f.runner.RunForRealSeconds(0.1);
    EXPECT_EQ(main.showCompletes, 1);
    EXPECT_EQ(main.GetDisplayState(), DisplayState::Show);
    EXPECT_FALSE(f.ui.touchMask->ActiveSelf());

    // Closing has two moments. The window leaves the open list at once, but its object stays
    // active and the blocker stays up until the animation has run out.
    f.Manager().HideWindow(WindowName::MainWindow);
    EXPECT_EQ(main.GetDisplayState(), DisplayState::Hiding);
    EXPECT_FALSE(f.Manager().IsShowWindow(WindowName::MainWindow));  // forgotten at once
    EXPECT_TRUE(main.gameObject().ActiveSelf());                        // still animating out
    EXPECT_TRUE(f.ui.touchMask->ActiveSelf());
    f.runner.RunForRealSeconds(kHideSeconds + 0.05);
    EXPECT_FALSE(main.gameObject().ActiveSelf());
    EXPECT_EQ(main.GetDisplayState(), DisplayState::Hide);
    EXPECT_FALSE(f.ui.touchMask->ActiveSelf());
}

TEST(WindowStateMachine, OpenAndCloseNoticesReachTheOpenWindowsInOrder) {
    UiFixture f;
    f.Manager().ShowWindow(WindowName::MainWindow);
    f.Manager().ShowWindow(WindowName::FightWindow);
    f.Settle();
    // Drops the entries written while the two windows opened, so the comparison sees only those of
    // DailyWindow.
    f.log.clear();
    f.Manager().ShowWindow(WindowName::DailyWindow);
    // The new window sees its own notice, so it is already in the open list when the notices go
    // out, and its refresh comes after them.
    EXPECT_EQ(f.log, (std::vector<std::string>{"MainWindow sees show DailyWindow", "FightWindow sees show DailyWindow",
                                              "DailyWindow sees show DailyWindow", "DailyWindow refresh"}));
    f.Settle();
    f.log.clear();
    f.Manager().HideWindow(WindowName::DailyWindow);
    EXPECT_TRUE(f.log.empty());  // told when the closing has finished
    f.Settle();
    // DailyWindow left the list when the closing began, so it gets no notice of its own end.
    EXPECT_EQ(f.log, (std::vector<std::string>{"MainWindow sees hide DailyWindow", "FightWindow sees hide DailyWindow"}));
}

// A notice handler that closes another window must not disturb the walk over the open list.
class ClosingListener : public ProbeWindow {
public:
    using ProbeWindow::ProbeWindow;
    // The base handler runs first so that the notice is still recorded. The hide then shortens the
    // open list while the manager is still sending the show notice.
    void OnWindowShow(WindowName name) override {
        ProbeWindow::OnWindowShow(name);
        if (name == WindowName::DailyWindow) bloomhold::UIManager::Instance()->HideWindow(WindowName::FightWindow);
    }
};

TEST(WindowStateMachine, AHandlerClosingAWindowDuringANoticeIsSafe) {
    UiFixture::Options o;
    // Activation is put off so that the special window can be added first and is then registered
    // along with the default ones.
    o.activate = false;
    UiFixture f(o);
    f.AddAs<ClosingListener>(ProbeSpec{WindowName::QuestWindow}, false);
    f.Activate();
    f.Manager().ShowWindow(WindowName::FightWindow);
    f.Manager().ShowWindow(WindowName::QuestWindow);
    // The open list is FightWindow, QuestWindow when this call adds DailyWindow. QuestWindow's
    // handler removes the first entry in the middle of the walk, which would shift the later ones
    // under a loop that ran over the live list. The walk must still complete and leave
    // QuestWindow, DailyWindow.
    f.Manager().ShowWindow(WindowName::DailyWindow);
    f.Settle();
    ExpectSettled(f, {WindowName::QuestWindow, WindowName::DailyWindow});
}

TEST(WheelWindowRule, ClosedByHideItVanishesAtOnceAndOnlyItsOwnCloseAnimates) {
    UiFixture f;
    auto& wheel = f.W(WindowName::WheelWindow);
    f.Manager().ShowWindow(WindowName::WheelWindow);
    f.Settle();
    // No frame runs between this call and the checks, so the wheel must be inactive by the time
    // HideAll returns.
    f.Manager().HideAll();
    EXPECT_FALSE(wheel.gameObject().ActiveSelf());
    EXPECT_EQ(wheel.GetDisplayState(), DisplayState::Hide);
    ExpectSettled(f, {});

    f.Manager().ShowWindow(WindowName::WheelWindow);
    f.Settle();
    wheel.HideWithoutAni();
    // The window's own way of closing is split into two calls. After both of them the object is
    // still active, and it goes only when the hide animation has had its time.
    wheel.PlayHideAnimation(false);
    EXPECT_TRUE(wheel.gameObject().ActiveSelf());
    f.runner.RunForRealSeconds(kHideSeconds + 0.05);
    EXPECT_FALSE(wheel.gameObject().ActiveSelf());
    ExpectSettled(f, {});

    // Any other window closed by Hide still animates.
    f.Manager().ShowWindow(WindowName::MainWindow);
    f.Settle();
    f.Manager().HideAll();
    // The same HideAll leaves an ordinary window active until its animation has played, so
    // skipping the animation belongs to the wheel and not to HideAll.
    EXPECT_TRUE(f.W(WindowName::MainWindow).gameObject().ActiveSelf());
    f.Settle();
    ExpectSettled(f, {});
}

TEST(WindowReversal, AStaleClosingNeverDeactivatesTheReopenedWindowOrStopsItsWork) {
    UiFixture f;
    auto& reward = f.W(WindowName::RewardWindow);
    f.Manager().ShowWindow(WindowName::RewardWindow);
    f.Settle();
    f.Manager().HideWindow(WindowName::RewardWindow);
    // Two frames let the closing get under way, so the reopening overtakes an animation that is
    // already running.
    f.runner.Step(2);
    f.Manager().ShowWindow(WindowName::RewardWindow);
    // Past the end of the overtaken closing, before the end of the new opening.
    f.runner.RunForRealSeconds(kHideSeconds + 0.02);
    EXPECT_TRUE(reward.gameObject().ActiveSelf());
    // The overtaken closing must not report completion, as that would deactivate the object and
    // stop the work of a window that is open again.
    EXPECT_EQ(reward.hideCompletes, 0);
    EXPECT_EQ(reward.GetDisplayState(), DisplayState::Showing);
    f.Settle();
    // One completion belongs to the first opening and one to the reopening. A third would mean
    // that an overtaken animation had reported as well.
    EXPECT_EQ(reward.showCompletes, 2);
    EXPECT_TRUE(reward.work.IsRunning());
    ExpectSettled(f, {WindowName::RewardWindow});
    // And it can be closed and opened again afterwards.
    f.Manager().HideWindow(WindowName::RewardWindow);
    f.Settle();
    ExpectSettled(f, {});
    f.Manager().ShowWindow(WindowName::RewardWindow);
    f.Settle();
    ExpectSettled(f, {WindowName::RewardWindow});
}

TEST(WindowReversal, AStaleOpeningNeverDrivesTheTouchCountBelowZero) {
    UiFixture f;
    f.Manager().ShowWindow(WindowName::DailyWindow);
    f.runner.Step(2);
    // The opening is abandoned after two frames, and another window opens in the same frame. Both
    // the closing and the new opening now hold the touch blocker, while the abandoned opening must
    // not release it a second time.
    f.Manager().HideWindow(WindowName::DailyWindow);
    f.Manager().ShowWindow(WindowName::MainWindow);
    // By now the time at which the abandoned opening would have ended has passed, so a late
    // release by it would already show in the count.
    f.runner.RunForRealSeconds(kShowSeconds + 0.02);
    EXPECT_GE(f.Masks().TouchMaskCount(), 0);
    f.Settle();
    ExpectSettled(f, {WindowName::MainWindow});
}

TEST(WindowAnimationTime, GameTimeAnimatorsStandStillWhileGameTimeIsStoppedAndUnscaledOnesDoNot) {
    for (engine::TimeMode mode : {engine::TimeMode::Game, engine::TimeMode::Unscaled}) {
        UiFixture::Options o;
        o.mode = mode;
        UiFixture f(o);
        // Game time is stopped before the window is shown, so a game-time animator does not
        // advance at all, while an unscaled one is free to finish.
        engine::Time::SetTimeScale(0.0f);
        f.Manager().ShowWindow(WindowName::DailyWindow);
        f.Settle();
        const bool done = f.W(WindowName::DailyWindow).GetDisplayState() == DisplayState::Show;
        // One loop covers both outcomes: the opening must be finished for the unscaled mode and
        // must not be finished for game time.
        EXPECT_EQ(done, mode == engine::TimeMode::Unscaled);
        // Starting the clock again lets the waiting animator finish, which shows that the opening
        // was only held up and not lost. The scale is static and not part of the fixture, so it
        // has to be put back by hand.
        engine::Time::SetTimeScale(1.0f);
        f.Settle();
        ExpectSettled(f, {WindowName::DailyWindow});
    }
}

TEST(WindowAnimationTime, AZeroLengthAnimationIsLoggedAndCompletesTheNextFrame) {
    engine::LogCapture log;
    UiFixture::Options o;
    // With the default windows off and activation put off, the test can build a single window by
    // hand and place it under the windows parent before registration runs.
    o.defaults = false;
    o.activate = false;
    UiFixture f(o);
    engine::GameObject& object = f.runner.scene().CreateObject("probe", f.ui.windows.Get());
    bloomhold::StretchFull(object);
    // The states have no clips, so the show animation has no length to wait for. The trigger still
    // leads to a state of its own, as it would in a normal controller.
    object.AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("NoClip")
                                              .Trigger("show")
                                              .State("Idle")
                                              .State("Shown")
                                              .OnTrigger(engine::kAnyState, "Shown", "show")
                                              .Build());
    auto& quest = object.AddComponent<ProbeWindow>(ProbeSpec{WindowName::QuestWindow}, &f.log);
    f.Activate();
    f.Manager().ShowWindow(WindowName::QuestWindow);
    // Far fewer frames than a normal opening needs, so the window must complete without waiting
    // for a duration.
    f.runner.Step(2);
    // The window name and the message are joined without a space, and the search text has to match
    // that exactly.
    EXPECT_TRUE(log.Contains("QuestWindowanimationTime Error"));
    EXPECT_EQ(quest.GetDisplayState(), DisplayState::Show);
    EXPECT_EQ(f.Masks().TouchMaskCount(), 0);
}

}  // namespace

namespace {

TEST(WindowBack, ClosesTheLatestBackClosablePopupOnlyWhileTheBackKeyIsEnabled) {
    UiFixture f;
    f.Manager().ShowWindow(WindowName::MainWindow);
    f.Manager().ShowWindow(WindowName::FightFailedWindow);
    f.Manager().ShowWindow(WindowName::DailyWindow);
    f.Settle();
    f.Manager().SetEnableBackKey(false);
    // With the key disabled the call must leave all three windows open and start no animation.
    f.Manager().Back();
    f.Settle();
    ExpectSettled(f, {WindowName::MainWindow, WindowName::FightFailedWindow, WindowName::DailyWindow});
    f.Manager().SetEnableBackKey(true);
    // DailyWindow was opened last and so goes first. One call closes one window, and
    // FightFailedWindow stays.
    f.Manager().Back();
    f.Settle();
    ExpectSettled(f, {WindowName::MainWindow, WindowName::FightFailedWindow});
    // Both calls come in the same frame. The first takes FightFailedWindow off the open list at
    // once, so the second finds no popup even though that window is still animating out, and it
    // must neither close it again nor fall through to the main window.
    f.Manager().Back();
    f.Manager().Back();  // no popup left: the main screen stays
    f.Settle();
    ExpectSettled(f, {WindowName::MainWindow});
}

}  // namespace
