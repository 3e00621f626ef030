#pragma once
// EnemyManager: owns the zombies of the running mission. When a fight begins it takes the
// mission's row, sets the mission's hit-point pool, decides the wave (normal, boss, kidnap
// zombie carrying a pet, hormone zombie carrying a red potion) and spawns it, sharing the hit
// points and coins among the zombies. Every hit of the hero, the pets and the skills goes
// through Hit: a hit that cannot land (no such zombie, state not Fighting, pool empty) drops
// one random bean back on the field instead. It answers targeting queries, keeps the zombies
// drawn in depth order, pools their objects per zombie type, runs the damage-over-time tick
// and tells the game controller when the field is empty.
//
// Guarantees at the edges: the pool is never smaller than the live zombies' total, so
// a mission always ends; a wave that spawns nothing is logged and succeeds; at most one
// damage-over-time routine and one kidnap timer run; the zombie orderings are strict.
// What it and its zombies ask of other battle parts goes through its refs, filled by the
// battle's builder; an empty seam or ref asks nothing (a carried pet is then not loaded).
// A fight-state listener while enabled; the single instance of its type.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/IDamageNumbers.h"
#include "battle/drops/IDropMaker.h"
#include "battle/enemy/DamageType.h"
#include "battle/enemy/WaveSplit.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "battle/pets/IBattlePets.h"
#include "foundation/core/Seam.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/fight/IFightStateListener.h"
#include "foundation/session/RewardData.h"
#include "foundation/tables/BattleRows.h"

namespace bloomhold {

class Enemy;
class SpawnMoneyManager;

// The battle parts the manager and its zombies call.
struct EnemyManagerRefs {
    // A refused hit's bean; a zombie's gift box or pet cage.
    Seam<IDropMaker> drops;
    // The number of every hit a zombie takes.
    Seam<IDamageNumbers> damageNumbers;
    // A dead zombie's coins fly to the counter (without it they arrive at once).
    engine::Ref<SpawnMoneyManager> coinFlights;
    // The pet a kidnap zombie carries.
    Seam<IBattlePets> pets;
};

// A zombie's instance id and position, for the ordering by x.
struct EnemyPosEntry {
    std::int32_t enemyId = 0;
    engine::Vec3 position{};
};

class EnemyManager : public SingletonComponent<EnemyManager>, public IFightStateListener {
public:
    EnemyManager() = default;
    explicit EnemyManager(EnemyManagerRefs refs) : refs_(std::move(refs)) {}

    // Raised after every landed hit with the pool's hit points left and at the start.
    engine::Event<const std::string&, const std::string&> OnEnemyHited;

    // The wave stands ready: set at spawn for normal, kidnap and hormone waves, and by the boss
    // when its rise ends. The boss countdown runs only while it is true.
    bool IsSpawnEnded = false;

    // ---- Fight-state listener.
    void FightBegin() override;
    void FightFailed() override;
    // A retry after a lost boss fight: the zombies left standing in their attack pose are
    // held like the boss stop's, so the stop's end (ResumeMove) sets every one walking again.
    void FightAgain() override;

    // ---- Hits.
    void Hit(const std::string& damage, std::int32_t enemyId, DamageType damageType);  // one zombie
    void Hit(const std::string& damage, DamageType damageType);                         // the front one
    void Hit(float ratio, DamageType damageType);  // a share of the whole pool over every zombie

    // ---- Queries.
    std::int32_t GetFrontEnemyId() const;   // smallest x, or -1
    std::int32_t GetCenterEnemyId() const;  // smallest summed distance to the others, or -1
    std::vector<std::int32_t> GetAllEnemyId() const;  // by x, then by id
    engine::Vec3 GetHitPos(std::int32_t enemyId) const;
    engine::Vec3 GetEnemyPos(std::int32_t enemyId) const;
    engine::Vec3 GetHitFootPos(std::int32_t enemyId) const;
    engine::Vec3 GetFrontEnemyPos() const { return GetHitPos(GetFrontEnemyId()); }
    engine::Vec3 GetCenterEnemyPos() const { return GetHitPos(GetCenterEnemyId()); }
    std::vector<engine::Vec3> GetAllEnemyPos() const;
    Enemy* GetEnemy(std::int32_t enemyId) const;
    bool HasEnemy() const;
    const std::string& TotalBlood() const { return totalBlood_; }
    const std::string& CurBlood() const { return curBlood_; }
    std::size_t AliveCount() const { return aliveEnemies_.size(); }
    std::size_t DyingCount() const { return dyingEnemies_.size(); }
    std::size_t PooledCount(std::int32_t typeId) const;

