// The quest data store: today's daily set (drawn, restored, incomplete tables), the chains
// and their ordering, claims, the daily targets and the dated keys across midnight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/util/CommonUtil.h"
#include "store_test_support.h"

namespace {

using namespace bloomhold;
using IntVec = std::vector<std::int32_t>;
using store_test::At;

// The number at the front of dated keys is the day counted from 1 January 1970: 17 February 2026
// is 20454 + 47 = 20501, and the next day is 20502.
class QuestDataTest : public store_test::StoreTest {
protected:
    QuestData& quests() { return QuestData::Instance(); }

    // Keeps the queue's order, so comparing the result checks the sequence as well as the members.
    static IntVec Ids(const std::deque<QuestInfo>& queue) {
        IntVec ids;
        for (const QuestInfo& q : queue) ids.push_back(q.id);
        return ids;
    }
    // Builds the stored form of an id list, with a comma after the last id too: {1001, 999} gives
    // "1001,999,".
    static std::string IdText(const IntVec& ids) {
        std::string text;
        for (std::int32_t id : ids) text += std::to_string(id) + ",";
        return text;
    }
    static QuestInfo Row(std::string v1, std::string v2) {
        QuestInfo q;
        q.triggerValue1 = std::move(v1);
        q.triggerValue2 = std::move(v2);
        return q;
    }
};

TEST_F(QuestDataTest, TheFirstStartOfADayDrawsFourDailiesAndTheAllDailiesQuest) {
    store.SetString("20501QuestDataTodayDailyIdStr", "");
    // Completed ids are planted before loading, so the empty list checked below shows that the
    // day's first draw clears them.
    quests().TodayCompleteDailyIds.SetValue({1001, 1003});
    quests().LoadQuests();

    const IntVec& ids = quests().todayDailyIds;
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids.back(), 999);
    // The bound stops short of the last entry, which is 999 and lies outside the daily range 1001
    // to 1009.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        EXPECT_GE(ids[i], 1001);
        EXPECT_LE(ids[i], 1009);
    }
    EXPECT_EQ(store.GetString("20501QuestDataTodayDailyIdStr"), IdText(ids));
    EXPECT_EQ(store.GetInt("20501QuestDataInitTodayDaily"), 1);
    EXPECT_TRUE(quests().TodayCompleteDailyIds.GetValue().empty());

    // The draw is the list shuffle of the daily pool, in table order, with the game's random source.
    engine::Random::Global().Seed(1234);
    // The starting order matters as much as the seed: a shuffle moves positions, so the same ids
    // listed differently would end up in a different order.
    IntVec pool{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
    CommonUtil::Shuffle(pool);
    // Compares the four drawn ids in order and leaves out the trailing 999, which is appended and
    // not drawn.
    EXPECT_EQ(IntVec(ids.begin(), ids.end() - 1), IntVec(pool.begin(), pool.begin() + 4));
}

TEST_F(QuestDataTest, ALaterStartTheSameDayRestoresTheSameSet) {
    quests().LoadQuests();
    const IntVec first = quests().todayDailyIds;
    // A completed id tells a restored set from a new draw, because a new draw would empty this
    // list.
    quests().TodayCompleteDailyIds.Add(first.front());

    Restart();
    engine::Random::Global().Seed(999);  // another draw would differ
    quests().LoadQuests();
    EXPECT_EQ(quests().todayDailyIds, first);
    EXPECT_EQ(quests().TodayCompleteDailyIds.GetValue(), IntVec{first.front()});

    // The next day draws again.
    clock.AdvanceDays(1);
    // The restart is needed for the new date to count, since a running game keeps the day it
    // started with.
    Restart();
    quests().LoadQuests();
    EXPECT_TRUE(quests().TodayCompleteDailyIds.GetValue().empty());
    EXPECT_TRUE(store.HasKey("20502QuestDataTodayDailyIdStr"));
}

TEST_F(QuestDataTest, ASmallPoolGivesAllItsDailiesPlusTheLastAllDailiesRow) {
    UseTables("stores_quests_small");
    quests().LoadQuests();
    // Three dailies plus the all-dailies row: a pool smaller than four is used up, not padded or
    // drawn from twice.
    ASSERT_EQ(quests().todayDailyIds.size(), 4u);
    EXPECT_EQ(quests().todayDailyIds.back(), 999);  // of two such rows the last wins
}

TEST_F(QuestDataTest, WithoutAnAllDailiesRowTheSetKeepsOnlyRealQuests) {
    UseTables("stores_quests_no_all_daily");
    engine::LogCapture log;
    quests().LoadQuests();
    EXPECT_EQ(quests().todayDailyIds.size(), 4u);
    EXPECT_TRUE(log.Contains("CompleteAllDaily"));
    const std::string stored = store.GetString("20501QuestDataTodayDailyIdStr");
    EXPECT_EQ(stored, IdText(quests().todayDailyIds));
    // A missing row stored as id 0 would show up as "0,". The search relies on no daily id in this
    // table ending in 0, as 1010 would match too.
    EXPECT_EQ(stored.find("0,"), std::string::npos);

    Restart();
    EXPECT_NO_THROW(quests().LoadQuests());  // the stored set still loads
    EXPECT_EQ(quests().todayDailyIds.size(), 4u);
}

