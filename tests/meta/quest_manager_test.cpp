// The quest manager: what the quest gate holds back, the order of the kill events, the chains
// moving on through claims (only of completed quests, once), restarts the same day and the
// next, and the step of every trigger type reading its counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hooks/BattleHooks.h"
#include "engine/prefs/Prefs.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/util/DateRandomUtil.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/quest/QuestManager.h"
#include "quest_test_support.h"

namespace {

using bloomhold::Quest;
using bloomhold::QuestData;
using bloomhold::QuestManager;
using bloomhold::QuestState;
using bloomhold::WindowName;

constexpr std::int32_t kFirstKillQuest = 101;  // "Defeat 100 zombies", then 102: 500

// The stage member launches the first run while the fixture is being built, with the quest gate
// still closed. A test that needs quest counts calls UnlockQuests first; what it does before that
// reaches only the ungated counters.
class QuestManagerTest : public ::testing::Test {
protected:
    // Looked up on each call, because Restart ends the engine and the stores. A reference or Quest
    // pointer taken before a restart belongs to the ended run and must not be used after it.
    QuestManager& Quests() { return *QuestManager::Instance(); }
    QuestData& Data() { return QuestData::Instance(); }
    static void UnlockQuests() { bloomhold::GuideProgress::Instance().UnlockQuest.SetValue(true); }
    // An ordinary zombie that is not today's target.
    std::int32_t PlainZombie() {
        // The id is searched for because today's target depends on the day. Killing that target,
        // or a row of type 2, could move other counters and blur what a test measures.
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos)
            if (row.enemyType != 2 && id != Data().PickTodayRandomEnemy()) return id;
        return 0;
    }
    void Kill(std::int32_t enemyId, int times) {
        // Kills go in through the battle hooks, the way a fight reports them, so the wiring
        // between the hooks and the quest manager is tested too.
        for (int i = 0; i < times; ++i) bloomhold::BattleHooks::Instance().quests->KillEnemy(enemyId);
    }

    // The starting pets already meet the first pet quests; these tests start with one pet.
    quest_test::QuestStage stage{{}, [] {
        // This runs after the in-memory prefs and the fake clock are in place but before the first
        // Launch, so the quests are already built from these values.
        bloomhold::PetCollection::Instance().UnlockPets.SetValue({6});
        bloomhold::PetCollection& pets = bloomhold::PetCollection::Instance();
        // The level map is emptied before the add, which leaves pet 6 at level 1 as its single
        // entry.
        pets.PetLevel.SetValue(bloomhold::OrderedMap<std::int32_t, std::int32_t>{});
        pets.PetLevel.Add(6, 1);
    }};
};

// The same boss kill and coin gain are made once with the gate closed and once with it open, so
// the difference between the counters shows what the gate held back.
TEST_F(QuestManagerTest, TheGateHoldsBackQuestCountsButNotTotalsHighestValuesBoxesOrSpins) {
    const std::int32_t boss = Data().GetTodayMaxBossId();
    int events = 0;
    using Field = engine::Event<> QuestManager::*;
    // Pointers to members let one loop subscribe the same counter to four events. The gated half
    // of the test ends by checking that none of them fired.
    for (Field event : std::vector<Field>{&QuestManager::OnKillEnemy, &QuestManager::OnKillBoss,
                                          &QuestManager::OnGetCoin, &QuestManager::OnReborn})
        (void)(Quests().*event).Subscribe([&events] { ++events; });

    Kill(boss, 1);
    Quests().GetCoin("250");
    Quests().ReloadMission();
    Quests().OpenAdBox();
    Quests().RotateWheel();
    EXPECT_EQ(Data().TotalKillEnemyCount.GetValue(), 1);
    EXPECT_EQ(Data().TotalKillBossCount.GetValue(), 0);  // KillEnemy stops before KillBoss
    EXPECT_EQ(Data().QuestKillEnemyCount.GetValue(), 0);
    EXPECT_EQ(Data().GetQuestTodayKillEnemyCount(), 0);
    EXPECT_EQ(Data().TodayKillMaxBossCount.GetValue(), 0);
    EXPECT_EQ(Data().TotalGetCoinCount.GetValue(), "250");
    EXPECT_EQ(Data().QuestGetCoinCount.GetValue(), "0");
    EXPECT_EQ(Data().QuestRebornCount.GetValue(), 0);
    EXPECT_EQ(Data().TodayOpenAdBoxCount.GetValue(), 1);
    EXPECT_EQ(Data().TodayRotateWheelCount.GetValue(), 1);
    EXPECT_EQ(events, 0);

    UnlockQuests();
    // One kill of today's top boss counts as an enemy, a boss and the max boss. The names are
    // collected in the order the events fire, so a swapped order fails as well as a missing event.
    std::vector<std::string> order;
    (void)Quests().OnKillEnemy.Subscribe([&order] { order.push_back("enemy"); });
    (void)Quests().OnKillBoss.Subscribe([&order] { order.push_back("boss"); });
    (void)Quests().OnKillMaxBoss.Subscribe([&order] { order.push_back("max boss"); });
    Kill(boss, 1);
    Quests().GetCoin("250");
    EXPECT_EQ(order, (std::vector<std::string>{"enemy", "boss", "max boss"}));
    // Two here but one for the boss total: the gated kill reached the enemy total and stopped
    // there, while the second kill reached both.
    EXPECT_EQ(Data().TotalKillEnemyCount.GetValue(), 2);
    EXPECT_EQ(Data().TotalKillBossCount.GetValue(), 1);
    EXPECT_EQ(Data().QuestKillBossCount.GetValue(), 1);
    EXPECT_EQ(Data().GetQuestTodayKillBossCount(), 1);
    EXPECT_EQ(Data().TodayKillMaxBossCount.GetValue(), 1);
    // 250 and not 500, since coins gained behind the closed gate are not added later when it
    // opens.
    EXPECT_EQ(Data().QuestGetCoinCount.GetValue(), "250");
    EXPECT_EQ(Data().GetQuestTodayCoinCount(), "250");
    Quests().GetStar("40");
    EXPECT_EQ(Data().TotalGetStarCount.GetValue(), "40");
}

