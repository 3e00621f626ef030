#pragma once
// Everything the quest system stores or derives: the quest table by id, today's daily set,
// the chains (queues) of quests per trigger type, the claimed marks and the counters the
// quest steps read. Created on first touch, which also fixes the "run day": the entries
// marked [run day] use the day number of that moment for the whole run, while the dated
// accessors take the day at each call and roll over at local midnight.
//
// Keys: lifetime entries "QuestData<Name>"; [run day] entries "<day>QuestData<Name>";
// per-call dated keys "<today>QuestData<Name>"; "MaxPetLevelCount" and "QuestPassGameInTime"
// carry no prefix; claims are "ClaimQuest:<run day>_<id>" (daily) or "ClaimQuest:<id>" (main).
// Daily claims take the run day like the daily set they belong to, so a run across midnight
// marks the quests it shows, not a set of the new day it never drew.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/prefs/ListPref.h"
#include "foundation/prefs/ScalarPrefs.h"
#include "foundation/stores/DayKeys.h"
#include "foundation/tables/MetaRows.h"
#include "foundation/tables/OrderedMap.h"

namespace bloomhold {

class QuestData final : public Singleton<QuestData> {
    // First, so the [run day] keys below can use it.
    std::int32_t runDay_ = DateRandomUtil::DaysSinceEpoch();

public:
    QuestData() = default;

    // The day number fixed at the first touch.
    std::int32_t RunDay() const { return runDay_; }

    // ---- Lifetime entries.
    IntPref TotalKillBossCount{"QuestDataTotalKillBossCount", 0};
    IntPref QuestKillBossCount{"QuestDataQuestKillBossCount", 0};
    IntPref TotalKillEnemyCount{"QuestDataTotalKillEnemyCount", 0};
    IntPref QuestKillEnemyCount{"QuestDataQuestKillEnemyCount", 0};
    IntPref QuestRebornCount{"QuestDataQuestRebornCount", 0};
    StringPref TotalGetCoinCount{"QuestDataTotalGetCoinCount", "0"};
    StringPref QuestGetCoinCount{"QuestDataQuestGetCoinCount", "0"};
    StringPref TotalGetDiamondCount{"QuestDataTotalGetDiamondCount", "0"};
    StringPref QuestGetDiamondCount{"QuestDataQuestGetDiamondCount", "0"};
    StringPref TotalGetStarCount{"QuestDataTotalGetStarCount", "0"};

    // ---- [run day] entries.
    IntPref TodayKillMaxBossCount{DayKey(runDay_, "QuestDataTodayKillMaxBossCount"), 0};
    IntPref TodayKillRandomEnemyIdCount{DayKey(runDay_, "QuestDataTodayKillRandomEnemyIdCount"), 0};
    IntPref TodayOpenAdBoxCount{DayKey(runDay_, "QuestDataTodayOpenAdBoxCount"), 0};
    IntPref TodayRotateWheelCount{DayKey(runDay_, "QuestDataTodayRotateWheelCount"), 0};
    BoolPref InitTodayDaily{DayKey(runDay_, "QuestDataInitTodayDaily"), false};
    StringPref TodayDailyIdStr{DayKey(runDay_, "QuestDataTodayDailyIdStr"), ""};  // ids in decimal, each followed by a comma

    // ---- Undated entries.
    DateTimePref DailyRefreshTime{"DailyRefreshTime"};
    ListPref<std::int32_t> TodayCompleteDailyIds{"TodayCompleteDailyIds"};

    // ---- Per-call dated counters.
    std::int32_t GetQuestTodayRebornCount() const;
    void SetQuestTodayRebornCount(std::int32_t value) const;
    std::int32_t GetQuestTodayKillBossCount() const;
    void SetQuestTodayKillBossCount(std::int32_t value) const;
    std::int32_t GetQuestTodayKillEnemyCount() const;
    void SetQuestTodayKillEnemyCount(std::int32_t value) const;
    std::int32_t GetQuestTodayPetUpgradeCount() const;
    void SetQuestTodayPetUpgradeCount(std::int32_t value) const;
    std::string GetQuestTodayCoinCount() const;  // big number, "0" when absent
    void SetQuestTodayCoinCount(const std::string& value) const;
    std::string GetQuestTodayDiamondCount() const;
    void SetQuestTodayDiamondCount(const std::string& value) const;

    // ---- Undated plain keys.
    std::int32_t GetQuestMaxMission() const;
    void SetQuestMaxMission(std::int32_t value) const;
    std::int32_t GetQuestMaxPlayerLevel() const;
    void SetQuestMaxPlayerLevel(std::int32_t value) const;
    std::int32_t GetMaxPetLevelCount() const;
    void SetMaxPetLevelCount(std::int32_t value) const;
    float GetBestPassTime() const;
    void SetBestPassTime(float seconds) const;

    // The row's questType (1 daily) picks the run-day form of the claim key; an id that is
    // not in `quests` is a MissingKeyError.
    bool IsQuestClaimed(std::int32_t questId) const;
    void SetQuestClaimed(std::int32_t questId) const;

    // Pets: how many are owned, how many stand at `level` or above, the sum of their DPS.
    std::int32_t GetOwnedPetCount() const;
    std::int32_t CountPetsAtLevel(std::int32_t level) const;
    float GetTotalPetDps() const;

    // Today's target boss: the first zombie of the boss mission at or below the highest
    // mission reached (mission 10 at least), stored once per run day; 0 while unset.
    std::int32_t GetTodayMaxBossId() const;
    // Today's target zombie: from a random start, the first met zombie kind of enemyType 1,
    // stored once per run day; 1 while unset (also when no kind qualifies).
    std::int32_t PickTodayRandomEnemy() const;

    // Fills the tables below: every quest by id, today's daily set (drawn on the first start
    // of a run day, restored on later ones) and the chains per trigger type.
    void LoadQuests();

    OrderedMap<std::int32_t, QuestInfo> quests{"quests by id"};
    OrderedMap<std::string, std::vector<QuestInfo>> mainByTrigger{"main quests by trigger"};
    OrderedMap<std::string, std::vector<QuestInfo>> dailyByTrigger{"daily quests by trigger"};
    OrderedMap<std::string, std::deque<QuestInfo>> mainQueues{"main quest chains"};
    OrderedMap<std::string, std::deque<QuestInfo>> dailyQueues{"daily quest chains"};
    std::vector<std::int32_t> todayDailyIds;

    // 1, 0 or -1: by triggerValue2 first, then by triggerValue1 (big-number order).
    static int CompareQuestTargets(const QuestInfo& a, const QuestInfo& b);
    // Strict orderings for sorting: ascending, and its reverse (the "PassGameInTime" chain).
    static bool QuestTargetsAscending(const QuestInfo& a, const QuestInfo& b);
    static bool QuestTargetsDescending(const QuestInfo& a, const QuestInfo& b);

    // Sorts every list, then makes a chain of its unclaimed rows; empty chains are left out.
    void BuildQuestQueues(OrderedMap<std::string, std::vector<QuestInfo>>& lists,
                          OrderedMap<std::string, std::deque<QuestInfo>>& queues) const;

private:
    std::string RunDayKey(std::string_view name) const;
    std::string ClaimKey(std::int32_t questId) const;
    void DrawTodayDaily(std::vector<QuestInfo> pool, const QuestInfo* allDailies);
    void RestoreTodayDaily();
};

}  // namespace bloomhold
