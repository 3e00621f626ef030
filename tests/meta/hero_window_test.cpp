// The hero screen through presses: the coin upgrade and its reduced cost, the level texts,
// the video jump to the next tenth level and the new form it may bring, the learn part, and
// the rebirth part with its real-time countdown.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "foundation/session/GameSession.h"
#include "hero_test_support.h"
#include "meta/hero/PlayerWindow.h"
#include "meta/skillslot/SkillSlotWindow.h"

namespace {

using bloomhold::WindowName;
constexpr WindowName kHero = WindowName::PlayerWindow;

// gtest makes a new object per test, and the HeroFixture constructor resets the singletons before
// building the scene, so coins, levels and guide flags set in one test don't reach the next.
class HeroWindowTest : public ::testing::Test, public meta_hero_test::HeroFixture {
protected:
    // Writes the stores directly, skipping the upgrade path: no cost is taken and no new form is
    // worked out. Coins are a decimal string, and leaving them out means "0", so no upgrade is
    // affordable unless a test names a sum.
    void SetLevel(std::int32_t level, std::string coins = "0") {
        Progress().CurLevel.SetValue(level);
        Progress().CurCoin.SetValue(coins);
    }
    // A rebirth from `mission` behind the player, with the tutorial's rebirth done.
    static void RebornFrom(std::int32_t mission) {
        // The video jump depends on both values. With the guide flag off, mission 350 alone
        // doesn't bring the offer, as the case table of the offer test shows.
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
        Progress().LastRebornMission.SetValue(mission);
    }
};

TEST_F(HeroWindowTest, UpgradeRaisesTheLevelByOneForTheReducedCostAndDoesNothingWhenCoinsAreShort) {
    SetLevel(5, "1000");  // level 5 costs 116
    // The reduction applies when paying, not on the label: the button still reads 116, while 116 x
    // 0.75 = 87 coins leave the store.
    bloomhold::GameSession::Instance().coinCostSubPlus = 0.25f;
    Open(kHero);
    EXPECT_EQ(Label(kHero, "PlayerItem/CurLevelTxt"), "Lv.5");
    EXPECT_EQ(Label(kHero, "PlayerItem/BtnUpgrade/CostTxt"), "116");
    EXPECT_TRUE(Shown(kHero, "PlayerItem/BtnUpgrade/RedPoint"));  // affordable
    Press(kHero, "PlayerItem/BtnUpgrade");
    EXPECT_EQ(Progress().CurLevel.GetValue(), 6);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "913");  // 1000 - 116 x 0.75
    EXPECT_EQ(Label(kHero, "PlayerItem/CurLevelTxt"), "Lv.6");

    // The 0.25 reduction is still set, and 133 x 0.75 = 99.75 would be covered by 132 coins. The
    // button must be locked all the same, so affordability is judged by the full price.
    SetLevel(6, "132");  // one coin short of 133
    // The stores were changed behind an open screen; closing and opening it again makes it draw
    // from the new values.
    Press(kHero, "BtnClose");
    Open(kHero);
    EXPECT_FALSE(Pressable(kHero, "PlayerItem/BtnUpgrade"));
    EXPECT_FALSE(Shown(kHero, "PlayerItem/BtnUpgrade/RedPoint"));
    // The tap lands on a locked button, so this checks that the press itself is ignored, not
    // merely that the button looks disabled.
    Press(kHero, "PlayerItem/BtnUpgrade");
    EXPECT_EQ(Progress().CurLevel.GetValue(), 6);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "132");
}

