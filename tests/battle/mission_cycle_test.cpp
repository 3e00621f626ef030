// The mission cycle: clears, backgrounds, the failure sequence, the rebirth chain and the
// play and offline clocks.
#include "battle_test_support.h"

#include "battle/enemy/EnemyMove.h"
#include "battle/records/BestMission.h"
#include "engine/time/Time.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/QuestData.h"

namespace battle_test {
namespace {

using bloomhold::GameState;
using bloomhold::WindowName;

// Every test starts from a built battle that has run one frame, with the guided fight marked done
// and all zombies already known. Without the unlocks a clear would stop at the announcement of a
// new zombie and the mission number would not move on.
class MissionCycleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Guides().GuidedFight.SetValue(true);
        UnlockAllZombies();
        BuildBattle();
        Runner().Step();
    }

    // Gives false when the frames run out and fails nothing by itself, so callers wrap it in an
    // assertion.
    bool RunUntil(const std::function<bool()>& done, int frames = 2000) { return Runner().RunUntil(done, frames); }
    // Triggers are recorded as a name, a colon and a number, and the whole text has to match:
    // "rebornEnd:3" is not found by "rebornEnd".
    bool Triggered(const std::string& trigger) const {
        return std::find(hooks.triggers.begin(), hooks.triggers.end(), trigger) != hooks.triggers.end();
    }
};

TEST_F(MissionCycleTest, ClearingMissionNineBeginsTheBossFightAtOnce) {
    BeginMission(9);
    KillAll();
    // The wait ends on the frame that brings mission 10, and the state is read right there. A
    // curtain in between would show up as Clear, as it does after mission 50.
    ASSERT_TRUE(RunUntil([&] { return Progress().CurMission.GetValue() == 10; }));
    EXPECT_EQ(State(), GameState::Fighting);
    EXPECT_EQ(Enemies().AliveCount(), 1u);
    // The reward is that of the mission just cleared, so it is read from row 9 although the
    // current mission is already 10.
    EXPECT_EQ(hooks.rewardBeans, std::vector<int>{Tables().missionInfos.At(9).rewardBullet});
    EXPECT_EQ(hooks.questPasses, 1);
    EXPECT_TRUE(Triggered("missionEnd:9"));
    EXPECT_TRUE(Triggered("missionBegin:10"));
}

TEST_F(MissionCycleTest, ANewBackgroundDrawsTheCurtainBeforeTheNextFight) {
    BeginMission(50);
    KillAll();
    // The mission number moves on before the curtain is done. Code that sees 51 here can't take it
    // that the fight is running: the state stays Clear for more than 0.9 s after that.
    ASSERT_TRUE(RunUntil([&] { return Progress().CurMission.GetValue() == 51; }));
    EXPECT_EQ(State(), GameState::Clear);
    Runner().RunForGameSeconds(0.9);
    EXPECT_EQ(State(), GameState::Clear);
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Fighting; }, 30));
}

TEST_F(MissionCycleTest, TheLastMissionShowsThePassScreenAndStays) {
    const int last = Tables().LastMission();
    BeginMission(last);
    KillAll();
    // There is no higher number to wait for after the last mission, so the test waits for the
    // state instead.
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Clear; }));
    EXPECT_TRUE(IsOpen(WindowName::PassWindow));
    EXPECT_EQ(Progress().CurMission.GetValue(), last);
    EXPECT_EQ(Enemies().AliveCount(), 0u);
}

TEST_F(MissionCycleTest, ANewZombieIsAnnouncedBeforeTheClear) {
    // Undoes the fixture's unlocks, so the zombie of mission 1 counts as new when the mission
    // begins.
    Progress().UnlockEnemyIds.Clear();
    BeginMission(1);
    EXPECT_EQ(Progress().NewUnlockEnemyIds.GetValue(), std::vector<std::int32_t>{1});
    KillAll();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(WindowName::NewChartWindow); }));
    EXPECT_EQ(State(), GameState::Succeed);
    EXPECT_EQ(Progress().CurMission.GetValue(), 1);
    // The bestiary window announces the entry and asks again when it closes.
    Progress().NewUnlockEnemyIds.Clear();
    // The clear was held back in Succeed with the mission number unchanged. With the list of new
    // zombies empty, asking again finishes it and goes straight into mission 2.
    Controller().CheckClear();
    EXPECT_EQ(Progress().CurMission.GetValue(), 2);
    EXPECT_EQ(State(), GameState::Fighting);
}