    // ---- Control.
    // Returns every alive and dying zombie to the pool.
    void ClearEnemy();
    void StopMoveAndIdle();
    void ResumeMove();
    void OnEnemyDead(std::int32_t enemyId);
    void OnEnemyEnd(std::int32_t enemyId);
    // Rescales the spawn geometry for another screen shape.
    void posOffsetScale(float s);

    // ---- Spawn geometry (world units; see the battle scene's layout).
    SpawnBox spawnBox;
    engine::Vec3 defaultEnemyPos{38.19f, 5.52f, 0.0f};
    engine::Vec3 bossSpawnPos{32.5f, 2.5f, 0.0f};
    static constexpr float kHormoneSpawnX = 34.14f;
    static constexpr float kHormoneSpawnY = 2.5f;
    static constexpr float kKidnapSpawnY = 4.0f;

    std::int32_t NextEnemyId() const { return nextEnemyId_; }
    void SetNextEnemyId(std::int32_t id) { nextEnemyId_ = id; }
    std::int32_t KidnapPetId() const { return kidnapPetId_; }
    std::int32_t KidnapSeconds() const { return kidnapSeconds_; }
    std::int32_t NextKidnapSeconds() const { return nextKidnapSeconds_; }
    bool CanSpawnKidnap() const { return bCanSpawnKidnap_; }
    // The boss's gift box (only reached once the guided rebirth is done); none when no row is taken.
    std::optional<RewardData> RollDropBoxReward();
    // The pool of a mission: the pre-rebirth special values at their missions, else the row's blood.
    static std::string GetMissionBlood(const MissionInfo& mission);
    // Counts real seconds toward the next kidnap; a running count is replaced.
    void StartKidnapTimer(bool first);

    const EnemyManagerRefs& Refs() const { return refs_; }
    // The builder installs the seams to parts built after the manager.
    EnemyManagerRefs& Refs() { return refs_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SpawnMissionEnemies();
    void SpawnWave(std::optional<RewardData> reward);
    void SpawnKidnapEnemy();
    void SpawnHormoneEnemy();
    bool HormoneCooldownOver(std::int32_t cooldownSeconds) const;
    Enemy* SpawnEnemy(std::int32_t typeId, const std::string& hp, bool isBoss, engine::Vec3 point, const std::string& coins,
                      const std::optional<RewardData>& reward, bool walksRight);
    Enemy* TakeEnemyFromPool(const EnemyInfo& info);
    void SubDamage(const std::string& damage, std::int32_t enemyId, DamageType damageType);
    void TrimEnemyPool();
    void CheckDailyWindow() const;
    void SucceedEmptyWave();
    void ReturnToPool(Enemy& enemy);
    engine::Routine DamageOverTimeRoutine();
    engine::Routine KidnapTimerRoutine();

    EnemyManagerRefs refs_;
    std::int32_t nextEnemyId_ = 1;
    std::map<std::int32_t, engine::Ref<Enemy>> aliveEnemies_;
    // The drawing order worked out each frame: height read once, then id.
    struct DrawOrderEntry {
        float y = 0.0f;
        std::int32_t id = 0;
        Enemy* enemy = nullptr;
    };
    std::vector<DrawOrderEntry> drawOrder_;
    std::map<std::int32_t, engine::Ref<Enemy>> dyingEnemies_;
    std::map<std::int32_t, std::vector<engine::Ref<Enemy>>> enemyPool_;
    std::optional<MissionInfo> curMissionInfo_;
    std::int32_t kidnapPetId_ = 0;
    std::int32_t kidnapSeconds_ = 0;
    std::int32_t nextKidnapSeconds_ = 0;
    bool bCanSpawnKidnap_ = false;
    std::string totalBlood_ = "0";
    std::string curBlood_ = "0";
    engine::RoutineHandle damageOverTime_;
    engine::RoutineHandle kidnapTimer_;
};

}  // namespace bloomhold
