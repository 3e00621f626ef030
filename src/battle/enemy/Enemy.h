#pragma once
// A zombie on the field: its hit points, looks and life. Created, reused and destroyed only
// by the enemy manager, which routes every hit to it. Life of one use:
//   pooled (inactive) -> Init -> rising (no physics, mask on, no bar) -> walking (physics on)
//   <-> stopped (boss stop) -> dead (its "died" animation plays) -> end reported -> Release
// Frozen is a timed overlay on rising or walking. A failed mission leaves zombies walking
// until their attack animation ends.
//
// Release brings a zombie back clean for its next Init: no pending unfreeze, colour restore
// or end report, speed and animation speed 1, not stopped, normal colour, no drop reward and
// no carried pet figure.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/enemy/DamageType.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/session/RewardData.h"
#include "foundation/tables/BattleRows.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class Rigidbody2D;
class Slider;
class SpriteMask;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace bloomhold {

class EnemyManager;
class EnemyMove;

// The parts of a zombie's object template, set by its builder.
struct EnemyRefs {
    engine::Ref<engine::GameObject> diedEffectTr;  // optional: the root stands in
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<EnemyMove> enemyMove;
    engine::Ref<engine::GameObject> displayTr;  // starts below the ground line (negative local y)
    engine::Ref<engine::GameObject> hitTr;      // parent of the hit anchors
    engine::Ref<engine::GameObject> footTr;
    engine::Ref<engine::SpriteMask> mask;
    engine::Ref<engine::GameObject> bloodCanvas;  // a world-space canvas
    engine::Ref<engine::Slider> bloodSlider;
    engine::Ref<engine::Text> bloodTxt;
    engine::Ref<engine::GameObject> spawnPos;  // under displayTr, at the feet
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    engine::Ref<engine::Animator> shadowAni;
    engine::Ref<engine::GameObject> aniHelp;         // optional
    engine::Ref<engine::GameObject> aniHelpReverse;  // optional
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color hitedColor{1.0f, 0.3f, 0.3f, 1.0f};
    engine::Color frostColor{0.4f, 0.7f, 1.0f, 1.0f};
    float hitColorSeconds = 0.2f;
    engine::Ref<engine::GameObject> damageTr;
    engine::Ref<engine::GameObject> posPet;  // optional: where a kidnap zombie carries its pet
};

class Enemy : public CachedComponent {
public:
    Enemy() = default;
    explicit Enemy(EnemyRefs refs) : refs_(std::move(refs)) {}

    // Prepares a new or reused zombie and starts its rise at `point` (where its feet end up).
    void Init(std::int32_t enemyId, const std::string& hp, bool isBoss, engine::Vec3 point, const EnemyInfo& enemyInfo,
              const std::string& coins);
    // Takes a hit and returns the hit points really lost (at most what it had).
    std::string SubDamage(const std::string& damage, DamageType damageType);
    // Half speed for 2 s of game time (on boss missions only the animation slows); a new
    // freeze extends it to 2 s from the last one.
    void Frost();
    void StopMove();
    // Walks again in the spawn direction; nothing when the zombie is not stopped.
    void ResumeMove();
    void PlayAttackAni();
    void PlayIdleAni();
    // Sorting order base + index for the figure; the bar and shadow follow it.
    void ReOrder(int index);
    void Release();
    void RegisterDropBoxInfo(const RewardData& reward) { dropReward_ = reward; }
    // Mirrors the figure (local rotation about y) and moves the bar to its anchor.
    void Rotate(float angle);

    std::int32_t Id() const { return enemyInfo_ ? enemyInfo_->id : 0; }
    std::int32_t EnemyId() const { return enemyId_; }
    const std::string& Blood() const { return blood_; }
    const std::string& MaxBlood() const { return maxBlood_; }
    bool IsDeath() const;
    float Speed() const;
    float SpeedRate() const { return speedRate_; }
    bool IsBoss() const { return isBoss_; }
    bool IsStopped() const { return isStopped_; }
    bool IsRising() const { return rising_; }
    // The world position of a uniformly chosen hit anchor.
    engine::Vec3 HitPos() const;
    engine::Vec3 HitFootPos() const;
    float ExtentX() const;
    float ExtentY() const;
    const std::optional<RewardData>& DropReward() const { return dropReward_; }
    const std::string& CoinReward() const { return coinReward_; }

    // Walks right (true) or left at spawn; set by the manager before every Init.
    bool IsReverse = true;
    // The manager whose refs the zombie calls (damage numbers, coin flights, drops); set at spawn.
    void SetManager(EnemyManager& manager);

    const EnemyRefs& Parts() const { return refs_; }
    engine::GameObject* PosPet() const { return refs_.posPet.Get(); }
    engine::Renderer* MeshRenderer() const { return meshRenderer_.Get(); }
    engine::SkeletonAnimation* Skeleton() const { return refs_.skeletonAnimation.Get(); }

protected:
    // The zombie's rewards when it dies: its coins fly to the counter; a drop reward becomes
    // a box or a pet cage at its feet.
    virtual void DropRewards();

private:
    engine::Routine SpawnCo();
    void Walk();
    void Die();
    void PlayDeath();
    void OnAnimationComplete(const engine::TrackEntry& entry);
    void Flash();
    void Unfrost();
    void RefreshColor();
    void ApplyColor(engine::Color color, float phase);
    void RefreshBloodBar();
    void SetSortingOrders(int rendererOrder);
    void DestroyCarriedPet();
    void SetPhysics(bool on);

    EnemyRefs refs_;
    engine::Ref<EnemyManager> manager_;
    engine::Ref<engine::Renderer> meshRenderer_;
    engine::Ref<engine::GameObject> bloodPosTr_;
    std::optional<EnemyInfo> enemyInfo_;
    std::int32_t enemyId_ = 0;
    std::string blood_ = "0";
    std::string maxBlood_ = "0";
    float speedRate_ = 1.0f;
    int baseSortingOrder_ = 0;
    bool isInitialized_ = false;
    bool isBoss_ = false;
    float riseDuration_ = 0.5f;
    engine::Vec3 displayStartPos_{};
    engine::Vec3 spawnOffset_{};
    std::optional<RewardData> dropReward_;
    std::string coinReward_ = "0";
    float riseDistance_ = 0.0f;
    float riseElapsed_ = 0.0f;
    bool isStopped_ = false;
    float savedTimeScale_ = 1.0f;
    bool rising_ = false;
    engine::Subscription completeListener_;
};

}  // namespace bloomhold
