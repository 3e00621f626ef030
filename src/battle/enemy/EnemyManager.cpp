// The enemy manager's fight-state listening, hits, queries, pools and timers. The wave
// decisions and spawning are in EnemyWaves.cpp.
#include "battle/enemy/EnemyManager.h"

#include <algorithm>
#include <limits>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/controller/GameController.h"
#include "battle/enemy/Enemy.h"
#include "battle/util/ProfileScope.h"
#include "engine/core/GameObject.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

using BN = BigNumberUtil;

}  // namespace

// ---------------------------------------------------------------------------------------
// Lifecycle

void EnemyManager::OnEnable() { FightStateHub::Instance().AddListener(*this); }

void EnemyManager::OnDisable() {
    // Existing() may give null, in which case there is no hub left to leave.
    if (FightStateHub* hub = FightStateHub::Existing()) hub->RemoveListener(*this);
}

void EnemyManager::Start() { StartKidnapTimer(true); }

// Sorting by falling y hands out rising indexes: heights 3, 1 and 2 get 0, 2 and 1, so the lowest
// zombie is drawn last. A single zombie needs no sorting and keeps the order it has.
void EnemyManager::Update() {
    if (aliveEnemies_.size() < 2) return;
    // Lower zombies are drawn over higher ones; equal heights keep the order of their ids.
    // Each height is read once; the list is kept from frame to frame.
    std::vector<DrawOrderEntry>& order = drawOrder_;
    order.clear();
    for (const auto& [id, ref] : aliveEnemies_)
        if (Enemy* enemy = ref.Get()) order.push_back({enemy->transform().Position().y, id, enemy});
    std::sort(order.begin(), order.end(), [](const DrawOrderEntry& a, const DrawOrderEntry& b) {
        // Compared exactly, without a tolerance: treating near heights as equal would break the
        // strict ordering std::sort requires.
        if (a.y != b.y) return a.y > b.y;
        return a.id < b.id;
    });
    for (std::size_t i = 0; i < order.size(); ++i) order[i].enemy->ReOrder(static_cast<int>(i));
}

// ---------------------------------------------------------------------------------------
// Fight states

void EnemyManager::FightBegin() {
    curMissionInfo_ = ConfigTables::Get().missionInfos.At(PlayerProgress::Instance().CurMission.GetValue());
    // Both totals must be filled before the first hit, because SubDamage counts a hit as a miss
    // while curBlood_ is below 1.
    totalBlood_ = curBlood_ = GetMissionBlood(*curMissionInfo_);
    SpawnMissionEnemies();
    // Asked before the damage-over-time routine starts: its first tick hits at once and may end
    // a weak wave on the spot, which is no empty wave.
    const bool spawnedNone = aliveEnemies_.empty();
    CheckDailyWindow();
    // A routine left from an earlier fight is stopped first, or two would tick side by side and
    // double the damage.
    damageOverTime_.Stop();
    damageOverTime_ = StartRoutine(DamageOverTimeRoutine());
    if (spawnedNone) {
        Dbg::LogErrorFormat("mission {0} spawned no zombie, the fight succeeds", curMissionInfo_->mission);
        Invoke("SucceedEmptyWave", [this] { SucceedEmptyWave(); }, 0.0);
    }
}

// Runs from an invoke and not directly in FightBegin, so it checks again that the fight is still
// on and that no zombie is alive or dying.
void EnemyManager::SucceedEmptyWave() {
    if (GetGameStateValue() != GameState::Fighting || !aliveEnemies_.empty() || !dyingEnemies_.empty()) return;
    GameController::Instance()->FightSucceed();
}

// The attack plays once, and its completion stops the zombie's movement. Dying zombies are left
// out and finish their death animation.
void EnemyManager::FightFailed() {
    for (const auto& [id, ref] : aliveEnemies_)
        if (Enemy* enemy = ref.Get()) enemy->PlayAttackAni();
}

// Two configured missions have hit points of their own while ReloadMissionCount is below 1; from 1
// on they use their table value like the rest.
std::string EnemyManager::GetMissionBlood(const MissionInfo& mission) {
    const GameConfig& config = ConfigTables::Get().gameConfig;
    if (PlayerProgress::Instance().ReloadMissionCount.GetValue() < 1) {
        if (mission.mission == config.BeforeRebornMission1) return config.BeforeRebornBlood1;
        if (mission.mission == config.BeforeRebornMission2) return config.BeforeRebornBlood2;
    }
    return mission.blood;
}

// Every condition must hold when the fight begins, and the mission must match exactly. A
// DailyCount of 6 still opens the window, 7 does not.
void EnemyManager::CheckDailyWindow() const {
    PlayerProgress& progress = PlayerProgress::Instance();
    if (progress.CurMission.GetValue() != 65) return;
    if (!GuideProgress::Instance().GuidedReborn.GetValue()) return;
    if (progress.DailyCount.GetValue() > 6 || progress.IsDailyClaimedToday()) return;
    UIManager::Instance()->ShowWindow(WindowName::DailyWindow);
}