TEST_F(MissionCycleTest, ALostBossFightShowsTheGardenThenTheFailedScreenOnRealTime) {
    Guides().GuidedReborn.SetValue(true);
    Guides().UnlockReborn.SetValue(true);
    BeginMission(40);
    Runner().RunForGameSeconds(2.0);  // the boss has risen
    Controller().FightFailed();
    EXPECT_EQ(State(), GameState::Failed);
    EXPECT_EQ(AliveZombies().front()->Skeleton()->CurrentAnimation(0), "attack");
    engine::Time::SetTimeScale(0.0f);  // a popup paused the game: the sequence goes on
    bloomhold::BattleScene& battle = Battle();
    // Counted from the failure, the checks fall at 1.4, 1.6, 3.4 and 3.7 s. They place the
    // destroyed garden between the first two and the failed screen between the last two. With the
    // time scale at 0, a sequence on game time would never get to either.
    Runner().RunForRealSeconds(1.4);
    EXPECT_FALSE(battle.gardenDestroy->ActiveSelf());
    Runner().RunForRealSeconds(0.2);
    EXPECT_TRUE(battle.gardenDestroy->ActiveSelf());
    Runner().RunForRealSeconds(1.8);
    EXPECT_FALSE(IsOpen(WindowName::FightFailedWindow));
    Runner().RunForRealSeconds(0.3);
    EXPECT_TRUE(IsOpen(WindowName::FightFailedWindow));
    EXPECT_FALSE(IsOpen(WindowName::FightWindow));
    EXPECT_EQ(Progress().LastFailMission.GetValue(), 40);
    EXPECT_FALSE(Triggered("firstFailAfterMission20:0"));  // reborn is unlocked
    const std::vector<std::string> events = Events();
    // The event name carries the mission padded to four digits, so 40 becomes lv0040.
    EXPECT_NE(std::find(events.begin(), events.end(), "bloomhold_qv_defeat_lv0040"), events.end());
    EXPECT_EQ(Interstitials(), 1u);
}

// A retry by video fights on with the zombies the failure left standing in their attack pose:
// they are held for the retry's 10.5 s stop, then every one walks again.
TEST_F(MissionCycleTest, AfterAVideoRetryAndItsStopEveryZombieWalksAgain) {
    BeginMission(40);
    Runner().RunForGameSeconds(2.0);  // the boss has risen and walks
    Controller().FightFailed();
    Runner().RunForGameSeconds(3.0);  // its attack has played out: it stands still
    ASSERT_FALSE(AliveZombies().empty());
    for (bloomhold::Enemy* zombie : AliveZombies()) ASSERT_FALSE(zombie->Parts().enemyMove->IsWalking());

    Controller().FightAgain();
    // Five seconds are well inside the 10.5 s stop. The 6.5 s that follow bring the total to 11.5
    // s, just past its end.
    Runner().RunForGameSeconds(5.0);
    for (bloomhold::Enemy* zombie : AliveZombies()) EXPECT_FALSE(zombie->Parts().enemyMove->IsWalking()) << "held by the stop";
    Runner().RunForGameSeconds(6.5);
    EXPECT_EQ(State(), GameState::Fighting);
    for (bloomhold::Enemy* zombie : AliveZombies()) {
        EXPECT_FALSE(zombie->IsStopped());
        EXPECT_TRUE(zombie->Parts().enemyMove->IsWalking());
        EXPECT_EQ(zombie->Skeleton()->CurrentAnimation(0), "walk");
    }
}

