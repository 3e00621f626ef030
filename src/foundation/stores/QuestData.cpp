/*
 * Loads the quest table, derives today's daily set and the per-trigger chains from it, and keeps
 * counters and claim marks in the preference store. LoadQuests drives it: rows are split by type,
 * the daily set is drawn or restored, rows are grouped by trigger, and BuildQuestQueues sorts each
 * group and leaves out claimed rows. Claim marks are looked up through the loaded table, so they
 * need LoadQuests to have run; the counters go straight to the store.
 */
#include "foundation/stores/QuestData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/prefs/PrefText.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/OwnerTables.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {
namespace {

constexpr std::string_view kPrefix = "QuestData";
constexpr std::int32_t kDailyQuestType = 1;
constexpr std::int32_t kMainQuestType = 2;
constexpr std::size_t kDailyPicks = 4;
constexpr std::string_view kCompleteAllDaily = "CompleteAllDaily";
constexpr std::string_view kPassGameInTime = "PassGameInTime";

engine::PreferenceStore& Store() { return engine::Prefs::Current(); }

std::string Undated(std::string_view name) { return std::string(kPrefix) + std::string(name); }
std::string Today(std::string_view name) { return TodayKey(Undated(name)); }

template <typename List>
List& ListOf(OrderedMap<std::string, List>& map, const std::string& name) {
    // The first row of a trigger type creates its list. Callers push into the returned reference
    // at once and do not hold it across another Add.
    if (List* list = map.Find(name)) return *list;
    return map.Add(name, List{});
}

}  // namespace

std::string QuestData::RunDayKey(std::string_view name) const { return DayKey(runDay_, Undated(name)); }

// ---- Per-call dated counters

std::int32_t QuestData::GetQuestTodayRebornCount() const { return Store().GetInt(Today("QuestTodayRebornCount"), 0); }
void QuestData::SetQuestTodayRebornCount(std::int32_t v) const { Store().SetInt(Today("QuestTodayRebornCount"), v); }
std::int32_t QuestData::GetQuestTodayKillBossCount() const { return Store().GetInt(Today("QuestTodayKillBossCount"), 0); }
void QuestData::SetQuestTodayKillBossCount(std::int32_t v) const { Store().SetInt(Today("QuestTodayKillBossCount"), v); }
std::int32_t QuestData::GetQuestTodayKillEnemyCount() const {
    return Store().GetInt(Today("QuestTodayKillEnemyCount"), 0);
}
void QuestData::SetQuestTodayKillEnemyCount(std::int32_t v) const {
    Store().SetInt(Today("QuestTodayKillEnemyCount"), v);
}
std::int32_t QuestData::GetQuestTodayPetUpgradeCount() const {
    return Store().GetInt(Today("QuestTodayPetUpgradeCount"), 0);
}
void QuestData::SetQuestTodayPetUpgradeCount(std::int32_t v) const {
    Store().SetInt(Today("QuestTodayPetUpgradeCount"), v);
}
// The key says GetCoinCount where the method says CoinCount. Its text must stay as it is, or
// counts already saved are no longer found.
std::string QuestData::GetQuestTodayCoinCount() const { return Store().GetString(Today("QuestTodayGetCoinCount"), "0"); }
void QuestData::SetQuestTodayCoinCount(const std::string& v) const { Store().SetString(Today("QuestTodayGetCoinCount"), v); }
std::string QuestData::GetQuestTodayDiamondCount() const {
    return Store().GetString(Today("QuestTodayGetDiamondCount"), "0");
}
void QuestData::SetQuestTodayDiamondCount(const std::string& v) const {
    Store().SetString(Today("QuestTodayGetDiamondCount"), v);
}

// ---- Undated plain keys

std::int32_t QuestData::GetQuestMaxMission() const { return Store().GetInt(Undated("QuestMaxMissionCount"), 0); }
void QuestData::SetQuestMaxMission(std::int32_t v) const { Store().SetInt(Undated("QuestMaxMissionCount"), v); }
std::int32_t QuestData::GetQuestMaxPlayerLevel() const { return Store().GetInt(Undated("QuestMaxPlayerLevelCount"), 0); }
void QuestData::SetQuestMaxPlayerLevel(std::int32_t v) const { Store().SetInt(Undated("QuestMaxPlayerLevelCount"), v); }
std::int32_t QuestData::GetMaxPetLevelCount() const { return Store().GetInt("MaxPetLevelCount", 0); }
void QuestData::SetMaxPetLevelCount(std::int32_t v) const { Store().SetInt("MaxPetLevelCount", v); }
float QuestData::GetBestPassTime() const { return Store().GetFloat("QuestPassGameInTime", 0.f); }
void QuestData::SetBestPassTime(float seconds) const { Store().SetFloat("QuestPassGameInTime", seconds); }