// ---------------------------------------------------------------------------------------
// Hits

void EnemyManager::Hit(const std::string& damage, std::int32_t enemyId, DamageType damageType) {
    SubDamage(damage, enemyId, damageType);
}

void EnemyManager::Hit(const std::string& damage, DamageType damageType) {
    // With no zombie alive the front id is -1, which SubDamage treats as a shot at nothing.
    SubDamage(damage, GetFrontEnemyId(), damageType);
}

// Spreads a share of the wave's starting total, not of what is left, evenly over the living
// zombies. With a total of 1000, a ratio of 0.1 and four zombies, the amount is 100 and each takes
// 25. What a weak zombie cannot absorb is not passed on to the others.
void EnemyManager::Hit(float ratio, DamageType damageType) {
    ProfileScope sample("EnemyManager:Hit");
    if (!BN::GreaterThan(totalBlood_, "0")) return;
    std::string amount = BN::Multiply(totalBlood_, ratio);
    // A share that comes out as 0 is raised to 1 here, and again after the division, so the hit
    // still hurts every living zombie.
    if (amount == "0") amount = "1";
    if (aliveEnemies_.empty()) {
        SubDamage(amount, -1, damageType);
        return;
    }
    std::vector<std::int32_t> ids;  // copied first: hits remove dead zombies
    for (const auto& [id, ref] : aliveEnemies_) ids.push_back(id);
    std::string each = BN::Divide(amount, std::to_string(ids.size()), "1");
    if (each == "0") each = "1";
    for (std::int32_t id : ids) SubDamage(each, id, damageType);
}

// All hits end up here. A negative id, a fight that is not running, a used-up total or an id that
// is no longer alive all leave enemy null, and the shot then counts as a miss.
void EnemyManager::SubDamage(const std::string& damage, std::int32_t enemyId, DamageType damageType) {
    ProfileScope sample("EnemyManager:SubDamage");
    Enemy* enemy = nullptr;
    if (enemyId >= 0 && GetGameStateValue() == GameState::Fighting && !BN::LessThan(curBlood_, "1")) enemy = GetEnemy(enemyId);
    if (enemy == nullptr) {
        if (IDropMaker* drops = refs_.drops.Get()) drops->RandomCreateOneBulllet();  // a shot at nothing is not lost
        return;
    }
    const std::string loss = enemy->SubDamage(damage, damageType);
    // Subtracts the real loss, not the damage: 50 damage on a zombie with 30 left takes 30 off the
    // wave. The event follows after the update, so listeners get the new total.
    curBlood_ = BN::Subtract(curBlood_, loss);
    OnEnemyHited.Raise(curBlood_, totalBlood_);
}

// Ticks once per second and ends by itself at the first tick outside the fighting state. The bonus
// is read anew each time, so a change counts from the next tick. An attack of 200, a multiplier of
// 1.5 and a bonus of 0.1 give 200 * 1.5 * 0.1 = 30 damage to the front zombie.
engine::Routine EnemyManager::DamageOverTimeRoutine() {
    while (true) {
        if (GetGameStateValue() != GameState::Fighting) co_return;
        const float plus = GameSession::Instance().damageOverTimePlus;
        if (plus > 0.0f) {
            const std::string attack = PlayerProgress::Instance().GetCurrentAttack();
            const std::string d = BN::Multiply(BN::Multiply(attack, GameSession::Instance().GetPlayerDamageMultiplier()), plus);
            SubDamage(d, GetFrontEnemyId(), DamageType::Normal);
        }
        co_await engine::WaitSeconds(1.0);
    }
}

// ---------------------------------------------------------------------------------------
// Queries

Enemy* EnemyManager::GetEnemy(std::int32_t enemyId) const {
    // Searches the living zombies alone, so a zombie in its death animation is not found.
    auto it = aliveEnemies_.find(enemyId);
    return it == aliveEnemies_.end() ? nullptr : it->second.Get();
}

// The front zombie is the one with the smallest x; of several at the same x the first one met
// stays. The result is -1 when nobody is alive.
std::int32_t EnemyManager::GetFrontEnemyId() const {
    std::int32_t front = -1;
    float frontX = std::numeric_limits<float>::infinity();
    for (const auto& [id, ref] : aliveEnemies_) {
        const Enemy* enemy = ref.Get();
        if (enemy == nullptr) continue;
        const float x = enemy->transform().Position().x;
        if (front == -1 || x < frontX) {
            front = id;
            frontX = x;
        }
    }
    return front;
}

