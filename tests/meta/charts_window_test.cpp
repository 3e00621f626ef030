// The bestiary through presses: the plant and zombie tabs with their counters, "???" and the
// toast for an entry not met, a met entry's star reward paid once through the reminder window
// and the reward popup, and the statistics tab.
#include <gtest/gtest.h>

#include <string>

#include "foundation/session/GameSession.h"
#include "foundation/stores/QuestData.h"
#include "foundation/time/TimeController.h"
#include "hero_test_support.h"
#include "meta/chart/ChartsWindow.h"

namespace {

using bloomhold::WindowName;
constexpr WindowName kCharts = WindowName::PlayerInfoWindow;  // the id the bestiary stands under

// Each test writes the stores first and calls Open afterwards, so the labels are checked against
// progress that was in place when the bestiary opened.
class ChartsWindowTest : public ::testing::Test, public meta_hero_test::HeroFixture {
protected:
    // Builds the path of one part of an entry: "PlayerPart", 0 and "DesTxt" give
    // "PlayerPart/List/Content/Chart0/DesTxt". The index counts from zero while the stored ids
    // count from one, so id 1 is Chart0.
    static std::string Entry(const char* part, int index, const char* child) {
        return std::string(part) + "/List/Content/Chart" + std::to_string(index) + "/" + child;
    }
    // The path of the entry itself, which is the thing pressed; Entry gives the parts inside it
    // that are read.
    static std::string EntryPath(const char* part, int index) {
        return std::string(part) + "/List/Content/Chart" + std::to_string(index);
    }
};

// With form 2 current, Chart0 and Chart1 are reached and Chart2 is the first locked one, which
// shows its unlock level in place of a name but still shows its reward.
TEST_F(ChartsWindowTest, ThePlantsTabShowsTheFormsReachedAndCountsFormsAndStars) {
    Progress().CurPlayerId.SetValue(2);
    Progress().UnlockStarPlayerIds.SetValue({1});  // form 1's 20 stars were claimed
    Open(kCharts);
    EXPECT_EQ(bloomhold::TimeController::Instance()->OpenPauses(), 1u);
    EXPECT_EQ(Label(kCharts, Entry("PlayerPart", 0, "DesTxt")), "Sprout");
    EXPECT_EQ(Label(kCharts, Entry("PlayerPart", 1, "DesTxt")), "Budling");
    EXPECT_EQ(Label(kCharts, Entry("PlayerPart", 2, "DesTxt")), "Lv.50 Unlock");
    EXPECT_TRUE(Shown(kCharts, Entry("PlayerPart", 1, "Light")));
    EXPECT_FALSE(Shown(kCharts, Entry("PlayerPart", 2, "Light")));
    EXPECT_FALSE(Shown(kCharts, Entry("PlayerPart", 0, "Reward")));  // claimed
    EXPECT_EQ(Label(kCharts, Entry("PlayerPart", 2, "Reward/RewardTxt")), "60");
    EXPECT_EQ(Label(kCharts, "PlayerPart/CountPlayerTxt"), "2/7");
    // Stars left over stars in total: 870 less the 20 claimed for form 1 gives 850.
    EXPECT_EQ(Label(kCharts, "Stars/CountStarTxt"), "850/870");  // locked forms count in what is left
    Press(kCharts, "BtnClose");
    // The window needs some time to close, so its absence and the released pause are checked only
    // after a second has run. The open window held exactly one pause, and a leftover one would
    // show here.
    runner.RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(kCharts));
    EXPECT_EQ(bloomhold::TimeController::Instance()->OpenPauses(), 0u);
}

// Ids 1 and 2 fill Chart0 and Chart1, which makes Chart2 the first zombie not met.
TEST_F(ChartsWindowTest, AZombieNeverMetReadsQuestionMarksAndItsPressOnlyToastsPlayGameToUnlock) {
    Progress().UnlockEnemyIds.SetValue({1, 2});
    Open(kCharts);
    Press(kCharts, "Tabs/BtnZombie");
    EXPECT_FALSE(Shown(kCharts, "PlayerPart"));
    EXPECT_EQ(Label(kCharts, Entry("ZombiePart", 0, "DesTxt")), "Shambler");
    EXPECT_EQ(Label(kCharts, Entry("ZombiePart", 2, "DesTxt")), "???");
    EXPECT_EQ(Label(kCharts, "ZombiePart/CountZombieTxt"), "2/19");
    // Nothing has been claimed, so both numbers agree although 17 of the 19 zombies are still
    // unmet.
    EXPECT_EQ(Label(kCharts, "Stars/CountStarTxt"), "782/782");
    Press(kCharts, EntryPath("ZombiePart", 2));
    EXPECT_TRUE(IsOpen(WindowName::SlideToastWindow));
    EXPECT_EQ(bloomhold::GameSession::Instance().toastText, "Play game to unlock");
    EXPECT_FALSE(IsOpen(WindowName::NewChartWindow));
}

