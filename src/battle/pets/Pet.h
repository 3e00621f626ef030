#pragma once
// Pet: a small skeletal figure standing on one of the six pet slots. Once placed (Init) it
// attacks on its own cycle: every 1 / attack rate seconds of game time it checks whether no
// guide step runs, the stored fight state is Fighting and a zombie stands, and then plays its
// attack and hits in the way its PetInfo.attackType sets (bullets on a path or a straight
// line, or hit effects landing at once; see PetAttackRules.h). Its damage follows the hero's
// attack, the pet's level and the pet bonuses; poison and fire hits add damage over time,
// frost hits slow the zombie (PetDamage.h).
//
// While it stands on a slot its pet skills unlocked by level are added to the fight's bonus
// totals through the skill manager; Hide takes off exactly what was added. An attack rate of
// 0 or below skips the attack and asks again next frame. A failing attack (a missing bullet
// template, say) is logged with the pet id and the cycle goes on.
// Created once per pet id by the pet manager and reused: Init on every placement, Hide when
// taken off its slot, destroyed when its trial ends or all pets are removed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/PetRows.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Renderer;
class SkeletonAnimation;
struct TrackEntry;
}  // namespace engine

namespace bloomhold {

// The parts of a pet's object template, set by its builder.
struct PetRefs {
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // "idle" (looping), "attack"; bone "mouth"
    engine::Ref<engine::Renderer> shadow;                      // drawn one sorting step below the figure
    engine::Ref<engine::GameObject> skeletonTr;                // root of the figure, origin of the mouth
    engine::Ref<engine::Animator> attackAni;                   // optional: trigger "attack"
    engine::Ref<engine::ParticleSystem> attackEffect;          // optional: played on each attack
};

class Pet : public CachedComponent {
public:
    static constexpr int kSkillCount = 3;
    static constexpr float kFlashSeconds = 1.0f;

    Pet() = default;
    explicit Pet(PetRefs refs) : refs_(std::move(refs)) {}

    // Prepares the placed pet: its row, its object switched on, the sorting order, the attack
    // ratio of its level, the "up" trigger and the idle loop; restarts the attack loop and adds
    // the pet skills its level unlocks. Throws MissingKeyError for a pet id without a row.
    void Init(std::int32_t petId, int sortingOrder);
    // Figure at `order`, shadow at `order` - 1.
    void ResetSortingOrder(int order);
    // Takes its applied pet skills off the bonus totals, switches the object off (which ends
    // its routines).
    void Hide();
    // After a level-up: the new attack ratio and the pet skills newly unlocked.
    void Upgrade();
    // Trigger "play" on the upgrade animator and a white flash fading over 1 s of game time.
    void PlayUpgradeAni();

    std::int32_t PetId() const { return petInfo_ ? petInfo_->id : 0; }
    const PetInfo* Info() const { return petInfo_ ? &*petInfo_ : nullptr; }
    float AttackRatio() const { return attackRatio_; }
    float AttackRate() const { return attackRate_; }
    float AttackInterval() const { return attackInterval_; }
    // Pet skill n (1..3) is currently added to the bonus totals.
    bool SkillApplied(int n) const { return n >= 1 && n <= kSkillCount && skillApplied_[n - 1]; }
    bool IsAttackLoopRunning() const { return attackLoop_.IsRunning(); }

    // Where projectiles start: the figure's root plus the "mouth" bone scaled by the root's
    // world scale; the root itself without that bone.
    engine::Vec3 MouthPosition() const;

    // The attack sound's id: "Pet" + the id in two digits + "Hit" (pet 6: "Pet06Hit").
    static std::string AttackSoundName(std::int32_t petId);

    const PetRefs& Parts() const { return refs_; }
    engine::Renderer* MeshRenderer() const;
    engine::Animator* UpAnimator() const;       // the first child's animator
    engine::Animator* UpgradeAnimator() const;  // the first animator among the children

protected:
    void Start() override;

private:
    engine::Routine AttackCo();
    void CheckAttack();
    void PlayAttackAni();
    void Attack();
    void OnAnimationComplete(const engine::TrackEntry& entry);
    void ApplyUnlockedSkills();
    void RemoveAppliedSkills();
    engine::Routine FlashCo();
    void SetFillPhase(float value);

    // The attack kinds (PetAttack.cpp).
    void LaunchPathBullet(engine::Vec3 start, engine::Vec3 target, const std::string& damage, std::int32_t hitCount,
                          std::int32_t targetEnemyId);
    void LaunchStraightBullet(engine::Vec3 start, engine::Vec3 target, const std::string& damage, std::int32_t hitCount,
                              bool keepFlying, std::int32_t targetEnemyId);
    void SpawnHitEffect(engine::Vec3 position);

    PetRefs refs_;
    std::optional<PetInfo> petInfo_;
    float attackRatio_ = 0.0f;
    float attackInterval_ = 0.0f;
    float attackRate_ = 0.0f;
    std::array<bool, kSkillCount> skillApplied_{};
    float fillPhase_ = 0.0f;
    engine::RoutineHandle attackLoop_;
    engine::RoutineHandle flash_;
    engine::ScopedSubscription completeListener_;
    mutable engine::Ref<engine::Renderer> meshRenderer_;
    mutable engine::Ref<engine::Animator> upAnimator_;
    mutable engine::Ref<engine::Animator> upgradeAnimator_;
};

}  // namespace bloomhold