TEST_F(HeroWindowTest, TheLevelTextsFollowTheLevel) {
    struct Case {
        std::int32_t level;
        const char* toLevel;
        const char* gain;
    };
    // The target is the next tenth strictly above the level: 9 gives 10, but 10 already gives 20.
    // The gain is a flat amount after 6, 9 and 11 and a factor after 10 and 15, so both forms of
    // the text are covered on either side of a tenth.
    for (const Case& c : {Case{6, "TO LV 10", "+ 3"}, Case{9, "TO LV 10", "+ 3"}, Case{10, "TO LV 20", "x1.5"},
                          Case{11, "TO LV 20", "+ 14"}, Case{15, "TO LV 20", "x1.5"}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        Open(kHero);
        EXPECT_EQ(Label(kHero, "PlayerItem/NotMaxLevel/ToLevelTxt2"), c.toLevel);
        EXPECT_EQ(Label(kHero, "PlayerItem/BtnUpgrade/AddAttackTxt"), c.gain);
        // SetLevel left the coins at "0", so the cost has to stay visible even when it can't be
        // paid.
        EXPECT_TRUE(Shown(kHero, "PlayerItem/BtnUpgrade/CostTxt"));
        EXPECT_FALSE(Shown(kHero, "PlayerItem/MaxLevel"));
        Press(kHero, "BtnClose");
    }
    // With this many coins a shortage can't be what locks the button, so the checks below depend
    // on the level alone.
    SetLevel(300, "1e99");  // the top level
    Open(kHero);
    EXPECT_EQ(Label(kHero, "PlayerItem/BtnUpgrade/AddAttackTxt"), "Max");
    EXPECT_FALSE(Shown(kHero, "PlayerItem/BtnUpgrade/CostTxt"));
    EXPECT_TRUE(Shown(kHero, "PlayerItem/MaxLevel"));
    EXPECT_FALSE(Pressable(kHero, "PlayerItem/BtnUpgrade"));
}

TEST_F(HeroWindowTest, TheVideoJumpIsOfferedBelowTheRebirthLevelAndOnlyWhenItsLevelExists) {
    struct Case {
        bool guidedReborn;
        std::int32_t lastRebornMission;
        std::int32_t level;
        bool offered;
    };
    // Mission 350 puts the limit at level 30: 29 is offered the jump, 30 is not. Mission 5000 puts
    // the limit out of the way, leaving the table's end to decide: from 295 the target 300 exists,
    // from 300 the next tenth would be 310, past the top level.
    for (const Case& c : {Case{true, 0, 1, false}, Case{true, 350, 29, true}, Case{true, 351, 29, true},
                          Case{true, 350, 30, false}, Case{false, 350, 23, false}, Case{true, 5000, 295, true},
                          Case{true, 5000, 300, false}}) {
        SCOPED_TRACE(std::to_string(c.lastRebornMission) + " at level " + std::to_string(c.level));
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(c.guidedReborn);
        Progress().LastRebornMission.SetValue(c.lastRebornMission);
        SetLevel(c.level);
        Open(kHero);
        EXPECT_EQ(Shown(kHero, "PlayerItem/BtnWatchVideo"), c.offered);
        // BtnUpgrade1 stands in for BtnUpgrade while the video is offered, so exactly one of the
        // two is visible in either state.
        EXPECT_EQ(Shown(kHero, "PlayerItem/BtnUpgrade1"), c.offered);
        EXPECT_EQ(Shown(kHero, "PlayerItem/BtnUpgrade"), !c.offered);
        Press(kHero, "BtnClose");
    }
}

TEST_F(HeroWindowTest, TheVideoJumpFrom23LandsOn30ForFreeAndBringsTheSecondForm) {
    RebornFrom(350);
    SetLevel(23, "5000");
    Open(kHero);
    EXPECT_EQ(Label(kHero, "PlayerItem/BtnWatchVideo/ToLevelTxt"), "TO LV 30");
    Press(kHero, "PlayerItem/BtnWatchVideo");
    EXPECT_EQ(LastVideoPlacement(), 10);
    EXPECT_EQ(Progress().CurLevel.GetValue(), 23);  // nothing until the video is watched
    FinishVideo();
    EXPECT_EQ(Progress().CurLevel.GetValue(), 30);
    // The seven levels from 23 to 30 cost nothing, although the 5000 coins were there to be spent.
    EXPECT_EQ(Progress().CurCoin.GetValue(), "5000");
    EXPECT_TRUE(Sent("bloomhold_video_reward_lv10"));
    EXPECT_TRUE(Sent("bloomhold_qv_flower_lv0030"));
    // Level 30 is past form 2's unlock level 20: a first-time form.
    EXPECT_EQ(Progress().CurPlayerId.GetValue(), 2);
    EXPECT_EQ(Progress().MaxUnlockPlayerId.GetValue(), 2);
    // This list feeds the new-form reminders, so the id must be in it once, and only for a form
    // above the highest one reached before.
    EXPECT_EQ(Progress().NewUnlockPlayerIds.GetValue(), std::vector<std::int32_t>{2});
    EXPECT_TRUE(engine::Prefs::Current().HasKey("firstChangePlayerDisplay"));
    // At 30 the jump is over: the plain upgrade button is back.
    EXPECT_FALSE(Shown(kHero, "PlayerItem/BtnWatchVideo"));
    EXPECT_TRUE(Shown(kHero, "PlayerItem/BtnUpgrade"));
    EXPECT_EQ(Label(kHero, "PlayerItem/CurLevelTxt"), "Lv.30");
}

// The same steps as the jump from 23 to 30, except that the screen is closed while the video runs.
// The late completion must find no one to reward: neither the level nor the reward event may
// follow.
TEST_F(HeroWindowTest, AJumpVideoFinishingAfterTheScreenClosedChangesNothing) {
    RebornFrom(350);
    SetLevel(23);
    Open(kHero);
    Press(kHero, "PlayerItem/BtnWatchVideo");
    Press(kHero, "BtnClose");
    FinishVideo();
    EXPECT_EQ(Progress().CurLevel.GetValue(), 23);
    EXPECT_FALSE(Sent("bloomhold_video_reward_lv10"));
}

TEST_F(HeroWindowTest, AFormReachedAgainAfterARebirthIsNotNewAgain) {
    // The highest form ever reached is kept apart from the current one. With it at 2, the step
    // from 19 to 20 switches the form to 2 but adds nothing to the new-form list.
    Progress().MaxUnlockPlayerId.SetValue(2);  // form 2 was reached in an earlier life
    SetLevel(19, "1000000");
    Open(kHero);
    Press(kHero, "PlayerItem/BtnUpgrade");
    EXPECT_EQ(Progress().CurLevel.GetValue(), 20);
    EXPECT_EQ(Progress().CurPlayerId.GetValue(), 2);
    EXPECT_TRUE(Progress().NewUnlockPlayerIds.GetValue().empty());
    EXPECT_TRUE(Sent("bloomhold_qv_flower_lv0020"));
}

TEST_F(HeroWindowTest, LearningPaysTheCostFromItsMissionOnAndOpensTheSlotMachine) {
    Progress().CurMission.SetValue(11);  // the first learn opens at mission 12
    Progress().CurCoin.SetValue("100");
    Open(kHero);
    EXPECT_EQ(Label(kHero, "LearnSkill/BtnLearnSkill/LearnMission"), "mission 12 to unlock");
    EXPECT_FALSE(Shown(kHero, "LearnSkill/BtnLearnSkill/LearnCost"));
    // One mission too early the press must neither take the 10 coins nor open the slot machine,
    // though 100 coins would cover the cost.
    Press(kHero, "LearnSkill/BtnLearnSkill");
    EXPECT_FALSE(IsOpen(WindowName::SkillSlotWindow));
    EXPECT_EQ(Progress().CurCoin.GetValue(), "100");

    Progress().AdvanceMission();  // mission 12: the screen redraws
    EXPECT_EQ(Label(kHero, "LearnSkill/BtnLearnSkill/LearnCost"), "10");
    EXPECT_TRUE(Pressable(kHero, "LearnSkill/BtnLearnSkill"));
    Press(kHero, "LearnSkill/BtnLearnSkill");
    EXPECT_EQ(Progress().CurCoin.GetValue(), "90");
    EXPECT_TRUE(IsOpen(WindowName::SkillSlotWindow));
}

TEST_F(HeroWindowTest, TheUnlockPartsFollowTheTutorial) {
    bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
    // The fixture has switched these on, so they are cleared before the screen opens and reads
    // them.
    guides.UnlockPlayerUpgrade.SetValue(false);
    guides.UnlockSkill.SetValue(false);
    guides.UnlockReborn.SetValue(false);
    Open(kHero);
    EXPECT_FALSE(Shown(kHero, "PlayerItem"));
    EXPECT_FALSE(Shown(kHero, "LearnSkill"));
    EXPECT_FALSE(Shown(kHero, "Reload"));
    guides.UnlockPlayerUpgrade.SetValue(true);
    guides.OnUnlockChanged.Raise();  // what the tutorial does after it unlocks
    EXPECT_TRUE(Shown(kHero, "PlayerItem"));
    // The event redraws every part from its own flag; UnlockSkill is still false, so the learn
    // part must stay hidden.
    EXPECT_FALSE(Shown(kHero, "LearnSkill"));
}

TEST_F(HeroWindowTest, ARunningRebirthCooldownCountsDownInRealTimeAndThePressOffersTheShortcut) {
    Progress().RebornTime.SetValue(clock.NowLocal().AddSeconds(-100));  // 14300 s of 14400 left
    Open(kHero);
    EXPECT_TRUE(Shown(kHero, "Reload/BtnReloadMission/ReloadCdTxt"));
    EXPECT_FALSE(Shown(kHero, "Reload/BtnReloadMission/Reward"));
    const std::string first = Label(kHero, "Reload/BtnReloadMission/ReloadCdTxt");
    // 14300 s is 3 h, 58 min and 20 s. One second less is accepted because opening the screen runs
    // a second of frames.
    EXPECT_TRUE(first == "3:58:20" || first == "3:58:19") << first;
    // The fake clock is moved by hand and the frames are run separately, both by two seconds, so
    // the text can drop by two and be redrawn.
    clock.AdvanceSeconds(2);
    runner.RunForRealSeconds(2.0);
    const std::string later = Label(kHero, "Reload/BtnReloadMission/ReloadCdTxt");
    EXPECT_TRUE(later == "3:58:18" || later == "3:58:17") << later;
    Press(kHero, "Reload/BtnReloadMission");
    EXPECT_TRUE(IsOpen(WindowName::WatchVideoRebornWindow));
    EXPECT_FALSE(IsOpen(WindowName::NewLiveInfoWindow));
}

TEST_F(HeroWindowTest, AtTheDailyLimitTheRebirthWaitsForMidnightThenForTheCooldown) {
    Progress().SetTodayRebornCount(5);  // the table's limit
    Progress().RebornTime.SetValue(clock.NowLocal());
    Open(kHero);
    EXPECT_FALSE(Pressable(kHero, "Reload/BtnReloadMission"));
    // From the fake clock's 10:00 it is 14 hours to midnight. The cooldown has also just started
    // and would read about four hours, so this text shows that the daily limit takes precedence.
    EXPECT_EQ(Label(kHero, "Reload/BtnReloadMission/ReloadCdTxt"), "14:00:00");
    Press(kHero, "Reload/BtnReloadMission");
    EXPECT_FALSE(IsOpen(WindowName::WatchVideoRebornWindow));

    Progress().SetTodayRebornCount(6);  // above the limit (a lowered table) locks as well
    Press(kHero, "BtnClose");
    Open(kHero);
    EXPECT_FALSE(Pressable(kHero, "Reload/BtnReloadMission"));
}

TEST_F(HeroWindowTest, AnOverCooldownOffersTheRebirthWithTwiceTheMissionsDiamonds) {
    Progress().CurMission.SetValue(180);  // rewardDiamond 1022
    Open(kHero);
    EXPECT_TRUE(Pressable(kHero, "Reload/BtnReloadMission"));
    EXPECT_FALSE(Shown(kHero, "Reload/BtnReloadMission/ReloadCdTxt"));
    // 1022 x 2 = 2044, which the short number format cuts to 2.04K.
    EXPECT_EQ(Label(kHero, "Reload/BtnReloadMission/Reward/ReloadRewardCountTxt"), "X 2.04K");
    Press(kHero, "Reload/BtnReloadMission");
    EXPECT_TRUE(IsOpen(WindowName::NewLiveInfoWindow));
}

}  // namespace