TEST_F(QuestManagerTest, AHundredKillsCompleteTheKillQuestAndItsClaimMovesTheChainOnOnce) {
    UnlockQuests();
    // This pointer is used only up to the claim. After that the chain has moved on and the quest
    // is looked up again by id or by trigger name.
    Quest* quest = Quests().FindQuest(kFirstKillQuest);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->ProgressText(), "0 / 100");
    EXPECT_FALSE(quest->Claim());  // not completed: nothing granted
    EXPECT_FALSE(stage.IsOpen(WindowName::RewardWindow));

    // 99 of 100 is the last count that must leave the quest active and the red dot off; the single
    // kill after it crosses the boundary.
    Kill(PlainZombie(), 99);
    EXPECT_EQ(quest->State(), QuestState::Active);
    EXPECT_FALSE(bloomhold::GameSession::Instance().HasQuestRedDot());
    Kill(PlainZombie(), 1);
    EXPECT_EQ(quest->State(), QuestState::Completed);
    EXPECT_EQ(Quests().CompletedCount(), 1);
    EXPECT_TRUE(bloomhold::GameSession::Instance().HasQuestRedDot());

    // The balance is read before the claim, so the later check measures what was gained whatever
    // the starting amount is.
    const std::string stars = bloomhold::PlayerProgress::Instance().CurStar.GetValue();
    EXPECT_TRUE(Quests().ClaimQuest(kFirstKillQuest));
    stage.runner->RunForRealSeconds(1.0);
    EXPECT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    // The claim puts the reward in the popup, and the balance is checked only after the popup's
    // own button is pressed.
    stage.ClaimReward();
    EXPECT_EQ(bloomhold::PlayerProgress::Instance().CurStar.GetValue(), bloomhold::BigNumberUtil::Add(stars, "10"));
    EXPECT_EQ(Quests().CompletedCount(), 0);
    EXPECT_TRUE(Data().IsQuestClaimed(kFirstKillQuest));
    EXPECT_EQ(Quests().FindQuest(kFirstKillQuest), nullptr);
    Quest* next = Quests().NormalQuests().At("KillEnemy");
    EXPECT_EQ(next->Id(), 102);
    // A claim does not reset the kill counter, so the 100 kills that finished quest 101 also count
    // towards the 500 of quest 102.
    EXPECT_EQ(next->ProgressText(), "100 / 500");
    // An id that is not live throws, unlike Claim on a live but unfinished quest, which just
    // returns false.
    EXPECT_THROW(Quests().ClaimQuest(kFirstKillQuest), std::exception);  // no longer live

    stage.Restart();  // the same day
    EXPECT_EQ(Quests().FindQuest(kFirstKillQuest), nullptr);
    EXPECT_EQ(Quests().NormalQuests().At("KillEnemy")->Id(), 102);
    EXPECT_EQ(Quests().CompletedCount(), 0);
}

