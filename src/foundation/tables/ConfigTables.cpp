/*
 * Builds the game's lookup tables from a loader and keeps one process-wide set of them. Load fills
 * a local object table by table, so an exception on the way discards everything read so far. Get
 * hands out the shared set and calls Load when there is none, while Install swaps that set and
 * clears a remembered failure. The reward getters read the object they are called on; their
 * argument-free forms first take the mission from the stored preferences.
 */
#include "foundation/tables/ConfigTables.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/prefs/Prefs.h"
#include "foundation/core/ProcessState.h"
#include "foundation/tables/TableIndex.h"

namespace bloomhold {
namespace {

// At most one of the two is set: Get stores a failure while there are no tables, and Install
// clears it before it sets new ones.
struct ProcessTables {
    std::shared_ptr<const ConfigTables> tables;
    std::optional<TableError> failure;
};

ProcessTables& Process() {
    static ProcessTables process;
    return process;
}

// A fresh process has no tables yet: the next Get() loads the shipped ones.
const ProcessReset kForgetTables{[] { ConfigTables::Install(nullptr); }};

}  // namespace

ConfigTables ConfigTables::Load(const JsonTableLoader& loader) {
    ConfigTables t;
    t.gameConfig = FirstRow(loader.Load<GameConfig>());
    t.endlessConfig = FirstRow(loader.Load<GameConfigForEndless>());
    t.hormoneConfig = FirstRow(loader.Load<GameConfigForHormone>());
    t.kidnapConfig = FirstRow(loader.Load<GameConfigForKidnap>());

    t.bulletInfos = IndexRows(loader.Load<BulletInfo>(), "id", [](const BulletInfo& r) { return r.id; });
    t.enemyInfos = IndexRows(loader.Load<EnemyInfo>(), "id", [](const EnemyInfo& r) { return r.id; });
    t.missionInfos = IndexRows(loader.Load<MissionInfo>(), "mission", [](const MissionInfo& r) { return r.mission; });
    t.playerAttackInfos =
        IndexRows(loader.Load<PlayerAttackInfo>(), "level", [](const PlayerAttackInfo& r) { return r.level; });
    t.petInfos = IndexRows(loader.Load<PetInfo>(), "id", [](const PetInfo& r) { return r.id; });
    t.petUpgradeInfos =
        IndexRows(loader.Load<PetUpgradeInfo>(), "level", [](const PetUpgradeInfo& r) { return r.level; });
    t.petGroupInfos = IndexRows(loader.Load<PetGroupInfo>(), "id", [](const PetGroupInfo& r) { return r.id; });
    t.petLockPosInfos = IndexRows(loader.Load<PetLockPosInfo>(), "id", [](const PetLockPosInfo& r) { return r.id; });

    // Both dictionaries of the hero forms are filled row by row, so a duplicate in either
    // stops at that row.
    const std::vector<PlayerInfo> players = loader.Load<PlayerInfo>();
    for (std::size_t i = 0; i < players.size(); ++i) {
        AddRow(t.playerInfos, players[i].id, players[i], PlayerInfo::kTableName, i, "id");
        AddRow(t.playerIdByUnlockLevel, players[i].unlockLevel, players[i].id, PlayerInfo::kTableName, i,
               "unlockLevel");
    }

    t.dropBoxInfos = IndexRows(loader.Load<DropBoxInfo>(), "id", [](const DropBoxInfo& r) { return r.id; });
    t.dailyInfos = IndexRows(loader.Load<DailyInfo>(), "id", [](const DailyInfo& r) { return r.id; });

    const std::vector<ChartEnemyInfo> chart = loader.Load<ChartEnemyInfo>();
    for (std::size_t i = 0; i < chart.size(); ++i) {
        t.chartEnemyIds.push_back(chart[i].id);
        AddRow(t.chartEnemyInfos, chart[i].id, chart[i], ChartEnemyInfo::kTableName, i, "id");
    }

    // Backgrounds are walked from the highest unlockMission down, so they are inserted in
    // that order; errors still name the row's place in the file.
    const std::vector<BGInfo> backgrounds = loader.Load<BGInfo>();
    // Sorting positions instead of rows keeps i equal to the place in the file: unlock missions 1,
    // 50, 20 give the order 1, 2, 0. The stable sort leaves equal missions in file order, so a
    // duplicate is reported at the later row.
    std::vector<std::size_t> order(backgrounds.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return backgrounds[a].unlockMission > backgrounds[b].unlockMission;
    });
    for (std::size_t i : order)
        AddRow(t.bgInfos, backgrounds[i].unlockMission, backgrounds[i], BGInfo::kTableName, i, "unlockMission");

    for (const auto& [mission, row] : t.missionInfos) t.lastMission_ = std::max(t.lastMission_, mission);
    return t;
}

const ConfigTables& ConfigTables::Get() {
    ProcessTables& process = Process();
    if (process.tables) return *process.tables;
    if (process.failure) throw *process.failure;
    try {
        // The pointer is assigned after Load has returned, so a throw leaves it null and the next
        // call reaches the failure check.
        process.tables = std::make_shared<const ConfigTables>(Load());
    } catch (const TableError& e) {
        process.failure = e;
        throw;
    }
    return *process.tables;
}

// References obtained from Get point into the previous set, so they stay valid just as long as
// someone keeps the returned pointer or another owner alive.
std::shared_ptr<const ConfigTables> ConfigTables::Install(std::shared_ptr<const ConfigTables> tables) {
    ProcessTables& process = Process();
    process.failure.reset();
    return std::exchange(process.tables, std::move(tables));
}

BigNumberText ConfigTables::GetMissionCoinReward(std::int32_t curMission) const {
    // Mission 35 gives 34 / 10 * 10 = 30; missions 1 to 10 give 0, which the max lifts to 10. The
    // subtraction is done in 64 bits because the lowest 32-bit value minus 1 would overflow.
    const std::int64_t row = std::max<std::int64_t>((std::int64_t{curMission} - 1) / 10 * 10, 10);
    return missionInfos.At(static_cast<std::int32_t>(row)).rewardCoin;
}

BigNumberText ConfigTables::GetMissionCoinReward() const {
    return GetMissionCoinReward(engine::Prefs::Current().GetInt("CurMission", 1));
}

BigNumberText ConfigTables::GetLastRebornDiamondReward(std::int32_t lastRebornMission) const {
    // The mission is the key as it stands, without the rounding to tens of the coin reward.
    return missionInfos.At(lastRebornMission).rewardDiamond;
}

BigNumberText ConfigTables::GetLastRebornDiamondReward() const {
    return GetLastRebornDiamondReward(engine::Prefs::Current().GetInt("LastRebornMission", 0));
}

}  // namespace bloomhold
