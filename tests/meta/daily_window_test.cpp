// The daily reward through presses and video completions: the cells of a fresh player, a
// claim paid through the reward popup a second later, the doubled claim that waits for its
// whole video (and pays once), the days skipped and the offline earnings after it.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "meta/daily/DailyTemplates.h"
#include "meta/daily/DailyWindow.h"
#include "platform/ads/AdService.h"
#include "quest_test_support.h"
#include "engine/ui/Image.h"
#include "screens/scene/WindowTemplates.h"
#include "screens/windows/WindowCatalog.h"

namespace {

using bloomhold::DailyWindow;
using bloomhold::PlayerProgress;
using bloomhold::WindowName;

class DailyWindowTest : public ::testing::Test {
protected:
    DailyWindow& Window() { return *stage.Manager().GetWindow<DailyWindow>(WindowName::DailyWindow); }
    PlayerProgress& Progress() { return PlayerProgress::Instance(); }
    std::string Stars() { return Progress().CurStar.GetValue(); }
    std::string CellCount(int cell) {
        engine::GameObject* count = Window().Refs().claimImgs.at(cell)->gameObject().Find("StarReward/Count");
        return count ? count->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    // The reward popup's showing: its type and amount.
    std::pair<std::string, std::string> Offered() {
        // Meaningful only once the reward popup has opened, since it reads what that window
        // currently holds.
        auto* reward = stage.Manager().GetWindow<bloomhold::RewardWindow>(WindowName::RewardWindow);
        return {reward->RewardType(), reward->RewardCount()};
    }

    // The offline window is only a placeholder made from its catalog settings, which is enough to
    // see whether it opens.
    quest_test::QuestStage stage{[](engine::GameObject& windows) {
                                    bloomhold::BuildDailyWindow(windows.scene().CreateObject("daily", &windows));
                                    bloomhold::BuildPlaceholderWindow(
                                        windows.scene().CreateObject("offline", &windows),
                                        *bloomhold::FindWindowSettings(WindowName::OfflineWindow));
                                },
                                [] { bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true); }};
};

// The claim is recorded at the click, while the window's closing and the reward popup follow
// later; the checks are split along that line.
TEST_F(DailyWindowTest, AClaimClosesASecondLaterAndTheRewardPopupPaysTheStep) {
    stage.Open(WindowName::DailyWindow);
    // No day is claimed yet, so the first cell is the one lit. Its 50 stars double to the 100 on
    // the other button.
    EXPECT_TRUE(Window().Refs().claimEffects.at(0)->ActiveSelf());
    EXPECT_FALSE(Window().Refs().claimEffects.at(1)->ActiveSelf());
    EXPECT_EQ(CellCount(0), "50");
    EXPECT_EQ(Window().Refs().starDoubleTxt->GetText(), "100");
    EXPECT_TRUE(Window().Refs().btnClaimDouble->gameObject().ActiveSelf());

    engine::UiDriver(*stage.runner).Click(Window().Refs().btnClaim->gameObject());
    // No time has run since the click, so the count and today's mark must already be written;
    // leaving during the wait cannot lose the record of the claim.
    EXPECT_EQ(Progress().DailyCount.GetValue(), 1);
    EXPECT_TRUE(Progress().IsDailyClaimedToday());
    // The window stays up for about a second more, and the disabled button keeps another press
    // from claiming again in that time.
    EXPECT_FALSE(Window().Refs().btnClaim->Interactable());
    stage.runner->RunForRealSeconds(0.5);
    EXPECT_TRUE(stage.IsOpen(WindowName::DailyWindow));  // still within its second
    // Makes 2 seconds in all since the click, well past the delay.
    stage.runner->RunForRealSeconds(1.5);
    EXPECT_FALSE(stage.IsOpen(WindowName::DailyWindow));
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"star", "50"}));
    EXPECT_FALSE(stage.IsOpen(WindowName::OfflineWindow));  // not away long enough
}

TEST_F(DailyWindowTest, TheDoubledClaimWaitsForTheWholeVideoAndPaysOnce) {
    Progress().DailyCount.SetValue(2);  // days skipped since: still step 3 (100 stars)
    stage.Open(WindowName::DailyWindow);
    EXPECT_EQ(Window().Refs().starDoubleTxt->GetText(), "200");
    // The click only asks for the video. The count stays at 2 and the plain claim stays available
    // until completion is reported.
    stage.Click(Window().Refs().btnClaimDouble);
    EXPECT_TRUE(stage.IsOpen(WindowName::DailyWindow));  // no video yet: nothing claimed
    EXPECT_EQ(Progress().DailyCount.GetValue(), 2);
    EXPECT_TRUE(Window().Refs().btnClaim->Interactable());

    bloomhold::AdService::OnRewardedVideoComplete();
    bloomhold::AdService::OnRewardedVideoComplete();  // a repeated report
    // Two reports move the count from 2 to 3, not to 4: the first one uses up the pending claim.
    EXPECT_EQ(Progress().DailyCount.GetValue(), 3);
    stage.runner->RunForRealSeconds(2.0);
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"star", "200"}));
}

// Both buttons are pressed, the double first. The plain claim must win with 50 stars, and the
// earlier request must not turn it into 100.
TEST_F(DailyWindowTest, AFailedDoubleFollowedByThePlainClaimPaysTheSingleAmount) {
    stage.Open(WindowName::DailyWindow);
    stage.Click(Window().Refs().btnClaimDouble);  // the video never completes
    stage.Click(Window().Refs().btnClaim);
    stage.runner->RunForRealSeconds(1.0);
    // Sent after the claim's delay has run, when the popup is already due; the count stays at 1
    // and the offer stays single.
    bloomhold::AdService::OnRewardedVideoComplete();  // too late: nothing more
    EXPECT_EQ(Progress().DailyCount.GetValue(), 1);
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"star", "50"}));
}

TEST_F(DailyWindowTest, APetStepHasNoDoubleAndAwayMoreThanAnHourBringsTheOfflineEarnings) {
    // Six days claimed make this the seventh step, which gives a pet instead of stars, so there is
    // no amount to double.
    Progress().DailyCount.SetValue(6);
    // One second beyond the hour of 3600, just enough for the offline window to follow the claim.
    Progress().OfflineSeconds.SetValue(3601);
    stage.Open(WindowName::DailyWindow);
    EXPECT_FALSE(Window().Refs().btnClaimDouble->gameObject().ActiveSelf());
    stage.Click(Window().Refs().btnClaim);
    stage.runner->RunForRealSeconds(1.0);
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"pet", "18"}));
    EXPECT_TRUE(stage.IsOpen(WindowName::OfflineWindow));
}

}  // namespace
