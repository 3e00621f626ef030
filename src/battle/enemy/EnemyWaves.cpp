// The enemy manager's wave decisions and spawning: which wave a mission gets (plain, boss,
// kidnap, hormone), how a normal wave shares its hit points and coins, the boss's gift box,
// and taking zombies from their pools.
#include <cmath>
#include <stdexcept>

#include "battle/controller/GameController.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hooks/PlatformCalls.h"
#include "battle/pets/Pet.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "foundation/util/DateRandomUtil.h"

namespace bloomhold {

namespace {

using BN = BigNumberUtil;

PlayerProgress& Progress() { return PlayerProgress::Instance(); }

}  // namespace

// Picks one wave by the first rule that matches: guided rebirth not done, boss, first kidnap,
// kidnap due, hormone, then plain. The order matters, since a boss mission is never replaced by a
// special wave and a due kidnap goes before a hormone zombie. curMissionInfo_ must be filled
// before the call, because the spawn methods read it unchecked.
void EnemyManager::SpawnMissionEnemies() {
    ClearEnemy();
    // Ids stay small without reusing the latest ones at once: 61 becomes 11, while the zombies
    // just released had ids up to 60.
    if (nextEnemyId_ > 60) nextEnemyId_ -= 50;  // every earlier zombie was just released
    // Until the guided rebirth is done even a boss comes without a gift box.
    if (!GuideProgress::Instance().GuidedReborn.GetValue()) {
        SpawnWave(std::nullopt);
        return;
    }
    if (GameController::IsBossMission()) {
        SpawnWave(RollDropBoxReward());
        return;
    }
    const ConfigTables& tables = ConfigTables::Get();
    const std::int32_t mission = Progress().CurMission.GetValue();
    const GameConfigForHormone& hormone = tables.hormoneConfig;
    // The first mission of each interval draws where the hormone zombie will appear. With an
    // interval of 50, mission 101 draws r from 0 to 49 and so a mission from 101 to 150; a draw of
    // 110 becomes 109. As r can be 0, the mission drawn may be the current one, which the check
    // further down then finds.
    if (hormone.hormoneMissionInterval > 0 && mission % hormone.hormoneMissionInterval == 1) {
        const std::int32_t r = DateRandomUtil::RandomRange(0, hormone.hormoneMissionInterval - 1);
        std::int32_t m = mission + r;
        if (m % 10 == 0) --m;  // never on a boss mission
        Progress().SpawnHormoneEnemyMission.SetValue(m);
    }
    // This kidnap does not wait for the timer, and the saved flag keeps it from happening twice.
    if (mission == 95 && !Progress().SeeFirstKidnapEnemy.GetValue()) {
        Progress().SeeFirstKidnapEnemy.SetValue(true);
        SpawnKidnapEnemy();
        StartKidnapTimer(false);
        return;
    }
    if (bCanSpawnKidnap_) {
        SpawnKidnapEnemy();
        return;
    }
    if (mission == Progress().SpawnHormoneEnemyMission.GetValue() && HormoneCooldownOver(hormone.hormoneCDTime)) {
        SpawnHormoneEnemy();
        return;
    }
    SpawnWave(std::nullopt);
}

bool EnemyManager::HormoneCooldownOver(std::int32_t cooldownSeconds) const {
    const std::string stored = Progress().HormoneMissionLastTime.GetValue();
    // This early date stays in place when parsing fails, so the cooldown then counts as over.
    engine::DateTime last = engine::DateTime::MinValue();
    try {
        last = DateRandomUtil::ParseDate(stored);
    } catch (const std::invalid_argument& e) {
        // Read as "never" rather than leave the mission without a wave.
        Dbg::LogErrorFormat("HormoneMissionLastTime '{0}' is no date ({1}); counted as never", stored, std::string(e.what()));
    }
    // The comparison is strict: at exactly cooldownSeconds the wait is not over yet.
    return engine::WallClock::NowLocal().TotalSecondsSince(last) > static_cast<double>(cooldownSeconds);
}

void EnemyManager::SpawnWave(std::optional<RewardData> reward) {
    const MissionInfo& row = *curMissionInfo_;
    if (row.enemyIds.empty()) {
        Dbg::LogErrorFormat("mission {0} lists no zombie", row.mission);
        return;
    }
    // The boss is a single zombie of the first listed type and takes the whole pool and all coins;
    // enemyCounts is not read.
    if (GameController::IsBossMission()) {
        IsSpawnEnded = false;
        SpawnEnemy(row.enemyIds.front(), GetMissionBlood(row), true, bossSpawnPos, row.rewardCoin, reward, false);
        return;
    }
    IsSpawnEnded = true;
    if (row.enemyIds.size() != row.enemyCounts.size()) Dbg::LogError("missionInfo error,enemyIds must equal enemyCounts");
    std::vector<std::int32_t> types;
    for (std::size_t i = 0; i < row.enemyIds.size(); ++i) {
        // A type without a count adds no zombies, so a short enemyCounts is logged but never read
        // past its end. Ids 3 and 5 with counts 2 and 1 give the types 3, 3, 5.
        const std::int32_t count = i < row.enemyCounts.size() ? row.enemyCounts[i] : 0;
        for (std::int32_t c = 0; c < count; ++c) types.push_back(row.enemyIds[i]);
    }
    std::vector<std::string> weights;
    // Weights, shares and points all follow the order of types, so index j means the same zombie
    // in each list.
    for (std::int32_t type : types) weights.push_back(ConfigTables::Get().enemyInfos.At(type).bloodWeight);
    const WaveShares shares = SplitWave(row.blood, row.rewardCoin, weights);
    const std::vector<engine::Vec2> points = DrawSpawnPoints(spawnBox, static_cast<int>(types.size()));
    // Sums just the zombies that really spawned, as SpawnEnemy returns null for a share of "0" or
    // a missing template. With a pool of 10, a sum of 12 raises the pool to 12, while a sum of 9
    // leaves it at 10.
    std::string spawnedBlood = "0";
    for (std::size_t j = 0; j < types.size(); ++j) {
        if (SpawnEnemy(types[j], shares.hitPoints[j], false, engine::Vec3(points[j]), shares.coins[j], std::nullopt, false))
            spawnedBlood = BN::Add(spawnedBlood, shares.hitPoints[j]);
    }
    // The floors of the split (and the special pools before the first rebirth) can give the
    // zombies more hit points than the pool; the pool then takes their total, or the last
    // zombies could never be hit and the mission would never end.
    if (BN::GreaterThan(spawnedBlood, curBlood_)) totalBlood_ = curBlood_ = spawnedBlood;
}

void EnemyManager::SpawnKidnapEnemy() {
    const GameConfigForKidnap& kidnap = ConfigTables::Get().kidnapConfig;
    const MissionInfo& row = *curMissionInfo_;
    // Cleared before the spawn, so the due kidnap is used up even if no zombie appears.
    bCanSpawnKidnap_ = false;
    IsSpawnEnded = true;
    const std::string hp = BN::Multiply(row.blood, std::to_string(kidnap.bloodRateForKidnap));
    // Starts at the box's left edge, hence the walk to the right.
    Enemy* enemy = SpawnEnemy(kidnap.kidnapEnemyID, hp, false, {spawnBox.minX, kKidnapSpawnY, 0.0f}, row.rewardCoin,
                              std::nullopt, true);
    // Without a zombie the pool keeps its earlier value.
    if (enemy == nullptr) return;
    totalBlood_ = curBlood_ = hp;
    // Registered after the spawn because SpawnEnemy is what picks kidnapPetId_.
    enemy->RegisterDropBoxInfo(RewardData("pet", std::to_string(kidnapPetId_)));
    platform_calls::LogEvent("bloomhold_qv_event_pettry_show");
}

void EnemyManager::SpawnHormoneEnemy() {
    const GameConfigForHormone& hormone = ConfigTables::Get().hormoneConfig;
    const MissionInfo& row = *curMissionInfo_;
    IsSpawnEnded = true;
    const std::string hp = BN::Multiply(row.blood, std::to_string(hormone.bloodRateForHormone));
    Enemy* enemy = SpawnEnemy(hormone.hormoneEnemyID, hp, false, {kHormoneSpawnX, kHormoneSpawnY, 0.0f}, row.rewardCoin,
                              RewardData("hormone", "1"), false);
    if (enemy == nullptr) return;
    totalBlood_ = curBlood_ = hp;
    platform_calls::LogEvent("bloomhold_qv_event_redpotion_show");
}

// Draws one row with a chance in proportion to its weight. With weights 50, 30 and 20, a roll of
// 60 passes the first sum, 50, and stops at the second, 80.
std::optional<RewardData> EnemyManager::RollDropBoxReward() {
    const ConfigTables& tables = ConfigTables::Get();
    const bool diamondsLeft = Progress().CanSpawnDiamondEnemyCount.GetValue() > 0;
    std::vector<const DropBoxInfo*> candidates;
    float total = 0.0f;
    for (const auto& [id, row] : tables.dropBoxInfos) {
        // Skipped rows stay out of total as well, so the other rows share the full range of the
        // roll.
        if (row.rewardType == "diamond" && !diamondsLeft) continue;
        candidates.push_back(&row);
        total += row.weight;
    }
    const float r = engine::Random::Global().Range(0.0f, total);
    float sum = 0.0f;
    for (const DropBoxInfo* row : candidates) {
        sum += row->weight;
        if (r > sum) continue;
        std::string amount;
        if (row->rewardType == "coin") {
            amount = BN::Multiply(Progress().GetUpgradeCost(), row->rewardCount);
        } else if (row->rewardType == "star") {
            amount = std::to_string(static_cast<std::int64_t>(std::floor(row->rewardCount)));
        } else if (row->rewardType == "diamond") {
            // The count is spent at the roll, before the boss is spawned, so calling this method
            // has a lasting effect.
            Progress().CanSpawnDiamondEnemyCount.SetValue(Progress().CanSpawnDiamondEnemyCount.GetValue() - 1);
            amount = BN::Multiply(tables.GetLastRebornDiamondReward(), row->rewardCount);
        }
        return RewardData(row->rewardType, amount);
    }
    return std::nullopt;
}

Enemy* EnemyManager::SpawnEnemy(std::int32_t typeId, const std::string& hp, bool isBoss, engine::Vec3 point,
                                const std::string& coins, const std::optional<RewardData>& reward, bool walksRight) {
    // A zombie without hit points is not made, and no id is used up for it.
    if (hp == "0") return nullptr;
    const ConfigTables& tables = ConfigTables::Get();
    const EnemyInfo& info = tables.enemyInfos.At(typeId);
    // A type is recorded on its first spawn in a mission above 0; it also counts as newly unlocked
    // only if the chart lists it.
    if (Progress().CurMission.GetValue() > 0 && !Progress().UnlockEnemyIds.Contains(typeId)) {
        Progress().UnlockEnemyIds.Add(typeId);
        if (std::find(tables.chartEnemyIds.begin(), tables.chartEnemyIds.end(), typeId) != tables.chartEnemyIds.end())
            Progress().NewUnlockEnemyIds.Add(typeId);
    }
    Enemy* enemy = TakeEnemyFromPool(info);
    if (enemy == nullptr) return nullptr;
    // EnemyMove::SetDirection reads this when a walk starts. It is set on every spawn because a
    // pooled zombie may still hold the value of its last use.
    enemy->IsReverse = walksRight;
    enemy->SetManager(*this);
    if (typeId == tables.kidnapConfig.kidnapEnemyID) {
        // The pet is picked even when no pets seam is installed, since the kidnap reward needs its
        // id; only loading and attaching it depend on the seam.
        kidnapPetId_ = PetCollection::Instance().PickTrialPet();
        if (Pet* pet = refs_.pets ? refs_.pets->LoadPet(kidnapPetId_) : nullptr)
            if (engine::GameObject* anchor = enemy->PosPet()) CommonUtil::SetParentAndReset(pet->gameObject(), anchor, true);
    }
    enemy->Init(nextEnemyId_, hp, isBoss, point, info, coins);
    if (reward) enemy->RegisterDropBoxInfo(*reward);
    // The map key must be the id given to Init, so the counter moves on only after both have used
    // it.
    aliveEnemies_[nextEnemyId_] = enemy;
    ++nextEnemyId_;
    return enemy;
}

Enemy* EnemyManager::TakeEnemyFromPool(const EnemyInfo& info) {
    auto pool = enemyPool_.find(info.id);
    // A pooled reference can have lost its object; such entries are dropped until a live zombie
    // turns up or the pool runs out, and only then is a new copy spawned.
    while (pool != enemyPool_.end() && !pool->second.empty()) {
        engine::Ref<Enemy> pooled = pool->second.back();
        pool->second.pop_back();
        if (Enemy* enemy = pooled.Get()) return enemy;
    }
    engine::GameObject* copy = ResourceLoader::SpawnObject(info.prefabName, true, &gameObject());
    Enemy* enemy = copy != nullptr ? copy->GetComponent<Enemy>() : nullptr;
    if (enemy == nullptr) Dbg::LogErrorFormat("zombie template {0} has no Enemy", info.prefabName);
    return enemy;
}

}  // namespace bloomhold