TEST_F(MissionCycleTest, AFailureAtTheLastTutorialFightLeadsToTheDyingGuide) {
    BeginMission(0);
    Controller().FightFailed();
    // At 3.6 s the failure sequence has run out. At mission 0 it ends in the guide's trigger,
    // which takes the place of the failed screen.
    Runner().RunForRealSeconds(3.6);
    EXPECT_TRUE(Triggered("dying:0"));
    EXPECT_FALSE(IsOpen(WindowName::FightFailedWindow));
}

TEST_F(MissionCycleTest, AFirstFailureAfterMissionTwentyTellsTheTutorial) {
    // Rebirth is left locked here, unlike in the boss fight at mission 40, where the same trigger
    // stays away. The trigger comes along with the failed screen and doesn't replace it.
    BeginMission(30);
    Controller().FightFailed();
    Runner().RunForRealSeconds(3.6);
    EXPECT_TRUE(Triggered("firstFailAfterMission20:0"));
    EXPECT_TRUE(IsOpen(WindowName::FightFailedWindow));
}

TEST_F(MissionCycleTest, ARebirthResetsTheRunToMissionOne) {
    // Gives the mission being left a known cooldown. Finding 7200 in RebornCd afterwards shows
    // that it was taken from row 180 before the run went back to mission 1.
    Tables().missionInfos.At(180).rebornCd = 7200;
    BeginMission(180);
    Progress().ReloadMissionCount.SetValue(2);
    Progress().CurCoin.SetValue("5000");
    Progress().CurDiamond.SetValue("77");
    Progress().CurLevel.SetValue(30);
    Progress().SpendSecond.SetValue(99.0f);
    int reloads = 0;
    auto sub = Controller().OnReloadMission.Subscribe([&] { ++reloads; });
    Controller().StartReborn();
    // The zombies go at once, before the overlay has played, so nothing is left to fight while the
    // rebirth runs.
    EXPECT_EQ(Enemies().AliveCount(), 0u);
    Runner().RunForGameSeconds(1.25);  // the overlay's show clip
    EXPECT_TRUE(IsOpen(WindowName::NewLiveRewardWindow));
    ASSERT_TRUE(RunUntil([&] { return reloads == 1; }, 120));
    EXPECT_EQ(Progress().RebornCd.GetValue(), 7200);
    EXPECT_EQ(Progress().LastRebornMission.GetValue(), 180);
    EXPECT_EQ(Progress().CurMission.GetValue(), 1);
    // Coins, level and time spent start again, while diamonds carry over. The rebirth count goes
    // from 2 to 3, and both triggers below carry the new number.
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "77");
    EXPECT_EQ(Progress().CurLevel.GetValue(), 1);
    EXPECT_EQ(Progress().ReloadMissionCount.GetValue(), 3);
    EXPECT_FLOAT_EQ(Progress().SpendSecond.GetValue(), 0.0f);
    EXPECT_EQ(EventJson("bloomhold_qv_game_rebirth"), R"({"lv":"180"})");
    EXPECT_TRUE(Triggered("rebornIng:3"));
    EXPECT_TRUE(Triggered("rebornEnd:3"));
    EXPECT_EQ(State(), GameState::Fighting);  // mission 1 begins
    EXPECT_FALSE(IsOpen(WindowName::NewLiveRewardWindow));  // closed by the idle's HideAll
    // The callback writes to a local of this test, so the subscription has to end before that
    // local does.
    sub.Cancel();
}

TEST_F(MissionCycleTest, AGuideStepHoldsTheRebirthUntilItEnds) {
    // Answering true tells the rebirth that a guide has taken over. The chain then waits without a
    // time limit of its own within the 5 s tried here, and goes on when PlayRebornHideAni is
    // called.
    hooks.startsGuide = [](const std::string& name) { return name == "rebornIng"; };
    BeginMission(30);
    Controller().StartReborn();
    Runner().RunForGameSeconds(5.0);
    EXPECT_EQ(Progress().CurMission.GetValue(), 30);
    Controller().PlayRebornHideAni();
    Runner().RunForGameSeconds(1.0);
    EXPECT_EQ(Progress().CurMission.GetValue(), 1);
    hooks.startsGuide = nullptr;
}

