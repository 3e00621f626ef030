// The refill offer, the video wait and the rating prompt, through presses and the native
// side's reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "meta/dropbox/DropBoxTemplates.h"
#include "meta/dropbox/DropBoxWindow.h"
#include "meta/popups/AutoRefillWindow.h"
#include "meta/popups/PopupTemplates.h"
#include "meta/popups/RateWindow.h"
#include "popup_test_support.h"
#include "screens/windows/ClaimActionWindow.h"

namespace {

using bloomhold::WindowName;

// The box window is built along with the three popups under test because the video wait is reached
// from it.
class PopupsTest : public ::testing::Test, public meta_test::PopupFixture {
protected:
    PopupsTest()
        : PopupFixture({bloomhold::BuildAutoRefillWindow, bloomhold::BuildLoadingVideoWindow, bloomhold::BuildRateWindow,
                        bloomhold::BuildDropBoxWindow}) {
        // The claim action is held statically, so one registered elsewhere would still be there
        // when this fixture starts. The destructor clears it too, because test actions capture
        // locals such as runs by reference and must not be called after those are gone.
        bloomhold::AutoRefillWindow::RegisterClaimAction({});
    }
    ~PopupsTest() override { bloomhold::AutoRefillWindow::RegisterClaimAction({}); }

    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
};

// ---- Refill offer

TEST_F(PopupsTest, TheRefillClaimRunsTheOpenersActionOnceWhileClosingKeepsItForTheNextOpening) {
    auto& refill = Window<bloomhold::AutoRefillWindow>(WindowName::AutoRefillWindow);
    int runs = 0;
    // What the main screen does before it opens the offer.
    ASSERT_TRUE(bloomhold::SetWindowClaimAction(WindowName::AutoRefillWindow, [&] { ++runs; }));
    Open(WindowName::AutoRefillWindow);
    EXPECT_EQ(Pauses(), 1u);
    Click(refill.Refs().btnClose);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(bloomhold::AutoRefillWindow::HasClaimAction());
    EXPECT_TRUE(Idle());
    // The values are totals, not increases. Closing left runs at 0 with the action still
    // registered; the first claim makes it 1 and uses the action up, and the second opening, with
    // nothing registered in between, must leave it at 1.
    for (int expected : {1, 1}) {  // the second claim has no action left: it only closes
        Open(WindowName::AutoRefillWindow);
        Click(refill.Refs().btnClaim);
        EXPECT_EQ(runs, expected);
        EXPECT_FALSE(IsOpen(WindowName::AutoRefillWindow));
        EXPECT_TRUE(Idle());
    }
}

// ---- Video wait

class VideoWaitTest : public PopupsTest {
protected:
    // A coin box whose video the player asks for; the phone reports that the video loads.
    void AskForAVideo() {
        // The amount is the base for the later sums: the single claim pays this 100, the claim
        // after a finished video pays five times as much, 500.
        bloomhold::GameSession::Instance().boxRewardType = "coin";
        bloomhold::GameSession::Instance().boxRewardValue = "100";
        Open(WindowName::DropBoxWindow);
        Click(Window<bloomhold::DropBoxWindow>(WindowName::DropBoxWindow).Refs().btnClaim);
        native->Answer("ShowLoadingRewardVideoWindow");
        // Real seconds are used since game time stands still under the popup; a wait counted in
        // game time would not advance.
        runner.RunForRealSeconds(0.5);
        ASSERT_TRUE(IsOpen(WindowName::LoadingVideoWindow));
        ASSERT_EQ(engine::Time::TimeScale(), 0.0f);  // the box popup holds game time
    }
};

TEST_F(VideoWaitTest, AVideoThatNeverComesIsGivenUpAfterFifteenRealSecondsAndPaysNothingWhenReportedLate) {
    AskForAVideo();
    // With the half second from AskForAVideo the wait is about 14 seconds old here, just short of
    // its limit; the 2.0 below take it to about 16. The two checks bracket the fifteen seconds
    // without depending on an exact frame.
    runner.RunForRealSeconds(13.5);
    EXPECT_TRUE(IsOpen(WindowName::LoadingVideoWindow));
    EXPECT_EQ(native->CountOf("hideLoadingVideo"), 0u);
    runner.RunForRealSeconds(2.0);
    EXPECT_FALSE(IsOpen(WindowName::LoadingVideoWindow));  // closed whatever the phone says
    EXPECT_EQ(native->CountOf("hideLoadingVideo"), 1u);    // the video is cancelled
    EXPECT_TRUE(tips->Refs().adTips->ActiveSelf());        // "Video not ready"
    EXPECT_TRUE(IsOpen(WindowName::DropBoxWindow));        // the box is still there to claim
    CompleteVideo();                                       // a phone that reports it anyway
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");
    // The given-up video has neither used up the box nor changed its amount, so the claim without
    // a video still pays the plain 100.
    Click(Window<bloomhold::DropBoxWindow>(WindowName::DropBoxWindow).Refs().btnClaimSingle);
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), "100");
    EXPECT_TRUE(Idle());
}