// ---- Claims

std::string QuestData::ClaimKey(std::int32_t questId) const {
    // A daily can be claimed again on another run day, while a main quest's mark carries no day
    // and does not lapse. On run day 20000 daily 7 gives "ClaimQuest:20000_7"; the underscore
    // keeps it apart from main quest 200007.
    if (quests.At(questId).questType == kDailyQuestType)
        return "ClaimQuest:" + std::to_string(runDay_) + "_" + std::to_string(questId);
    return "ClaimQuest:" + std::to_string(questId);
}

bool QuestData::IsQuestClaimed(std::int32_t questId) const { return Store().GetInt(ClaimKey(questId), 0) > 0; }
// Writes the mark only. Chains already built still hold the row until BuildQuestQueues runs again
// or the caller removes it.
void QuestData::SetQuestClaimed(std::int32_t questId) const { Store().SetInt(ClaimKey(questId), 1); }

// ---- Pets

std::int32_t QuestData::GetOwnedPetCount() const {
    return static_cast<std::int32_t>(PetCollection::Instance().UnlockPets.Count());
}

std::int32_t QuestData::CountPetsAtLevel(std::int32_t level) const {
    const std::vector<std::int32_t> levels = PetCollection::Instance().PetLevel.Values();
    return static_cast<std::int32_t>(std::count_if(levels.begin(), levels.end(), [level](std::int32_t l) { return l >= level; }));
}

float QuestData::GetTotalPetDps() const {
    const PetCollection& pets = PetCollection::Instance();
    float total = 0.f;
    for (std::int32_t petId : pets.UnlockPets.GetValue()) total += pets.GetPetDps(petId);
    return total;
}

// ---- Daily targets

std::int32_t QuestData::GetTodayMaxBossId() const {
    const std::string key = RunDayKey("TodayMaxBossId");
    if (!Store().HasKey(key)) {
        // Integer division drops the last digit, so 37 gives mission 30. The floor of 10 is
        // applied first; without it 7 would round down to mission 0.
        const std::int32_t mission = std::max(GetQuestMaxMission(), 10) / 10 * 10;
        const MissionInfo& row = ConfigTables::Get().missionInfos.At(mission);
        // Thrown before anything is stored, so the key stays unset and the next call looks again;
        // front() on an empty vector would be undefined.
        if (row.enemyIds.empty())
            throw std::out_of_range("MissionInfo " + std::to_string(mission) + " has no enemyIds for today's boss");
        Store().SetInt(key, row.enemyIds.front());
    }
    return Store().GetInt(key, 0);
}

std::int32_t QuestData::PickTodayRandomEnemy() const {
    const std::string key = RunDayKey("TodayKillRandomEnemyIdFlag");
    if (!Store().HasKey(key)) {
        const std::vector<std::int32_t> met = PlayerProgress::Instance().UnlockEnemyIds.GetValue();
        if (!met.empty()) {
            const auto& enemies = ConfigTables::Get().enemyInfos;
            const auto n = met.size();
            const auto start = static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(n)));
            // Tries each entry once, wrapping at the end: with 3 entries and start 2 the order is
            // 2, 0, 1. When none qualifies the key stays unset, so a later call tries again with
            // the kinds met by then.
            for (std::size_t i = 0; i < n; ++i) {
                const std::int32_t id = met[(start + i) % n];
                if (enemies.At(id).enemyType == 1) {
                    Store().SetInt(key, id);
                    break;
                }
            }
        }
    }
    return Store().GetInt(key, 1);
}

// ---- Sorting and chains

int QuestData::CompareQuestTargets(const QuestInfo& a, const QuestInfo& b) {
    // Equality is tested on the text because GreaterThan alone cannot tell less from equal. With
    // equal second values, first values "100" and "20" give 1, since the longer number is the
    // greater.
    if (a.triggerValue2 == b.triggerValue2) {
        if (BigNumberUtil::GreaterThan(a.triggerValue1, b.triggerValue1)) return 1;
        return a.triggerValue1 == b.triggerValue1 ? 0 : -1;
    }
    return BigNumberUtil::GreaterThan(a.triggerValue2, b.triggerValue2) ? 1 : -1;
}

bool QuestData::QuestTargetsAscending(const QuestInfo& a, const QuestInfo& b) {
    // Texts that differ are never equal in big-number order (it reads length, then digits),
    // so this is a strict weak ordering.
    if (a.triggerValue2 != b.triggerValue2) return BigNumberUtil::LessThan(a.triggerValue2, b.triggerValue2);
    return BigNumberUtil::LessThan(a.triggerValue1, b.triggerValue1);
}

// Swaps the arguments instead of negating the result: a negated comparison would return true for
// equal rows, which std::stable_sort does not allow.
bool QuestData::QuestTargetsDescending(const QuestInfo& a, const QuestInfo& b) { return QuestTargetsAscending(b, a); }