TEST_F(QuestDataTest, ChainsRunFromTheSmallestKeyAndTargetAndDropClaimedRows) {
    quests().LoadQuests();
    QuestData& q = quests();
    EXPECT_EQ(q.mainQueues.Keys(), (std::vector<std::string>{"KillEnemy", "PassGameInTime", "PetLevel"}));
    // The chain's first step sits at the back of the queue: quest 1 (key 2, target 20), then 2
    // (key 2, target 50), then 3 (key 10) at the front.
    EXPECT_EQ(Ids(q.mainQueues.At("KillEnemy")), (IntVec{3, 2, 1}));  // key "2" (targets 20, 50), then "10"
    EXPECT_EQ(Ids(q.mainQueues.At("PassGameInTime")), (IntVec{5, 4}));  // largest key first
    // The row stays in the quest table although its type keeps it out of the queues, so a lookup
    // by id can return a row that no chain holds.
    EXPECT_FALSE(q.quests.At(7).questType == 1 || q.quests.At(7).questType == 2);
    for (const auto& [name, queue] : q.mainQueues)
        for (const QuestInfo& row : queue) EXPECT_NE(row.id, 7);  // type 3 is no quest

    q.SetQuestClaimed(3);
    q.SetQuestClaimed(6);
    // The second load rebuilds the queues from the table and the stored claims, and must not
    // append to the queues of the first load.
    q.LoadQuests();
    EXPECT_EQ(Ids(q.mainQueues.At("KillEnemy")), (IntVec{2, 1}));
    EXPECT_FALSE(q.mainQueues.Contains("PetLevel"));  // nothing left to chain
    // The index by trigger still lists the claimed row; only the queue loses it.
    EXPECT_EQ(q.mainByTrigger.At("PetLevel").size(), 1u);

    std::size_t dailies = 0;
    for (const auto& [name, queue] : q.dailyQueues) dailies += queue.size();
    // Four drawn dailies and the all-dailies quest, spread over the trigger queues. A second load
    // that added to the old queues would give more.
    EXPECT_EQ(dailies, 5u);
}

TEST_F(QuestDataTest, TheTargetOrderIsNumericAndStrict) {
    const struct {
        QuestInfo a, b;
        int compare;
    } cases[] = {
        {Row("5", "2"), Row("1", "10"), -1},   // "2" before "10": numeric, not text order
        {Row("1", "10"), Row("5", "2"), 1},
        {Row("20", "2"), Row("50", "2"), -1},  // equal keys: by target
        {Row("50", "2"), Row("20", "2"), 1},
        {Row("7", "3"), Row("7", "3"), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuestData::CompareQuestTargets(c.a, c.b), c.compare);
        // Both predicates must be false for the equal pair, as sorting needs a strict order; that
        // is why they are tied to below and above zero.
        EXPECT_EQ(QuestData::QuestTargetsAscending(c.a, c.b), c.compare < 0);
        EXPECT_EQ(QuestData::QuestTargetsDescending(c.a, c.b), c.compare > 0);
        EXPECT_FALSE(QuestData::QuestTargetsAscending(c.a, c.a));  // irreflexive
    }
}

TEST_F(QuestDataTest, TodaysBossIsTheFirstZombieOfTheBossMissionReached) {
    // Boss missions come every ten, and a highest mission below the first one still gets mission
    // 10's boss.
    EXPECT_EQ(quests().GetTodayMaxBossId(), 21);  // highest mission 0: mission 10's boss
    quests().SetQuestMaxMission(57);
    EXPECT_EQ(quests().GetTodayMaxBossId(), 21);  // stored once for the run day

    // Removing the stored entry forces a new computation, which now sees mission 57 and rounds it
    // down to 50.
    store.DeleteKey("20501QuestDataTodayMaxBossId");
    EXPECT_EQ(quests().GetTodayMaxBossId(), 51);  // 57: mission 50's boss
}

TEST_F(QuestDataTest, TodaysZombieIsAMetKindOfTypeOne) {
    PlayerProgress::Instance().UnlockEnemyIds.SetValue({4, 7, 9});
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Global().Seed(seed);
        // Without this the pick stored in the first round would be returned again, and the other
        // seeds would test nothing.
        store.DeleteKey("20501QuestDataTodayKillRandomEnemyIdFlag");
        // Of the met kinds 4, 7 and 9 only 9 qualifies, so every seed must lead to it.
        EXPECT_EQ(quests().PickTodayRandomEnemy(), 9) << "seed " << seed;
    }
    store.DeleteKey("20501QuestDataTodayKillRandomEnemyIdFlag");
    PlayerProgress::Instance().UnlockEnemyIds.SetValue({4, 7});
    EXPECT_EQ(quests().PickTodayRandomEnemy(), 1);
    // The fallback 1 is not stored, so it does not become the day's fixed pick.
    EXPECT_FALSE(store.HasKey("20501QuestDataTodayKillRandomEnemyIdFlag"));
}