// Picks the zombie with the smallest sum of distances to all others, so the result is a real
// zombie and not an average point. At 0, 1 and 5 on one line the sums are 6, 5 and 9, and the one
// at 1 wins. Each pair is measured, so the cost grows with the square of the count.
std::int32_t EnemyManager::GetCenterEnemyId() const {
    std::vector<std::pair<std::int32_t, engine::Vec2>> alive;
    for (const auto& [id, ref] : aliveEnemies_)
        if (const Enemy* enemy = ref.Get()) alive.emplace_back(id, enemy->transform().Position().xy());
    if (alive.empty()) return -1;
    if (alive.size() == 1) return alive.front().first;
    std::int32_t centre = -1;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& [id, p] : alive) {
        float sum = 0.0f;
        for (const auto& [otherId, q] : alive)
            if (otherId != id) sum += engine::Distance(p, q);
        if (centre == -1 || sum < best) {
            centre = id;
            best = sum;
        }
    }
    return centre;
}

// Positions are read once into a list and sorted there, which leaves the alive list itself
// untouched. The ids come out from the smallest x to the largest.
std::vector<std::int32_t> EnemyManager::GetAllEnemyId() const {
    std::vector<EnemyPosEntry> entries;
    for (const auto& [id, ref] : aliveEnemies_)
        if (const Enemy* enemy = ref.Get()) entries.push_back({id, enemy->transform().Position()});
    // By x, equal x by id: a strict ordering (zombies close in x have no order the game relies on).
    std::sort(entries.begin(), entries.end(), [](const EnemyPosEntry& a, const EnemyPosEntry& b) {
        if (a.position.x != b.position.x) return a.position.x < b.position.x;
        return a.enemyId < b.enemyId;
    });
    std::vector<std::int32_t> ids;
    ids.reserve(entries.size());
    for (const EnemyPosEntry& e : entries) ids.push_back(e.enemyId);
    return ids;
}

// Ids of 0 and below, and zombies no longer alive, give defaultEnemyPos, so callers get a usable
// point without checking first. GetEnemyPos and GetHitFootPos follow the same rule.
engine::Vec3 EnemyManager::GetHitPos(std::int32_t enemyId) const {
    const Enemy* enemy = enemyId > 0 ? GetEnemy(enemyId) : nullptr;
    return enemy != nullptr ? enemy->HitPos() : defaultEnemyPos;
}

engine::Vec3 EnemyManager::GetEnemyPos(std::int32_t enemyId) const {
    const Enemy* enemy = enemyId > 0 ? GetEnemy(enemyId) : nullptr;
    return enemy != nullptr ? enemy->transform().Position() : defaultEnemyPos;
}

engine::Vec3 EnemyManager::GetHitFootPos(std::int32_t enemyId) const {
    const Enemy* enemy = enemyId > 0 ? GetEnemy(enemyId) : nullptr;
    return enemy != nullptr ? enemy->HitFootPos() : defaultEnemyPos;
}

// Positions follow the order of GetAllEnemyId. HitPos chooses an anchor at random, so two calls
// can return different points for the same zombie.
std::vector<engine::Vec3> EnemyManager::GetAllEnemyPos() const {
    std::vector<engine::Vec3> positions;
    for (std::int32_t id : GetAllEnemyId()) positions.push_back(GetHitPos(id));
    return positions;
}

// Living zombies alone are not enough: the spawn phase must be over and the wave must have hit
// points left.
bool EnemyManager::HasEnemy() const { return IsSpawnEnded && !aliveEnemies_.empty() && BN::GreaterThan(curBlood_, "0"); }

std::size_t EnemyManager::PooledCount(std::int32_t typeId) const {
    // Uses find because operator[] would add an empty pool for each type that is merely asked
    // about.
    auto it = enemyPool_.find(typeId);
    return it == enemyPool_.end() ? 0 : it->second.size();
}

// ---------------------------------------------------------------------------------------
// Control and pools

void EnemyManager::ClearEnemy() {
    // Living zombies join the dying ones, and the whole list is then swapped into a local before
    // anything is released. They go back to the pool directly and not through OnEnemyEnd, so
    // clearing the field does not count as winning the fight.
    for (auto& [id, ref] : aliveEnemies_) dyingEnemies_[id] = ref;
    aliveEnemies_.clear();
    std::map<std::int32_t, engine::Ref<Enemy>> dying;
    dying.swap(dyingEnemies_);
    for (auto& [id, ref] : dying)
        if (Enemy* enemy = ref.Get()) ReturnToPool(*enemy);
    TrimEnemyPool();
}

// Pools are keyed by the table id from Id(), not by the id of the single zombie, so a pooled
// zombie can serve again for its own type.
void EnemyManager::ReturnToPool(Enemy& enemy) {
    enemyPool_[enemy.Id()].emplace_back(&enemy);
    enemy.Release();
}