void QuestData::BuildQuestQueues(OrderedMap<std::string, std::vector<QuestInfo>>& lists,
                                 OrderedMap<std::string, std::deque<QuestInfo>>& queues) const {
    // The queues are rebuilt from nothing while the lists are only reordered, so this can be
    // called again after claims.
    queues.Clear();
    for (const std::string& name : lists.Keys()) {
        std::vector<QuestInfo>& rows = lists.At(name);
        // PassGameInTime runs from the largest target down, 300 before 200; the other chains start
        // with the smallest. Rows with equal targets keep the order they had in the list.
        std::stable_sort(rows.begin(), rows.end(),
                         name == kPassGameInTime ? &QuestTargetsDescending : &QuestTargetsAscending);
        std::deque<QuestInfo> queue;
        for (const QuestInfo& row : rows)
            if (!IsQuestClaimed(row.id)) queue.push_back(row);
        // A trigger whose quests are all claimed gets no entry, so readers must expect a missing
        // name.
        if (!queue.empty()) queues.Add(name, std::move(queue));
    }
}

void QuestData::DrawTodayDaily(std::vector<QuestInfo> pool, const QuestInfo* allDailies) {
    InitTodayDaily.SetValue(true);
    CommonUtil::Shuffle(pool);
    // The size test matters: resize on a pool of 3 would pad it with a default row.
    if (pool.size() > kDailyPicks) pool.resize(kDailyPicks);
    if (allDailies) {
        // Added after the cut, so the draw cannot drop it; a full set therefore has five ids.
        pool.push_back(*allDailies);
    } else {
        // Without it the set would hold an id no quest has and every start of the day would fail.
        Dbg::LogError("QuestInfo has no daily \"CompleteAllDaily\" quest; today's set has only the drawn dailies");
    }
    // Ids 12, 5, 9, 3 and 40 are appended as "12,5,9,3,40,". RestoreTodayDaily splits on the
    // commas and ignores the empty tail.
    std::string idText = TodayDailyIdStr.GetValue();
    for (const QuestInfo& row : pool) {
        todayDailyIds.push_back(row.id);
        idText += std::to_string(row.id) + ",";
    }
    TodayDailyIdStr.SetValue(idText);
    // This list's key has no day in it, so ids completed in an earlier set would still be there if
    // they were not cleared here.
    TodayCompleteDailyIds.Clear();
}

void QuestData::RestoreTodayDaily() {
    for (const std::string& part : CommonUtil::SplitNonEmpty(TodayDailyIdStr.GetValue(), ',')) {
        const auto id = preftext::ParseInt32(part);
        if (!id) {
            Dbg::LogError("today's daily quest ids hold \"" + part + "\", which is no id; skipped");
            continue;
        }
        todayDailyIds.push_back(*id);
    }
}

void QuestData::LoadQuests() {
    // Must be filled before the queues are built, since ClaimKey looks up the quest type in it.
    // The clears below keep a second call from appending the same rows again.
    quests = LoadQuestInfos();
    mainByTrigger.Clear();
    dailyByTrigger.Clear();
    todayDailyIds.clear();

    std::vector<QuestInfo> dailyPool;
    std::vector<QuestInfo> mainRows;
    std::optional<QuestInfo> allDailies;
    for (const auto& [id, row] : quests) {
        if (row.questType == kDailyQuestType) {
            // Kept out of the pool so that it neither takes one of the four draws nor appears
            // twice.
            if (row.triggerType == kCompleteAllDaily) {
                allDailies = row;  // the last one wins
            } else {
                dailyPool.push_back(row);
            }
        } else if (row.questType == kMainQuestType) {
            mainRows.push_back(row);
        }
    }

    // Later starts on the same run day reuse the stored ids, so the set stays the same; the pool
    // built above is then unused.
    if (InitTodayDaily.GetValue()) {
        RestoreTodayDaily();
    } else {
        DrawTodayDaily(std::move(dailyPool), allDailies ? &*allDailies : nullptr);
    }

    for (std::int32_t id : todayDailyIds) {
        const QuestInfo* row = quests.Find(id);
        if (!row) {
            // A set drawn from an older table; the quest is gone.
            Dbg::LogError("today's daily quest " + std::to_string(id) + " is not in QuestInfo; skipped");
            continue;
        }
        ListOf(dailyByTrigger, row->triggerType).push_back(*row);
    }
    for (const QuestInfo& row : mainRows) ListOf(mainByTrigger, row.triggerType).push_back(row);

    BuildQuestQueues(dailyByTrigger, dailyQueues);
    BuildQuestQueues(mainByTrigger, mainQueues);
}

}  // namespace bloomhold
