// The offline earnings popup: the reward from the seconds away and the mission's coin reward,
// paid once through the reward popup, doubled after a video completed by the native side.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/time/WallClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/offline/OfflineTemplates.h"
#include "meta/offline/OfflineWindow.h"
#include "popup_test_support.h"

namespace {

using bloomhold::OfflineWindow;
using bloomhold::WindowName;

// The seconds are cut to whole half-hours of 1800 s and capped at ten; each pays a tenth of the
// mission's coins, and a result below one becomes one. So 5400 s at 2000 coins gives 3 x 200 =
// 600.
TEST(OfflineReward, ATenthOfTheMissionCoinsPerWholeHalfHourAtMostTenAndNeverBelowOne) {
    struct Case {
        int seconds;
        const char* coins;
        const char* reward;
    };
    // The edges matter most: 1799 s is one second short of the first half-hour, 18000 s just
    // reaches the cap, and zero or negative seconds still pay 1. The 30-digit sum times three
    // tenths must come out exact to the last digit.
    const Case cases[] = {
        {5400, "2000", "600"},     // 1.5 h: three half-hours
        {14400, "2000", "1600"},   // the most the controller collects: eight
        {18000, "2000", "2000"},   // five hours: ten
        {90000, "2000", "2000"},   // longer counts as five hours
        {1799, "2000", "1"},       // no whole half-hour yet
        {100, "2000", "1"},
        {0, "2000", "1"},
        {-50, "2000", "1"},        // a clock set back
        {5400, "123456789012345678901234567890", "37037036703703703670370370367"},  // no float anywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + c.coins);
        EXPECT_EQ(OfflineWindow::RewardFor(c.seconds, c.coins), c.reward);
    }
}

class OfflineWindowTest : public ::testing::Test, public meta_test::PopupFixture {
protected:
    OfflineWindowTest() : PopupFixture({bloomhold::BuildOfflineWindow}) {
        // Mission 57 reads row 50; give it the round figure of the design.
        auto tables = std::make_shared<bloomhold::ConfigTables>(bloomhold::ConfigTables::Get());
        // The change is made on a copy that is then installed through the guard, so the tables
        // loaded for other tests keep their own figure.
        tables->missionInfos.At(50).rewardCoin = "2000";
        guard.InstallTables(tables);
        Progress().CurMission.SetValue(57);
        Progress().OfflineSeconds.SetValue(5400);
    }

    const bloomhold::OfflineWindowRefs& Refs() { return Window<OfflineWindow>(WindowName::OfflineWindow).Refs(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
};

TEST_F(OfflineWindowTest, NinetyMinutesAwayAtMission57ShowSixHundredAndItsDoubleAndTheClaimPaysItOnce) {
    Open(WindowName::OfflineWindow);
    // The coins it pays, shown by the coin's picture.
    const engine::GameObject* icon = Window<OfflineWindow>(WindowName::OfflineWindow).gameObject().Find("Panel/CoinIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetComponent<engine::Image>()->GetSprite(), nullptr);
    EXPECT_EQ(icon->GetComponent<engine::Image>()->GetSprite()->name, "Coin");
    EXPECT_EQ(Refs().rewardTxt->GetText(), "X 600");
    // The double is 2 x 600 = 1200, drawn in the short number format.
    EXPECT_EQ(Refs().rewardDoubleTxt->GetText(), "1.20K");
    EXPECT_EQ(Pauses(), 1u);
    // Moves the clock away from the time of opening, so the claim time checked below can only
    // match if it is taken at the press.
    clock.AdvanceSeconds(30);
    Click(Refs().btnClaim);
    EXPECT_FALSE(IsOpen(WindowName::OfflineWindow));
    // The coins are in the store as soon as the claim is pressed. The reward popup merely shows
    // them, which is why confirming it below leaves the sum at 600.
    EXPECT_EQ(Progress().CurCoin.GetValue(), "600");
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 0);
    EXPECT_EQ(Progress().LastClaimOfflineTime.GetValue(), engine::WallClock::NowLocal());
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), "600");
    EXPECT_TRUE(Idle());
}

TEST_F(OfflineWindowTest, TheVideoDoublesTheRewardOnceItIsWatchedToTheEnd) {
    Open(WindowName::OfflineWindow);
    Click(Refs().btnMultiClaim);
    EXPECT_EQ(LastPlacement(), 6);
    EXPECT_TRUE(IsOpen(WindowName::OfflineWindow));
    // Asking for the video uses nothing up; the seconds are cleared once it completes, so an
    // abandoned video doesn't cost the player the earnings.
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 5400);
    // The native side reports the same video twice. The sum must still be 1200 and not 2400, so
    // the second report has to find the reward already taken.
    native->completionReports = 2;
    CompleteVideo();
    EXPECT_EQ(Progress().CurCoin.GetValue(), "1200");
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 0);
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), "1200");
    EXPECT_TRUE(Idle());
}

TEST_F(OfflineWindowTest, ClosingKeepsTheSecondsAndAVideoReportedAfterThePlainClaimPaysNothingMore) {
    Open(WindowName::OfflineWindow);
    Click(Refs().btnClose);
    // Closing is not claiming: the seconds stay stored, and the second half of this test opens the
    // window on the same 5400 again.
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 5400);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");
    EXPECT_TRUE(Idle());

    Open(WindowName::OfflineWindow);
    Click(Refs().btnMultiClaim);
    // The plain claim is taken while the video is still pending. It pays 600 and settles the
    // earnings, so the late completion must add neither 1200 nor the missing 600.
    Click(Refs().btnClaim);
    // The popup of the plain claim is cleared away first, so a reward window found open after the
    // video could only come from the video.
    ClaimReward();
    CompleteVideo();
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Progress().CurCoin.GetValue(), "600");
    EXPECT_TRUE(Idle());
}

}  // namespace