// Keeps the types used by the current mission and the nine after it, so 20 to 29 at mission 20,
// and destroys the rest. The first mission number without a row ends the look-ahead.
void EnemyManager::TrimEnemyPool() {
    const ConfigTables& tables = ConfigTables::Get();
    std::vector<std::int32_t> needed;
    const std::int32_t mission = PlayerProgress::Instance().CurMission.GetValue();
    for (std::int32_t m = mission; m < mission + 10; ++m) {
        const MissionInfo* row = tables.missionInfos.Find(m);
        if (row == nullptr) break;
        needed.insert(needed.end(), row->enemyIds.begin(), row->enemyIds.end());
    }
    for (auto it = enemyPool_.begin(); it != enemyPool_.end();) {
        if (std::find(needed.begin(), needed.end(), it->first) != needed.end()) {
            ++it;
            continue;
        }
        for (const engine::Ref<Enemy>& pooled : it->second)
            if (Enemy* enemy = pooled.Get()) engine::Destroy(&enemy->gameObject());
        // Continues from the iterator erase returns, since the erased one is no longer valid.
        it = enemyPool_.erase(it);
    }
}

void EnemyManager::FightAgain() { StopMoveAndIdle(); }

// Stops the living zombies in place until ResumeMove; the dying ones play on.
void EnemyManager::StopMoveAndIdle() {
    for (const auto& [id, ref] : aliveEnemies_)
        if (Enemy* enemy = ref.Get()) enemy->StopMove();
}

void EnemyManager::ResumeMove() {
    for (const auto& [id, ref] : aliveEnemies_)
        if (Enemy* enemy = ref.Get()) enemy->ResumeMove();
}

// Parks the zombie among the dying until its death animation ends. From here on hits and queries
// skip it, yet it still keeps the wave from ending.
void EnemyManager::OnEnemyDead(std::int32_t enemyId) {
    auto it = aliveEnemies_.find(enemyId);
    if (it == aliveEnemies_.end()) return;
    dyingEnemies_[enemyId] = it->second;
    aliveEnemies_.erase(it);
}

void EnemyManager::OnEnemyEnd(std::int32_t enemyId) {
    auto it = dyingEnemies_.find(enemyId);
    // A report for a zombie that is not dying (already returned) changes nothing.
    if (it == dyingEnemies_.end()) return;
    // Copied out before the erase, which destroys the map's own entry.
    engine::Ref<Enemy> ref = it->second;
    dyingEnemies_.erase(it);
    if (Enemy* enemy = ref.Get()) ReturnToPool(*enemy);
    // The fight is won when the last death animation has been reported, not at the last hit, so
    // both lists must be empty.
    if (aliveEnemies_.empty() && dyingEnemies_.empty()) GameController::Instance()->FightSucceed();
}

void EnemyManager::posOffsetScale(float s) {
    // Widens x by the factor and shrinks y by it, leaving z alone: with s = 2 the point (4, 6)
    // becomes (8, 3). The factor must not be 0, and repeated calls add up because the stored
    // values are overwritten.
    defaultEnemyPos = {defaultEnemyPos.x * s, defaultEnemyPos.y / s, defaultEnemyPos.z};
    bossSpawnPos = {bossSpawnPos.x * s, bossSpawnPos.y / s, bossSpawnPos.z};
    spawnBox.maxX *= s;
    spawnBox.maxY *= s;
    spawnBox.minSqrDistance = 0.5f;
}

// ---------------------------------------------------------------------------------------
// Kidnap timer

void EnemyManager::StartKidnapTimer(bool first) {
    const GameConfigForKidnap& kidnap = ConfigTables::Get().kidnapConfig;
    // Before the configured mission no timer starts at all, so a later call is needed once that
    // mission is reached.
    if (PlayerProgress::Instance().CurMission.GetValue() < kidnap.kidnapEnemyFirstShowMission) return;
    nextKidnapSeconds_ = first ? kidnap.firstSpawnKidnapTime : kidnap.secondSpawnKidnapTime;
    kidnapTimer_.Stop();  // one count, or the seconds would be counted twice
    kidnapTimer_ = StartRoutine(KidnapTimerRoutine());
}

// Counts in real seconds, so game time does not affect it. The counter runs on after a hit, so the
// next threshold is added to the last one: with 60 and then 100 seconds configured, the flag is
// set at 60 and at 160. The routine just sets the flag and spawns nothing itself.
engine::Routine EnemyManager::KidnapTimerRoutine() {
    while (true) {
        co_await engine::WaitRealSeconds(1.0);
        ++kidnapSeconds_;
        if (kidnapSeconds_ >= nextKidnapSeconds_) {
            nextKidnapSeconds_ += ConfigTables::Get().kidnapConfig.secondSpawnKidnapTime;
            Dbg::Log("kidnap ok!!!!!!!");
            bCanSpawnKidnap_ = true;
        }
    }
}

}  // namespace bloomhold
