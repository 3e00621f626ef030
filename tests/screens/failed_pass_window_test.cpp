/*
 * Drives the failed and pass screens on a headless UI frame and checks which buttons they offer
 * and where those lead. The fixture builds both windows in one scene, records the failed screen's
 * outside calls in a shared RoadState and holds the wall clock at a fixed time. A test first sets
 * the stored progress, the session flags and the clock, then opens a window, clicks and lets real
 * seconds run for animations and countdowns. Wall clock and runner seconds are separate, so a test
 * that needs both to pass must advance both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "platform/ads/AdService.h"
#include "screens/failed/FailedTemplates.h"
#include "screens/failed/FightFailedWindow.h"
#include "screens/failed/PassWindow.h"
#include "screens/scene/WindowTemplates.h"
#include "screens/windows/WindowCatalog.h"

namespace {

using bloomhold::WindowName;

// Lives outside FakeRoad because the window takes the road by unique_ptr; the test keeps this half
// to set answers and read the call counts.
struct RoadState {
    bool bossFailed = false;
    int begins = 0;
    int agains = 0;
};

class FakeRoad final : public bloomhold::IFailedRoad {
public:
    explicit FakeRoad(std::shared_ptr<RoadState> s) : s_(std::move(s)) {}
    bool IsFightBossFailed() const override { return s_->bossFailed; }
    // Writes back to the shared state, so a test can see that the window used up the flag.
    void ClearFightBossFailed() override { s_->bossFailed = false; }
    void FightBegin() override { ++s_->begins; }
    void FightAgain() override { ++s_->agains; }

private:
    std::shared_ptr<RoadState> s_;
};

// The failed and pass screens on the UI frame, with stand-ins for the rebirth screens they
// open and a stand-in controller road.
class FailedPassTest : public ::testing::Test {
protected:
    // The fixture's members are already built when this body runs, so the scene, the clock and the
    // road are ready. The windows are created under ui.windows before ActivateUiRoot starts the
    // frame. Tests begin on mission 19 in the Failed state unless they change it.
    FailedPassTest() {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        ui = bloomhold::BuildUiRoot(runner.scene());
        engine::GameObject& failedRoot = runner.scene().CreateObject("failed", ui.windows.Get());
        bloomhold::BuildFightFailedWindow(failedRoot, std::make_unique<FakeRoad>(road));
        failed = failedRoot.GetComponent<bloomhold::FightFailedWindow>();
        engine::GameObject& passRoot = runner.scene().CreateObject("pass", ui.windows.Get());
        bloomhold::BuildPassWindow(passRoot);
        pass = passRoot.GetComponent<bloomhold::PassWindow>();
        // Placeholders for the two screens the tested windows can lead to, so that IsOpen can tell
        // which one was asked for.
        for (WindowName id : {WindowName::NewLiveInfoWindow, WindowName::WatchVideoRebornWindow}) {
            engine::GameObject& other = runner.scene().CreateObject("other", ui.windows.Get());
            bloomhold::BuildPlaceholderWindow(other, *bloomhold::FindWindowSettings(id));
        }
        bloomhold::ActivateUiRoot(ui);
        Progress().CurMission.SetValue(19);
        bloomhold::SetGameStateValue(bloomhold::GameState::Failed);
    }

    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static bloomhold::GameSession& Session() { return bloomhold::GameSession::Instance(); }
    bloomhold::UIManager& Manager() { return *bloomhold::UIManager::Instance(); }
    bool IsOpen(WindowName id) { return Manager().IsShowWindow(id); }
    // Opens a window and lets its opening animation end.
    void Open(WindowName id) {
        Manager().ShowWindow(id);
        runner.RunForRealSeconds(1.0);
    }
    void Click(const engine::Ref<engine::Button>& button) {
        engine::UiDriver(runner).Click(button->gameObject());
        runner.RunForRealSeconds(1.0);
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject().ActiveInHierarchy(); }
    const bloomhold::FightFailedWindowRefs& Refs() { return failed->Refs(); }
    // The reward is switched through the text's parent, while the countdown is switched on the
    // text object itself, so the two helpers look at different levels.
    bool RewardPartShown() { return Refs().reloadRewardTxt->gameObject().Parent()->ActiveSelf(); }
    bool CountdownShown() { return Refs().reloadCdTxt->gameObject().ActiveSelf(); }
    // The rebirth cool-down has `seconds` left at the fake clock's time.
    void CooldownLeft(int seconds) {
        // The cool-down ends at RebornTime plus RebornCd, so the start is set back by what has
        // already passed. With 120 left it began 180 s ago; with -10 it began 310 s ago and has
        // been over for 10 s.
        Progress().RebornCd.SetValue(300);
        Progress().RebornTime.SetValue(clock.NowLocal().AddSeconds(seconds - 300));
    }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse.
    // The clock must exist before installedClock refers to it, and the runner goes away while the
    // prefs and the clock are still in place.
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    engine::HeadlessRunner runner;
    std::shared_ptr<RoadState> road = std::make_shared<RoadState>();
    bloomhold::UiRoot ui;
    bloomhold::FightFailedWindow* failed = nullptr;
    bloomhold::PassWindow* pass = nullptr;
};

TEST_F(FailedPassTest, TheVideoRetryIsOfferedOncePerFailureAndNotAfterARestartOnALostBoss) {
    struct Case {
        bool retriedByVideo;
        bool bossFailed;
        bool videoShown;
    };
    // Either flag alone is enough to hide the video button; it shows when both are false.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "retried " << c.retriedByVideo << " boss failed " << c.bossFailed);
        Session().isRetriedByVideo = c.retriedByVideo;
        road->bossFailed = c.bossFailed;
        Open(WindowName::FightFailedWindow);
        EXPECT_EQ(Shown(Refs().btnAddBossTime), c.videoShown);
        EXPECT_FALSE(road->bossFailed);  // cleared at once
        // Closes the window and lets the closing end, so the next case goes through a fresh
        // opening.
        Manager().HideWindow(WindowName::FightFailedWindow);
        runner.RunForRealSeconds(1.0);
    }
}

TEST_F(FailedPassTest, AVideoRetryResumesTheBossOnceAndTheNextFailureOffersNoVideo) {
    Open(WindowName::FightFailedWindow);
    Click(Refs().btnAddBossTime);
    // Checks that the click really registered an action; otherwise the completion report below
    // would have nothing to run.
    ASSERT_TRUE(bloomhold::AdService::HasPendingVideoAction());
    bloomhold::AdService::OnRewardedVideoComplete();
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(road->agains, 1);
    EXPECT_TRUE(Session().isRetriedByVideo);
    EXPECT_FALSE(IsOpen(WindowName::FightFailedWindow));
    // The action is used up by the first report, so the count must stay at 1.
    bloomhold::AdService::OnRewardedVideoComplete();  // a repeated report
    EXPECT_EQ(road->agains, 1);

    Open(WindowName::FightFailedWindow);  // the resumed boss was lost again
    EXPECT_FALSE(Shown(Refs().btnAddBossTime));
    Click(Refs().btnRestart);
    EXPECT_EQ(road->begins, 1);
    // The restart clears the flag that the video retry set, so a later failure can offer the video
    // again.
    EXPECT_FALSE(Session().isRetriedByVideo);
    EXPECT_FALSE(IsOpen(WindowName::FightFailedWindow));
}

TEST_F(FailedPassTest, AVideoThatFinishesAfterTheRestartResumesNothing) {
    Open(WindowName::FightFailedWindow);
    Click(Refs().btnAddBossTime);
    Click(Refs().btnRestart);
    // FakeRoad only counts the begin, so the test moves the state on itself before the late report
    // arrives.
    bloomhold::SetGameStateValue(bloomhold::GameState::Fighting);
    bloomhold::AdService::OnRewardedVideoComplete();
    EXPECT_EQ(road->agains, 0);
    EXPECT_FALSE(Session().isRetriedByVideo);
}

TEST_F(FailedPassTest, BeforeTheRebirthUnlockTheReloadButtonWaitsForTheMissionAndTheRewardShowsAtOnce) {
    Open(WindowName::FightFailedWindow);  // mission 19, BeforeRebornMission1 is 20
    EXPECT_FALSE(Shown(Refs().btnReloadMission));
    EXPECT_FALSE(failed->IsCountingDown());
    EXPECT_EQ(Refs().reloadRewardTxt->GetText(), "X 146");  // twice mission 19's 73 diamonds
    Manager().HideWindow(WindowName::FightFailedWindow);
    runner.RunForRealSeconds(1.0);

    // One mission later the button appears, so the unlock mission itself already counts as
    // reached. No countdown runs, as no rebirth was counted today.
    Progress().CurMission.SetValue(20);
    Open(WindowName::FightFailedWindow);
    EXPECT_TRUE(Shown(Refs().btnReloadMission));
    EXPECT_FALSE(failed->IsCountingDown());
}

TEST_F(FailedPassTest, AtTheDailyLimitTheReloadButtonCountsDownToMidnightThenTheCooldownThenShowsTheReward) {
    bloomhold::GuideProgress::Instance().UnlockReborn.SetValue(true);
    // Two waits overlap here: 10 s to midnight for the daily limit and 120 s of cool-down. The
    // button shows the first until it runs out, then the second.
    clock.Set(*engine::DateTime::FromParts(2026, 3, 2, 23, 59, 50));
    Progress().SetTodayRebornCount(5);  // maxRebornCount
    CooldownLeft(120);
    Open(WindowName::FightFailedWindow);
    EXPECT_TRUE(Shown(Refs().btnReloadMission));
    EXPECT_FALSE(Refs().btnReloadMission->Interactable());
    EXPECT_TRUE(CountdownShown());
    EXPECT_FALSE(RewardPartShown());
    EXPECT_EQ(Refs().reloadCdTxt->GetText(), "0:00:10");
    Click(Refs().btnReloadMission);  // takes no press
    EXPECT_FALSE(IsOpen(WindowName::WatchVideoRebornWindow));
    EXPECT_FALSE(IsOpen(WindowName::NewLiveInfoWindow));

    // With the second in Open and the second in Click this makes at least 10.5 s, enough for the
    // 10 s to run out. The fake clock still reads 23:59:50, so the midnight wait is counted in
    // running seconds, whereas the cool-down is worked out from the wall clock and still has its
    // full 120 s.
    runner.RunForRealSeconds(8.5);
    // The button takes presses again once the limit has lifted, although the cool-down is still
    // being shown.
    EXPECT_TRUE(Refs().btnReloadMission->Interactable());
    EXPECT_EQ(Refs().reloadCdTxt->GetText(), "0:02:00");  // the wall clock stood still

    // 121 s is just past the 120 s cool-down; the run that follows gives the countdown time to
    // notice it.
    clock.AdvanceSeconds(121);
    runner.RunForRealSeconds(1.5);
    EXPECT_FALSE(failed->IsCountingDown());
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(RewardPartShown());
    EXPECT_EQ(Refs().reloadRewardTxt->GetText(), "X 146");
}

TEST_F(FailedPassTest, AboveTheDailyLimitTheMidnightLockStillHolds) {
    bloomhold::GuideProgress::Instance().UnlockReborn.SetValue(true);
    // Seven is beyond the limit of 5, so a check for equality alone would leave the button open.
    Progress().SetTodayRebornCount(7);
    Open(WindowName::FightFailedWindow);
    EXPECT_FALSE(Refs().btnReloadMission->Interactable());
    EXPECT_EQ(Refs().reloadCdTxt->GetText(), "14:00:00");  // from 10:00:00
}

TEST_F(FailedPassTest, TheReloadButtonOpensTheRebirthOfferOrTheCooldownVideoOrNothing) {
    struct Case {
        int cooldownLeft;
        int todayCount;
        WindowName opens;
        bool opensAny;
    };
    // An expired cool-down leads to the offer, a running one with 4 rebirths today to the video,
    // and a running one with 5 to neither. LoadingWindow in the last case only fills the field, as
    // opens is not read when opensAny is false.
    for (const Case c : {Case{-10, 0, WindowName::NewLiveInfoWindow, true},
                         Case{100, 4, WindowName::WatchVideoRebornWindow, true}, Case{100, 5, WindowName::LoadingWindow, false}}) {
        SCOPED_TRACE(testing::Message() << "cooldown " << c.cooldownLeft << " today " << c.todayCount);
        Progress().CurMission.SetValue(25);
        Progress().SetTodayRebornCount(c.todayCount);
        CooldownLeft(c.cooldownLeft);
        // Set beforehand so that the check after the handler proves it clears the flag, even in
        // the case where no window opens.
        Session().isRetriedByVideo = true;
        Open(WindowName::FightFailedWindow);
        failed->OnClickReloadMission();  // the handler itself: a limit countdown may hold the button
        runner.RunForRealSeconds(1.0);
        EXPECT_FALSE(Session().isRetriedByVideo);
        if (c.opensAny) {
            EXPECT_TRUE(IsOpen(c.opens));
        }
        EXPECT_EQ(IsOpen(WindowName::NewLiveInfoWindow) || IsOpen(WindowName::WatchVideoRebornWindow), c.opensAny);
        // Closes the failed screen along with whatever it opened, so no open window carries over
        // into the next case's checks.
        Manager().HideAll();
        runner.RunForRealSeconds(1.0);
    }
}

TEST_F(FailedPassTest, ThePassScreenShowsThePlayTimeAndLeadsToTheRebirthOffer) {
    // 3725.9 s is 1 h (3600), 2 min (120) and 5.9 s; the fraction is dropped, giving 1:02:05.
    // Hours are shown even when they are 0.
    for (auto [seconds, text] : {std::pair{3725.9f, "1:02:05"}, std::pair{59.0f, "0:00:59"}}) {
        Progress().SpendSecond.SetValue(seconds);
        Open(WindowName::PassWindow);
        EXPECT_EQ(pass->Refs().spendTimeTxt->GetText(), text);
        Manager().HideWindow(WindowName::PassWindow);
        runner.RunForRealSeconds(1.0);
    }
    Open(WindowName::PassWindow);
    engine::UiDriver(runner).Click(pass->Refs().btnRestart->gameObject());
    runner.RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(WindowName::PassWindow));
    EXPECT_TRUE(IsOpen(WindowName::NewLiveInfoWindow));
}

// Midnight itself counts as the start of a full day, 86400 s and not 0, and noon on 31 December
// still finds the midnight of the next year, 43200 s away.
TEST(FightFailedWindowClock, SecondsToTheNextLocalMidnight) {
    EXPECT_EQ(bloomhold::FightFailedWindow::SecondsToNextMidnight(*engine::DateTime::FromParts(2026, 3, 2, 23, 59, 50)), 10);
    EXPECT_EQ(bloomhold::FightFailedWindow::SecondsToNextMidnight(*engine::DateTime::FromParts(2026, 3, 2, 0, 0, 0)), 86400);
    EXPECT_EQ(bloomhold::FightFailedWindow::SecondsToNextMidnight(*engine::DateTime::FromParts(2026, 12, 31, 12, 0, 0)), 43200);
}

}  // namespace