// Follows one reward from the entry to the balance, then opens the same entry again to show that
// nothing is left to take.
TEST_F(ChartsWindowTest, AMetZombiesStarsArePaidOnceThroughTheVideoAndTheRewardPopup) {
    Progress().UnlockEnemyIds.SetValue({1});
    Open(kCharts);
    Press(kCharts, "Tabs/BtnZombie");
    EXPECT_EQ(Label(kCharts, Entry("ZombiePart", 0, "Reward/RewardTxt")), "10");
    Press(kCharts, EntryPath("ZombiePart", 0));
    runner.RunForRealSeconds(0.5);
    ASSERT_TRUE(IsOpen(WindowName::NewChartWindow));
    EXPECT_EQ(Label(WindowName::NewChartWindow, "Panel/BtnUnlock/RewardTxt"), "+10");
    Press(WindowName::NewChartWindow, "Panel/BtnUnlock");
    // Checked before the video is finished, so the press itself is known to have asked for it.
    EXPECT_EQ(LastVideoPlacement(), 25);
    FinishVideo();
    runner.RunForRealSeconds(1.0);
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    Press(WindowName::RewardWindow, "Panel/BtnClaim");
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(Progress().CurStar.GetValue(), "10");
    // The list must hold id 1 exactly once; a claim recorded twice would fail here even if the
    // balance were right.
    EXPECT_EQ(Progress().UnlockStarEmemyIds.GetValue(), std::vector<std::int32_t>{1});
    EXPECT_FALSE(Shown(kCharts, Entry("ZombiePart", 0, "Reward")));  // the entry redrew itself
    EXPECT_EQ(Label(kCharts, "Stars/CountStarTxt"), "782/782");  // counted at the tab's next visit

    // Once claimed, the entry opens without a reward to take.
    Press(kCharts, EntryPath("ZombiePart", 0));
    runner.RunForRealSeconds(0.5);
    ASSERT_TRUE(IsOpen(WindowName::NewChartWindow));
    EXPECT_FALSE(Shown(WindowName::NewChartWindow, "Panel/BtnUnlock"));
    Press(WindowName::NewChartWindow, "Panel/BtnConfirm");
    runner.RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(WindowName::NewChartWindow));
    EXPECT_EQ(Progress().CurStar.GetValue(), "10");
    // Pressing the tab already showing counts as a new visit and brings the counter up to date:
    // 782 less the 10 claimed is 772.
    Press(kCharts, "Tabs/BtnZombie");
    EXPECT_EQ(Label(kCharts, "Stars/CountStarTxt"), "772/782");
}

// The figures come from three places, the player's progress, the session and the quest data, and
// all are set before the window opens.
TEST_F(ChartsWindowTest, TheInfoTabReadsTheLifetimeStatistics) {
    // 3725.9 seconds are 1 hour, 2 minutes and 5 seconds; the fraction is dropped, not rounded up
    // to 6.
    Progress().OnlineTime.SetValue(3725.9f);
    Progress().LoginDayCount.SetValue(4);
    Progress().ReloadMissionCount.SetValue(2);
    // The label reads 15% for a bonus of 0.1, so it shows more than the bonus alone.
    bloomhold::GameSession::Instance().criticalChancePlus = 0.1f;
    bloomhold::GameSession::Instance().criticalDamagePlus = 0.25f;
    // Kept as a decimal string and shown shortened to two decimals: 1022 becomes "1.02K".
    bloomhold::QuestData::Instance().TotalGetCoinCount.SetValue("1022");
    Open(kCharts);
    Press(kCharts, "Tabs/BtnInfo");
    // The star counter lies outside the tab parts, so it has to be hidden for the statistics and
    // brought back for the plants.
    EXPECT_FALSE(Shown(kCharts, "Stars"));
    EXPECT_TRUE(Shown(kCharts, "InfoPart"));
    EXPECT_EQ(Label(kCharts, "InfoPart/TxtPlayTime"), "1:02:05");
    EXPECT_EQ(Label(kCharts, "InfoPart/TxtLandingDays"), "4");
    EXPECT_EQ(Label(kCharts, "InfoPart/TxtTimeTravelTimes"), "2");
    EXPECT_EQ(Label(kCharts, "InfoPart/TxtChanceRedBeans"), "15%");
    EXPECT_EQ(Label(kCharts, "InfoPart/TxtRedBeanAttack"), "250%");
    EXPECT_EQ(Label(kCharts, "InfoPart/TxtGetCoins"), "1.02K");
    EXPECT_EQ(Label(kCharts, "InfoPart/TxtGetStars"), "0");
    Press(kCharts, "Tabs/BtnPlayer");
    EXPECT_TRUE(Shown(kCharts, "Stars"));
    EXPECT_FALSE(Shown(kCharts, "InfoPart"));
}

}  // namespace
