/*
 * Drives the window that introduces new zombies and new forms, one per opening, taking ids from
 * two lists in the player's progress. Closing it removes the id shown and calls the controller,
 * which here reopens the window while ids remain and otherwise counts a clear. Opened from the
 * bestiary, it shows the entry set in the session instead, and a registered action runs in place
 * of the controller. The tests also follow the star reward, which is paid after a video.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "meta_test_support.h"
#include "platform/ads/AdService.h"

namespace {

using bloomhold::NewChartWindow;
using bloomhold::WindowName;

class NewChartWindowTest : public ::testing::Test, public meta_test::MetaFixture {
protected:
    // The callback is set after MetaFixture has built the windows; that works because the fixture
    // looks up onCheckClear at each call, not when it builds the window.
    NewChartWindowTest() {
        // The controller's CheckClear: the next reminder while either list has ids, else the clear.
        onCheckClear = [this] {
            // The window must have taken its id off the list before this runs, or the same
            // reminder would open again without end.
            if (Progress().NewUnlockEnemyIds.Count() > 0 || Progress().NewUnlockPlayerIds.Count() > 0)
                Manager().ShowWindow(WindowName::NewChartWindow);
            else
                ++clears;
        };
    }
    NewChartWindow& Chart() { return Window<NewChartWindow>(WindowName::NewChartWindow); }
    const bloomhold::NewChartWindowRefs& Refs() { return Chart().Refs(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    bool UnlockShown() { return Refs().btnUnlock->gameObject().ActiveSelf(); }

    int clears = 0;
};

TEST_F(NewChartWindowTest, EachNewZombieThenEachNewFormGetsAReminderBeforeTheMissionIsCleared) {
    Progress().NewUnlockEnemyIds.SetValue({3, 5});
    Progress().NewUnlockPlayerIds.SetValue({2});
    Open(WindowName::NewChartWindow);
    // Zombies come before forms, whatever the order in which the lists were filled.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"NEW ZOMBIE", "Clodhopper"},
        {"NEW ZOMBIE", bloomhold::ConfigTables::Get().enemyInfos.At(5).name},
        {"NEW PLANT", "Budling"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(IsOpen(WindowName::NewChartWindow));
        EXPECT_EQ(Refs().titleTxt->GetText(), expected[i].first);
        EXPECT_EQ(Refs().nameTxt->GetText(), expected[i].second);
        ASSERT_NE(Chart().Figure(), nullptr);
        // Each reminder must show a figure of its own under the content node; the figure of the
        // one before is gone by then.
        EXPECT_EQ(Chart().Figure()->Parent(), Refs().content.Get());
        EXPECT_EQ(clears, 0);
        Click(Refs().btnConfirm);
    }
    EXPECT_FALSE(IsOpen(WindowName::NewChartWindow));
    // Three closings call the controller three times: two reopen the window and the third, with
    // both lists empty, counts the one clear.
    EXPECT_EQ(calls->checkClear, 3);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(Progress().NewUnlockEnemyIds.Count(), 0u);
    EXPECT_EQ(Progress().NewUnlockPlayerIds.Count(), 0u);
    EXPECT_EQ(Chart().Figure(), nullptr);  // destroyed with the closing
}

TEST_F(NewChartWindowTest, TheStarRewardIsOfferedOnceForAVideoAndGrantedThroughTheRewardPopup) {
    Progress().NewUnlockEnemyIds.SetValue({3});
    Open(WindowName::NewChartWindow);
    ASSERT_TRUE(UnlockShown());
    EXPECT_EQ(Refs().rewardTxt->GetText(), "+14");
    Click(Refs().btnUnlock);
    EXPECT_TRUE(IsOpen(WindowName::NewChartWindow));  // until the video is watched
    bloomhold::AdService::OnRewardedVideoComplete();
    // Long enough for the chart to close and the reward popup to open after it.
    runner.RunForRealSeconds(1.5);
    EXPECT_FALSE(IsOpen(WindowName::NewChartWindow));
    EXPECT_TRUE(Progress().UnlockStarEmemyIds.Contains(3));
    EXPECT_EQ(Progress().NewUnlockEnemyIds.Count(), 0u);
    EXPECT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Progress().CurStar.GetValue(), "14");
    EXPECT_EQ(clears, 1);

    Progress().NewUnlockEnemyIds.SetValue({3});  // met again: the reward was claimed
    Open(WindowName::NewChartWindow);
    // The claimed id is remembered in UnlockStarEmemyIds, so the same zombie now gives -1, meaning
    // no reward, and the button stays hidden.
    EXPECT_EQ(Chart().StarReward(), -1);
    EXPECT_FALSE(UnlockShown());
}

TEST_F(NewChartWindowTest, AReminderWithNothingNewClosesAtOnceAndGoesOn) {
    Open(WindowName::NewChartWindow);
    EXPECT_FALSE(IsOpen(WindowName::NewChartWindow));
    EXPECT_EQ(calls->checkClear, 1);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(Chart().Figure(), nullptr);
}

TEST_F(NewChartWindowTest, FromTheBestiaryTheEntryRunsItsActionOnceAndKeepsTheOtherKindsReminders) {
    Progress().NewUnlockEnemyIds.SetValue({2});
    Progress().CurPlayerId.SetValue(3);
    int redraws = 0;
    // The action captures a local by reference, so it must have run and been dropped before the
    // test ends; the last check confirms that it is no longer held.
    NewChartWindow::RegisterRewardAction([&redraws] { ++redraws; });
    bloomhold::GameSession::Instance().chartPlayerId = 2;  // form 2 shares its number with zombie 2
    Open(WindowName::NewChartWindow);
    EXPECT_EQ(Refs().titleTxt->GetText(), "NEW PLANT");
    EXPECT_EQ(Refs().rewardTxt->GetText(), "+40");
    Click(Refs().btnConfirm);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(calls->checkClear, 0);
    EXPECT_EQ(bloomhold::GameSession::Instance().chartPlayerId, -1);
    EXPECT_EQ(bloomhold::GameSession::Instance().chartEnemyId, -1);
    // Removing the shown number from both lists would lose the reminder of zombie 2, which hasn't
    // been seen yet.
    EXPECT_TRUE(Progress().NewUnlockEnemyIds.Contains(2));
    EXPECT_FALSE(NewChartWindow::HasRewardAction());
}

TEST_F(NewChartWindowTest, ALockedBestiaryEntryOffersNoReward) {
    Progress().CurPlayerId.SetValue(1);
    NewChartWindow::RegisterRewardAction([] {});
    bloomhold::GameSession::Instance().chartPlayerId = 3;
    Open(WindowName::NewChartWindow);
    // The amount is still worked out for form 3, unlike the -1 of a claimed one; it is the current
    // form 1, below 3, that hides the button.
    EXPECT_EQ(Chart().StarReward(), 60);
    EXPECT_FALSE(UnlockShown());
}

}  // namespace