TEST_F(QuestManagerTest, ACompletedQuestStaysCompletedAcrossARestartAndIsCountedAgain) {
    UnlockQuests();
    Kill(PlainZombie(), 100);
    stage.Restart();
    // The state comes back from storage, and the count and the red dot are worked out again for
    // the new run without another kill.
    EXPECT_EQ(Quests().FindQuest(kFirstKillQuest)->State(), QuestState::Completed);
    EXPECT_EQ(Quests().CompletedCount(), 1);
    EXPECT_TRUE(bloomhold::GameSession::Instance().HasQuestRedDot());
}

TEST_F(QuestManagerTest, ASuccessorAlreadyAtItsTargetCompletesAsSoonAsItIsLive) {
    UnlockQuests();
    // 600 kills pass both targets of the chain, 100 and 500, before anything is claimed.
    Kill(PlainZombie(), 600);
    // Other quests may count these kills too, so the number waiting is remembered and not assumed.
    const std::int32_t waiting = Quests().CompletedCount();
    EXPECT_TRUE(Quests().ClaimQuest(kFirstKillQuest));
    Quest* next = Quests().NormalQuests().At("KillEnemy");
    EXPECT_EQ(next->Id(), 102);
    EXPECT_EQ(next->State(), QuestState::Completed);
    EXPECT_EQ(Quests().CompletedCount(), waiting);  // one claimed, one more completed
}

TEST_F(QuestManagerTest, TheLastQuestOfAMainChainStaysListedAsClaimedAndIsGoneAfterARestart) {
    UnlockQuests();
    const auto& chain = Data().mainQueues.At("KillEnemy");
    // Copied as a plain id before the restart, because chain refers into the store that the
    // restart ends.
    const std::int32_t last = chain.back().id;
    // Marks all but the last quest as claimed in the stored data; the new run then starts the
    // chain at its final quest.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) Data().SetQuestClaimed(chain[i].id);
    stage.Restart();
    // The counter is written directly to a value far beyond the target, and one kill then goes
    // through the manager, in place of playing out the whole chain.
    Data().QuestKillEnemyCount.SetValue(1000000);
    Quests().KillEnemy(PlainZombie());
    ASSERT_EQ(Quests().NormalQuests().At("KillEnemy")->Id(), last);
    EXPECT_TRUE(Quests().ClaimQuest(last));
    // With no successor to take its place, the claimed quest keeps its entry under the trigger
    // name, although FindQuest, which looks for live quests, no longer returns it.
    Quest* shown = Quests().NormalQuests().At("KillEnemy");
    EXPECT_EQ(shown->Id(), last);
    EXPECT_TRUE(shown->IsClaimed());
    EXPECT_EQ(Quests().FindQuest(last), nullptr);
    EXPECT_FALSE(shown->Claim());  // a second claim grants nothing

    stage.Restart();
    // Find answers null for a missing chain, which is the expected result here; At is used in
    // these tests where the entry has to exist.
    EXPECT_EQ(Quests().NormalQuests().Find("KillEnemy"), nullptr);
}

TEST_F(QuestManagerTest, DailyStatesBelongToTheRunsDayAndTheNextDayDrawsAFreshSet) {
    UnlockQuests();
    Quest* allDailies = Quests().DailyQuests().At("CompleteAllDaily");
    // Four is the number of daily quests besides this one, which a later test confirms by counting
    // them.
    EXPECT_EQ(allDailies->Step().Target(), "4");
    const std::int32_t daily = Quests().DailyQuests().begin()->second->Id();
    Quests().FindQuest(daily)->SetState(QuestState::Completed);
    // The stored key begins with the day of the run. A state saved on one day is therefore not
    // found under the next day's key, and that quest starts as active.
    EXPECT_EQ(engine::Prefs::Current().GetString(std::to_string(Data().RunDay()) + "QuestDataQuestState:" +
                                                  std::to_string(daily)),
              "Completed");

    stage.clock.AdvanceDays(1);  // a new day: a new run draws a new set, every daily fresh
    stage.Restart();
    EXPECT_EQ(Data().RunDay(), bloomhold::DateRandomUtil::DaysSinceEpoch());
    for (const auto& [name, quest] : Quests().DailyQuests()) EXPECT_EQ(quest->State(), QuestState::Active) << name;
}

TEST_F(QuestManagerTest, TheAllDailiesQuestCompletesWithTheFourOthers) {
    UnlockQuests();
    // Collected before any completion is reported, so the loop below does not walk the manager's
    // map while the manager reacts to the reports.
    std::vector<Quest*> others;
    for (const auto& [name, quest] : Quests().DailyQuests())
        if (name != "CompleteAllDaily") others.push_back(quest);
    ASSERT_EQ(others.size(), 4u);
    Quest* all = Quests().DailyQuests().At("CompleteAllDaily");
    for (Quest* quest : others) {
        // Checked before each report, with 0, 1, 2 and 3 dailies done, so completing one report
        // too early fails as well as never completing.
        EXPECT_FALSE(all->IsCompleted());
        Quests().QuestComplete(quest->Id());  // what each completion reports
    }
    EXPECT_TRUE(all->IsCompleted());
}