TEST_F(MissionCycleTest, TheRebirthEndTriggersFollowTheirKeys) {
    engine::Prefs::Current().SetInt("GuidedWatchAdSpeedUp", 1);
    Progress().ReloadMissionCount.SetValue(1);
    // Mission 450 lies past the 400 mark and short of 1700, so just one of the two mission
    // triggers may go out. RebornEnd is called directly, so the count stays 1 and the plain
    // trigger, if sent, would carry 2.
    BeginMission(450);
    Controller().RebornEnd();
    EXPECT_FALSE(Triggered("rebornEnd:2"));
    EXPECT_TRUE(Triggered("rebornEndAfter400:0"));
    EXPECT_FALSE(Triggered("rebornEndAfter1700:0"));
}

TEST_F(MissionCycleTest, TheTutorialsRebirthDoesNotCount) {
    BeginMission(0);
    Controller().StartReborn();
    ASSERT_TRUE(RunUntil([&] { return Progress().CurMission.GetValue() == 1; }, 300));
    EXPECT_EQ(Progress().ReloadMissionCount.GetValue(), 0);
    EXPECT_FALSE(IsOpen(WindowName::NewLiveRewardWindow));
}

// The rebirth cooldown and the daily cap read what every rebirth leaves behind; no screen has
// to be opened first for it to be written.
TEST_F(MissionCycleTest, EveryRebirthRecordsItsTimeAndTodaysCount) {
    // Begins at a chosen mission, is reborn and waits for mission 1. By then the time and the
    // day's count must have been written.
    const auto rebirthAt = [&](int mission) {
        BeginMission(mission);
        Controller().StartReborn();
        ASSERT_TRUE(RunUntil([&] { return Progress().CurMission.GetValue() == 1; }, 300));
    };
    Progress().SetTodayRebornCount(2);
    rebirthAt(30);
    // The test's clock moves only when it is advanced, so the recorded time can be compared
    // exactly even after many frames.
    EXPECT_EQ(Progress().RebornTime.GetValue(), clock.NowLocal());
    EXPECT_EQ(Progress().GetTodayRebornCount(), 3);
    EXPECT_FALSE(bloomhold::GameSession::Instance().IsRebirthCooldownOver());

    clock.AdvanceSeconds(90);
    rebirthAt(40);
    EXPECT_EQ(Progress().RebornTime.GetValue(), clock.NowLocal());
    EXPECT_EQ(Progress().GetTodayRebornCount(), 4);

    // The next day counts from one again; yesterday's count stays under its own day.
    clock.AdvanceDays(1);
    rebirthAt(20);
    EXPECT_EQ(Progress().GetTodayRebornCount(), 1);
}

TEST_F(MissionCycleTest, TheTutorialsRebirthLeavesNoCooldownAndNoCount) {
    BeginMission(0);
    Controller().StartReborn();
    ASSERT_TRUE(RunUntil([&] { return Progress().CurMission.GetValue() == 1; }, 300));
    // Looks for the key and not for a value, so even an empty or zero time written by the tutorial
    // would be noticed.
    EXPECT_FALSE(engine::Prefs::Current().HasKey("RebornTime"));
    EXPECT_EQ(Progress().GetTodayRebornCount(), 0);
}

