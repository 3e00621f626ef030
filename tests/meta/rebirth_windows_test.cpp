/*
 * Drives the rebirth windows through button presses and checks what the player is paid, how game
 * time is held and which windows stay open. The fixture puts the player on a mission with a known
 * reward, and the tests then take the offer free, doubled by a video or as part of the tutorial.
 * Videos are finished by calling the ad service's completion directly, so a test can look at the
 * state between the press and the end of the video. The rebirth itself is only counted as a call,
 * while the diamonds are read from the player's progress.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/time/TimeController.h"
#include "meta/rebirth/NewLiveInfoWindow.h"
#include "meta/rebirth/NewLiveRewardWindow.h"
#include "meta/rebirth/WatchVideoRebornWindow.h"
#include "meta_test_support.h"
#include "platform/ads/AdService.h"

namespace {

using bloomhold::WindowName;

class RebirthWindowsTest : public ::testing::Test, public meta_test::MetaFixture {
protected:
    // The base reward of 1022 is what the amounts in the tests derive from. The guided flag makes
    // this an ordinary offer; the tutorial test turns it off again.
    RebirthWindowsTest() {
        Progress().CurMission.SetValue(180);  // rewardDiamond 1022
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
    }
    bloomhold::NewLiveInfoWindow& Info() { return Window<bloomhold::NewLiveInfoWindow>(WindowName::NewLiveInfoWindow); }
    const bloomhold::NewLiveInfoWindowRefs& Refs() { return Info().Refs(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static std::size_t Pauses() { return bloomhold::TimeController::Instance()->OpenPauses(); }
};

TEST_F(RebirthWindowsTest, TheOfferShowsTheMissionAndItsRewardsAndPausesGameTimeWhileOpen) {
    Open(WindowName::NewLiveInfoWindow);
    EXPECT_EQ(Refs().curMissionTxt->GetText(), "Mission: 180");
    // 1022 is shown as 1.02K, and its double, 2044, as 2.04K.
    EXPECT_EQ(Refs().rebornRewardTxt->GetText(), "X 1.02K");
    EXPECT_EQ(Refs().rewardDoubleTxt->GetText(), "2.04K");
    EXPECT_TRUE(Refs().btnClose->gameObject().ActiveSelf());
    EXPECT_FALSE(Refs().handAni->ActiveSelf());
    EXPECT_FALSE(Refs().freeSign->ActiveSelf());
    EXPECT_TRUE(Refs().adSign->ActiveSelf());
    EXPECT_EQ(Pauses(), 1u);
    Manager().ShowWindow(WindowName::NewLiveInfoWindow);  // already open: nothing more
    // A second pause taken here would outlive the single close below and leave game time stopped.
    EXPECT_EQ(Pauses(), 1u);
    Click(Refs().btnClose);
    EXPECT_FALSE(IsOpen(WindowName::NewLiveInfoWindow));
    EXPECT_EQ(Pauses(), 0u);
    EXPECT_EQ(calls->startReborn, 0);
}

TEST_F(RebirthWindowsTest, TheFreeRebirthPaysTheRewardWithTheMultiplierAndLeavesFiveDiamondDrops) {
    bloomhold::GameSession::Instance().diamondRewardPlus = 0.5f;
    // Starting from 0 shows that the five drops come from the rebirth.
    Progress().CanSpawnDiamondEnemyCount.SetValue(0);
    // Opened only so the test can see that the rebirth closes it along with the offer.
    Open(WindowName::PlayerWindow);
    Open(WindowName::NewLiveInfoWindow);
    Click(Refs().btnReborn);
    // 1022 with a bonus of 0.5 is 1022 x 1.5 = 1533. The session's rebornReward keeps the 1022
    // without the bonus.
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "1533");
    EXPECT_EQ(Progress().CanSpawnDiamondEnemyCount.GetValue(), 5);
    EXPECT_EQ(bloomhold::GameSession::Instance().rebornReward, "1022");
    EXPECT_EQ(calls->startReborn, 1);
    EXPECT_FALSE(IsOpen(WindowName::NewLiveInfoWindow));
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));
    EXPECT_EQ(Pauses(), 0u);
}

TEST_F(RebirthWindowsTest, TheDoubledRebirthWaitsForTheWholeVideo) {
    Open(WindowName::NewLiveInfoWindow);
    Click(Refs().btnWatchVideo);
    EXPECT_TRUE(bloomhold::AdService::HasPendingVideoAction());
    EXPECT_TRUE(IsOpen(WindowName::NewLiveInfoWindow));  // an unfinished video changes nothing
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "0");
    // Runs the action that the press left pending; the reward, the rebirth call and the closing of
    // the offer follow from it.
    bloomhold::AdService::OnRewardedVideoComplete();
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "2044");
    EXPECT_EQ(Progress().CanSpawnDiamondEnemyCount.GetValue(), 2);
    EXPECT_EQ(calls->startReborn, 1);
    EXPECT_FALSE(IsOpen(WindowName::NewLiveInfoWindow));
}

TEST_F(RebirthWindowsTest, TheTutorialsRebirthCannotBeDeclinedAndDoublesWithoutAVideo) {
    // Has to be set before the offer opens, since the open window is checked for the missing close
    // button and the pointing hand.
    bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(false);
    Open(WindowName::NewLiveInfoWindow);
    EXPECT_FALSE(Refs().btnClose->gameObject().ActiveSelf());
    EXPECT_TRUE(Refs().handAni->ActiveSelf());
    Click(Refs().btnWatchVideo);
    EXPECT_FALSE(bloomhold::AdService::HasPendingVideoAction());
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "2044");
    EXPECT_EQ(calls->startReborn, 1);
}

TEST_F(RebirthWindowsTest, TheRewardFlashShowsThePaidDiamondsAndClosesItself) {
    // Stored before the window is shown, as that is where the flash finds its amount.
    bloomhold::GameSession::Instance().rebornReward = "2044";
    Manager().ShowWindow(WindowName::NewLiveRewardWindow);
    EXPECT_EQ(Window<bloomhold::NewLiveRewardWindow>(WindowName::NewLiveRewardWindow).Refs().rewardCount->GetText(),
              "2.04K");
    runner.RunForRealSeconds(2.0);
    EXPECT_FALSE(IsOpen(WindowName::NewLiveRewardWindow));
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "0");  // it only shows the amount
}

TEST_F(RebirthWindowsTest, EachCooldownVideoBringsTheRebirthAnHourCloserNeverBeforeTheEarliestDate) {
    // The window can be fetched before it is first opened, and the same reference serves each
    // round of the loop.
    auto& window = Window<bloomhold::WatchVideoRebornWindow>(WindowName::WatchVideoRebornWindow);
    const engine::DateTime rebornAt = clock.NowLocal();
    Progress().RebornTime.SetValue(rebornAt);
    for (int video = 1; video <= 2; ++video) {
        Open(WindowName::WatchVideoRebornWindow);
        Click(window.Refs().btnWatchVideo);
        bloomhold::AdService::OnRewardedVideoComplete();
        runner.RunForRealSeconds(1.0);
        EXPECT_FALSE(IsOpen(WindowName::WatchVideoRebornWindow));
        // The hours add up from the stored date: one hour earlier after the first video, two after
        // the second.
        EXPECT_EQ(Progress().RebornTime.GetValue(), rebornAt.AddHours(-video));
    }
    engine::Prefs::Current().DeleteKey("RebornTime");  // absent: the earliest date
    Open(WindowName::WatchVideoRebornWindow);
    Click(window.Refs().btnWatchVideo);
    bloomhold::AdService::OnRewardedVideoComplete();
    // An hour before the earliest date cannot be represented, so the result stays at that date.
    EXPECT_EQ(Progress().RebornTime.GetValue(), engine::DateTime::MinValue());
}

}  // namespace