// Each trigger type reads its own counter; unit form for currencies and pet attack.
TEST_F(QuestManagerTest, EveryStepReadsItsCounter) {
    UnlockQuests();
    auto& data = Data();
    data.QuestKillBossCount.SetValue(3);
    data.QuestRebornCount.SetValue(2);
    data.QuestGetCoinCount.SetValue("12345");
    data.SetQuestTodayKillEnemyCount(7);
    data.TodayOpenAdBoxCount.SetValue(1);
    data.SetQuestMaxMission(42);
    data.SetQuestMaxPlayerLevel(15);
    data.SetMaxPetLevelCount(9);
    data.SetBestPassTime(300.7f);
    // One row of the table below: a quest definition and the progress text it must show for the
    // counters set above.
    struct Case {
        const char* trigger;
        std::int32_t questType;
        std::string target, param, progress;
    };
    // With questType 1 the KillEnemy step reads today's count of 7. Amounts use the short unit
    // form, so 12345 of 50000 reads 12.34K / 50.00K, and the pass time of 300.7 loses its fraction
    // and reads 300.
    const std::vector<Case> cases = {
        {"KillBoss", 2, "5", "1", "3 / 5"},
        {"Reborn", 2, "10", "1", "2 / 10"},
        {"GetCoin", 2, "50000", "1", "12.34K / 50.00K"},
        {"KillEnemy", 1, "150", "1", "7 / 150"},
        {"TodayOpenAdBox", 1, "1", "1", "1 / 1"},
        {"MaxMission", 2, "50", "1", "42 / 50"},
        {"MaxPlayerLevel", 2, "20", "1", "15 / 20"},
        {"MaxPetLevel", 2, "10", "1", "9 / 10"},
        {"PassGameInTime", 2, "600", "1", "300 / 600"},
    };
    for (const Case& c : cases) {
        bloomhold::QuestInfo row;
        row.id = 9000;
        row.questType = c.questType;
        row.triggerType = c.trigger;
        row.triggerValue1 = c.target;
        row.triggerValue2 = c.param;
        // The quest is built straight from a handmade row that is in no table, so the result
        // depends only on its trigger and the counters.
        Quest quest(Quests(), row);
        EXPECT_EQ(quest.ProgressText(), c.progress) << c.trigger;
    }
    bloomhold::QuestInfo bad;
    bad.id = 9001;
    bad.triggerType = "KillZombies";
    // An unknown trigger name is refused when the quest is built, so a mistyped table row fails at
    // once and not later as a quest that never moves.
    EXPECT_THROW(Quest(Quests(), bad), std::invalid_argument);

    // The best pass time is better the lower it is: a record under the target reaches it.
    bloomhold::QuestInfo fast;
    fast.id = 9002;
    fast.questType = 2;
    fast.triggerType = "PassGameInTime";
    fast.triggerValue1 = "600";
    // 300.7 is below 600, so this step is reached, the reverse of the counting steps, where a
    // value has to climb to its target.
    EXPECT_TRUE(Quest(Quests(), fast).Step().IsReached());
    // Zero stands for no record. A bare lower-is-better comparison would take it for the best time
    // possible and complete the quest for a player who never finished.
    data.SetBestPassTime(0.f);  // no record yet
    EXPECT_FALSE(Quest(Quests(), fast).Step().IsReached());
}

TEST_F(QuestManagerTest, TheBestPassTimeKeepsTheShortestClearOfTheLastMission) {
    auto& progress = bloomhold::PlayerProgress::Instance();
    const std::int32_t last = bloomhold::ConfigTables::Get().LastMission();
    progress.CurMission.SetValue(last - 1);
    // 100 seconds is shorter than the times tried below, so if this earlier mission were recorded
    // it would also spoil the final check.
    progress.SpendSecond.SetValue(100.f);
    Quests().PassMission();
    EXPECT_EQ(Data().GetBestPassTime(), 0.f);  // only the last mission counts
    progress.CurMission.SetValue(last);
    // 900 has to replace the empty record of 0, 1200 must leave it alone and 700 must improve it,
    // which covers the first, a worse and a better clear.
    for (float spent : {900.f, 1200.f, 700.f}) {
        progress.SpendSecond.SetValue(spent);
        Quests().PassMission();
    }
    EXPECT_EQ(Data().GetBestPassTime(), 700.f);
}

}  // namespace