// The best mission is recorded at each clear, so the once-in-a-game events go out once.
TEST_F(MissionCycleTest, TheBestMissionIsRecordedAtEveryClearAndTheStartEventGoesOutOnce) {
    // Waiting for the next mission number makes sure that the clear, and whatever it records, has
    // finished before the next one starts.
    const auto clear = [&](int mission) {
        BeginMission(mission);
        KillAll();
        ASSERT_TRUE(RunUntil([&] { return Progress().CurMission.GetValue() == mission + 1; }));
    };
    const auto count = [&](std::string_view name) {
        const std::vector<std::string> events = Events();
        return std::count(events.begin(), events.end(), name);
    };
    clear(-2);  // a tutorial fight
    // Tutorial missions have numbers below 1, and clearing one leaves the best at 0. The start
    // event is still to come and goes out once over the clears of 1, 2 and 3.
    EXPECT_EQ(bloomhold::BestMission::Best(), 0);
    clear(1);
    clear(2);
    clear(3);
    EXPECT_EQ(bloomhold::QuestData::Instance().GetQuestMaxMission(), 3);
    EXPECT_EQ(count("bloomhold_qv_game_start"), 1);

    clear(100);
    clear(100);  // again, in a later life
    // Two events differ only in their padding: lv100 goes out once in a game, lv0100 at every
    // clear of mission 100.
    EXPECT_EQ(count("bloomhold_qv_game_lv100"), 1);
    EXPECT_EQ(count("bloomhold_qv_game_lv0100"), 2);
    clear(57);  // a lower mission never lowers the best
    EXPECT_EQ(bloomhold::BestMission::Best(), 100);
}

TEST_F(MissionCycleTest, OfflineTimeIsAddedOnResumeAndCapped) {
    Guides().GuidedReborn.SetValue(true);
    Progress().LastPauseTime.SetValue(At(2026, 3, 2, 9, 0, 0));  // one hour before now
    Progress().OfflineSeconds.SetValue(100);
    Progress().CurMission.SetValue(5);
    Controller().Idle();  // the first idle counts the time away
    // One hour away is 3600 s, added to the 100 already there. The six hours that follow would
    // make 3700 + 21600 = 25300, so the total stops at the cap of 14400, which is four hours.
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 3700);
    Runner().Pause();
    clock.AdvanceHours(6);
    Runner().Resume();
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 14400);
    Runner().Pause();
    clock.AdvanceHours(-3);  // the clock went back while away
    Progress().OfflineSeconds.SetValue(10);
    // The time away comes out as minus three hours. It counts as nothing, so the 10 stays as it
    // is.
    Runner().Resume();
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 10);
}

TEST_F(MissionCycleTest, PlayTimeCountsOnlyWhileTheAppIsOpen) {
    Progress().CurMission.SetValue(5);
    // Play time is measured from this idle on. Pausing adds the 100 s so far, the 1000 s in the
    // background are left out, and 50 s more after the resume make 150.
    Controller().Idle();
    clock.AdvanceSeconds(100);
    Runner().Pause();
    EXPECT_FLOAT_EQ(Progress().SpendSecond.GetValue(), 100.0f);
    clock.AdvanceSeconds(1000);
    Runner().Resume();
    clock.AdvanceSeconds(50);
    Controller().CalculatePlayTime();
    EXPECT_FLOAT_EQ(Progress().SpendSecond.GetValue(), 150.0f);
    clock.AdvanceSeconds(-500);  // set back: nothing is taken away
    Controller().CalculatePlayTime();
    EXPECT_FLOAT_EQ(Progress().SpendSecond.GetValue(), 150.0f);
}

TEST_F(MissionCycleTest, TheRatingPromptOpensAtItsMissions) {
    Guides().UnlockReborn.SetValue(true);
    BeginMission(15);
    KillAll();
    ASSERT_TRUE(RunUntil([&] { return Progress().CurMission.GetValue() == 16; }));
    EXPECT_EQ(hooks.ratePositions, std::vector<int>{1});
    EXPECT_TRUE(IsOpen(WindowName::RateWindow));
    Progress().CurMission.SetValue(71);
    // The position passed on isn't always the mission number: reaching 16 asked with 1, while an
    // idle at 71 asks with 71. No clear is needed for the second.
    Controller().Idle();
    EXPECT_EQ(hooks.ratePositions, (std::vector<int>{1, 71}));
}

}  // namespace
}  // namespace battle_test