TEST_F(VideoWaitTest, AVideoThatLoadsInTimeClosesTheWaitAndIsNeverCancelled) {
    AskForAVideo();
    runner.RunForRealSeconds(5.0);
    native->Answer("HideLoadingRewardVideoWindow");
    runner.RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(WindowName::LoadingVideoWindow));
    // By now 5 + 1 + 20 = 26 real seconds have passed, well beyond the fifteen. A timeout left
    // running after the wait closed would have sent hideLoadingVideo and shown the tip.
    runner.RunForRealSeconds(20.0);
    EXPECT_EQ(native->CountOf("hideLoadingVideo"), 0u);
    EXPECT_FALSE(tips->Refs().adTips->ActiveSelf());
    CompleteVideo();
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), "500");
    EXPECT_TRUE(Idle());
}

// ---- Rating prompt

class RateWindowTest : public PopupsTest {
protected:
    bloomhold::RateWindow& Rate() { return Window<bloomhold::RateWindow>(WindowName::RateWindow); }
    const bloomhold::RateWindowRefs& Refs() { return Rate().Refs(); }
    // What the mission cycle does at a rating position.
    void Offer(std::int32_t position) {
        // The check has to come first, since an opened prompt makes CanShowRateWindow refuse for
        // the rest of the run. A refusal leaves this helper before the position is set or the
        // window opened.
        ASSERT_TRUE(bloomhold::RateWindow::CanShowRateWindow(position));
        bloomhold::RateWindow::SetRatePos(position);
        Open(WindowName::RateWindow);
    }
    int LitStars() {
        int lit = 0;
        for (const auto& star : Refs().starts) lit += star->ActiveSelf() ? 1 : 0;
        return lit;
    }
};

TEST_F(RateWindowTest, SubmitWaitsForAStarAndARatingBelowFullClosesWithNoRewardAndUsesThePosition) {
    Offer(71);
    EXPECT_EQ(Pauses(), 1u);
    EXPECT_EQ(LitStars(), 0);
    Click(Refs().btnSubmit);  // no star yet: the press does nothing
    EXPECT_TRUE(IsOpen(WindowName::RateWindow));
    // Button indexes start at 0, so index 2 is a rating of three and lights three stars. The box
    // stays shut for it, unlike for index 4 in the next test.
    Click(Refs().btnStars[2]);
    EXPECT_EQ(LitStars(), 3);
    EXPECT_EQ(Refs().boxAni->CurrentStateName(), "Close");
    Click(Refs().btnSubmit);
    EXPECT_FALSE(IsOpen(WindowName::RateWindow));
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    EXPECT_FALSE(Progress().IsRated.GetValue());
    EXPECT_FALSE(log.Contains("open link"));
    EXPECT_EQ(Progress().RatedPos.GetValue(), std::vector<std::int32_t>{71});
    EXPECT_TRUE(Idle());
    // Once per run, and never again for a position used.
    EXPECT_FALSE(bloomhold::RateWindow::CanShowRateWindow(155));
}

TEST_F(RateWindowTest, AFullRatingPaysFiftyStarsThenFifteenHundredCoinsOneClaimAfterTheOther) {
    Offer(1);
    Click(Refs().btnStars[4]);
    EXPECT_EQ(LitStars(), 5);
    EXPECT_EQ(Refs().boxAni->CurrentStateName(), "Open");
    Click(Refs().btnSubmit);
    EXPECT_TRUE(log.Contains("open link market://"));  // the store page
    EXPECT_TRUE(Progress().IsRated.GetValue());
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    // The stars are paid once their popup has opened, while the coins wait in line behind it: 50
    // and 0 now, 50 and 1500 after the first claim.
    EXPECT_EQ(Progress().CurStar.GetValue(), "50");
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");
    ClaimReward();
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Progress().CurCoin.GetValue(), "1500");
    ClaimReward();
    EXPECT_EQ(Progress().CurStar.GetValue(), "50");
    EXPECT_EQ(Progress().CurCoin.GetValue(), "1500");
    EXPECT_EQ(Progress().RatedPos.GetValue(), std::vector<std::int32_t>{1});
    EXPECT_TRUE(Idle());
}

TEST_F(RateWindowTest, AnOpenedPromptHasUsedItsPositionAlreadySoAnAppEndingMeanwhileNeverShowsItAgain) {
    Offer(201);
    EXPECT_EQ(Progress().RatedPos.GetValue(), std::vector<std::int32_t>{201});  // stored, not only at submit
    EXPECT_FALSE(bloomhold::RateWindow::CanShowRateWindow(251));               // once per run
}

TEST(RatePositions, AUsedPositionOrAFullRatingEndsThePromptsOfALaterRun) {
    engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner run;
    // Marks 71 as if an earlier run had used it. No prompt opens in this test, so the once-per-run
    // limit stays out of the way and 155 is still allowed.
    bloomhold::PlayerProgress::Instance().RatedPos.Add(71);
    EXPECT_FALSE(bloomhold::RateWindow::CanShowRateWindow(71));
    EXPECT_TRUE(bloomhold::RateWindow::CanShowRateWindow(155));
    // 155 was allowed just before, so the refusal below comes from IsRated alone.
    bloomhold::PlayerProgress::Instance().IsRated.SetValue(true);
    EXPECT_FALSE(bloomhold::RateWindow::CanShowRateWindow(155));
}

}  // namespace