// Three kinds of keys meet here: entries bound to the run's day, counters whose key takes the
// current date at each call, and main quest claims with no date at all.
TEST_F(QuestDataTest, AcrossMidnightRunDayEntriesStayWhilePerCallKeysMove) {
    clock.Set(At(2026, 2, 17, 23, 59, 30));
    QuestData& q = quests();
    q.LoadQuests();
    q.TodayOpenAdBoxCount.SetValue(2);
    q.SetQuestTodayKillEnemyCount(7);
    q.SetQuestTodayCoinCount("500");
    const std::int32_t daily = q.todayDailyIds.front();
    q.SetQuestClaimed(daily);
    q.SetQuestClaimed(1);
    EXPECT_EQ(store.GetInt("20501QuestDataTodayOpenAdBoxCount"), 2);
    EXPECT_EQ(store.GetInt("20501QuestDataQuestTodayKillEnemyCount"), 7);
    EXPECT_EQ(store.GetInt("ClaimQuest:20501_" + std::to_string(daily)), 1);
    EXPECT_EQ(store.GetInt("ClaimQuest:1"), 1);

    clock.AdvanceSeconds(60);  // 00:00:30 of day 20502, same run
    EXPECT_EQ(q.RunDay(), 20501);
    EXPECT_EQ(q.TodayOpenAdBoxCount.GetValue(), 2);
    EXPECT_TRUE(q.InitTodayDaily.GetValue());
    // The count of 7 is still stored under day 20501; the getter now reads the key of day 20502,
    // where nothing has been written.
    EXPECT_EQ(q.GetQuestTodayKillEnemyCount(), 0);
    EXPECT_EQ(q.GetQuestTodayCoinCount(), "0");
    EXPECT_TRUE(q.IsQuestClaimed(daily));   // the run's day: the set this run shows
    EXPECT_TRUE(q.IsQuestClaimed(1));       // main claims have no day
    const std::int32_t second = q.todayDailyIds.at(1);
    q.SetQuestClaimed(second);  // after midnight, still under the run's day
    // Were the claim filed under the new date, the set on display, which belongs to 20501, would
    // not show it as claimed.
    EXPECT_EQ(store.GetInt("ClaimQuest:20501_" + std::to_string(second)), 1);
    EXPECT_FALSE(store.HasKey("ClaimQuest:20502_" + std::to_string(second)));

    Restart();  // the next start takes the new day
    EXPECT_EQ(quests().RunDay(), 20502);
    EXPECT_EQ(quests().TodayOpenAdBoxCount.GetValue(), 0);
    quests().LoadQuests();
    EXPECT_FALSE(quests().IsQuestClaimed(daily));
}

TEST_F(QuestDataTest, LifetimeAndUndatedKeysCarryTheirStoredNames) {
    QuestData& q = quests();
    q.TotalKillBossCount.SetValue(3);
    q.QuestGetCoinCount.SetValue("12");
    q.SetQuestMaxMission(40);
    q.SetQuestMaxPlayerLevel(9);
    q.SetMaxPetLevelCount(70);
    q.SetBestPassTime(42.5f);
    // These literals are the names under which progress is saved, so renaming one would make
    // existing saves read as unset. Some differ from their accessors or lack the common prefix.
    EXPECT_EQ(store.GetInt("QuestDataTotalKillBossCount"), 3);
    EXPECT_EQ(store.GetString("QuestDataQuestGetCoinCount"), "12");
    EXPECT_EQ(store.GetInt("QuestDataQuestMaxMissionCount"), 40);
    EXPECT_EQ(store.GetInt("QuestDataQuestMaxPlayerLevelCount"), 9);
    EXPECT_EQ(store.GetInt("MaxPetLevelCount"), 70);
    EXPECT_FLOAT_EQ(store.GetFloat("QuestPassGameInTime"), 42.5f);
    EXPECT_EQ(q.TotalGetStarCount.GetValue(), "0");
}

TEST_F(QuestDataTest, PetCountersReadThePetCollection) {
    EXPECT_EQ(quests().GetOwnedPetCount(), 6);
    EXPECT_EQ(quests().CountPetsAtLevel(70), 6);
    // The count takes pets at or above the given level: six at level 70 pass for 70 and none for
    // 71, while asking for level 1 below also includes them.
    EXPECT_EQ(quests().CountPetsAtLevel(71), 0);
    PetCollection::Instance().UnlockPet(1);
    EXPECT_EQ(quests().CountPetsAtLevel(1), 7);
    // Level 70 default pets: 1 + 0.5 x 69 + 7 growth steps, at speed 1; pet 1 at level 1: 10 x 1.5.
    EXPECT_FLOAT_EQ(quests().GetTotalPetDps(), 6 * (1.f + 0.5f * 69 + 7) + 15.f);
}

}  // namespace
