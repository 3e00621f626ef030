#pragma once
// SkillManager: turns every skill of the game (a skill button, a pet's skill, the tutorial's
// boosts) into its effect. An effect is a SkillEffectType with a float value: most add the value
// to a bonus total of GameSession on Apply and subtract it on UnApply; FillBullet, Blood, Damage
// and RewardCoin act once; AddTime stops the zombies and runs the boss-stop clock; SpeedUp raises
// the game-time scale through TimeController (a change asked for while game time is paused is
// queued there and lands when the last pause ends). It also records newly learned skills.
//
// Guarantees at the edges:
// - An unknown effect name is logged as an error naming it; nothing is applied.
// - PetDamagePlusDic and PetAttackSpeedPlusDic need a pet id (>= 0); without one they are logged
//   and change nothing.
// - Extending a running boss stop also cancels the end step already scheduled for it, so the new
//   stop runs its full time.
// - Totals are never clamped: removing more than was added leaves them negative.
// The hero's clones, the coins and the red glow, and the pets' aura are asked of the gun, the
// drop manager and the pet manager through seams in its refs, installed by the battle's builder;
// an empty seam skips that part of the effect.
// The single instance of its type; its scene parts are given at construction.

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/drops/IDropMaker.h"
#include "battle/drops/ISkillDrops.h"
#include "battle/hero/IHeroClones.h"
#include "battle/pets/IPetSpeedUp.h"
#include "battle/skills/SkillEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/Seam.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace bloomhold {

class DamageSkill;

// The scene parts of the skill manager.
struct SkillManagerRefs {
    engine::Ref<engine::GameObject> speedupEffect;       // shown while a speed-up runs
    engine::Ref<engine::GameObject> fillIntervalEffect;  // shown while the bean refill skill runs
    std::vector<engine::Ref<engine::GameObject>> speedupEffectChild;  // hidden on the tablet layout
    engine::Ref<DamageSkill> damageSkill;                // the damage flower
    engine::Ref<engine::Animator> bossStopAni;           // the boss-stop clock, triggers "idle", "ended"
    float bossStopStartClip = 0.5f;  // seconds; no step waits on it
    float bossStopEndedClip = 1.0f;  // seconds; times the end of a stop
    bool tabletLayout = false;       // the screen uses the tablet layout
    Seam<IHeroClones> heroClones;    // Replication's clones: the gun
    Seam<ISkillDrops> skillDrops;    // RewardCoin's coins, CriticalDamagePlus's red glow: the drops
    Seam<IPetSpeedUp> petSpeedUp;    // PetAttackSpeedPlus's aura: the pet manager
    Seam<IDropMaker> drops;          // FillBullet's beans: the drops
};

class SkillManager : public SingletonComponent<SkillManager> {
public:
    static constexpr std::int32_t kNoPet = -1;
    // Template of the Blood skill's missile.
    static constexpr std::string_view kBloodMissile = "Prefabs/Eff/02Eff_zhadan";

    SkillManager() = default;
    explicit SkillManager(SkillManagerRefs refs) : refs_(std::move(refs)) {}

    // A player's skill (skill buttons, the tutorial): parse, Apply, then the red glow of the beans
    // for CriticalDamagePlus and the pets' speed-up for PetAttackSpeedPlus. False when the name
    // is not an effect.
    bool ApplyPlayerSkill(std::string_view typeName, float value, engine::Vec2 position, std::int32_t petId = kNoPet);
    // Parse, UnApply, then end the red glow or the pets' speed-up as above.
    bool UnApplyPlayerSkill(std::string_view typeName, float value, std::int32_t petId = kNoPet);
    // A pet's skill: parse and Apply, nothing more. Pets remove theirs by applying the negated value.
    bool ApplyPetSkill(std::string_view typeName, float value, engine::Vec2 position, std::int32_t petId = kNoPet);

    // `position` is read only by Blood, `petId` only by the two per-pet totals.
    void Apply(SkillEffectType type, float value, engine::Vec2 position = {}, std::int32_t petId = kNoPet);
    void UnApply(SkillEffectType type, float value, std::int32_t petId = kNoPet);

    // Starts the boss stop, or extends a running one by `seconds`: the zombies stand (the caller
    // stops them) until the time has run out and the display's end clip has played.
    void PlayBossStopAni(float seconds);

    // Learns a skill at level 1 in the next free slot and raises OnUnlockSkill(slot, skillId).
    void UnlockSkill(std::int32_t skillId);

    engine::Event<std::int32_t, std::int32_t> OnUnlockSkill;

    // ---- State.
    std::int32_t SpeedUpCount() const { return speedUpCount_; }
    bool BossStopPlaying() const { return bossStopPlaying_; }
    float BossStopLeftTime() const { return bossStopLeftTime_; }
    bool IsBossStopCounting() const { return countdownRoutine_.IsRunning(); }
    const SkillManagerRefs& Refs() const { return refs_; }
    // The builder installs the seams to parts built beside the skills.
    SkillManagerRefs& Refs() { return refs_; }

private:
    void ApplySpeedUp(float value);
    void UnApplySpeedUp(float value);
    void FireBlood(engine::Vec2 position, float percent);
    void FireDamage(float value);
    void EndBossStop();
    engine::Routine BossStopCountdown();
    engine::Routine BossStopAnimation();

    SkillManagerRefs refs_;
    std::int32_t speedUpCount_ = 0;
    bool bossStopPlaying_ = false;
    float bossStopLeftTime_ = 0.0f;
    engine::RoutineHandle countdownRoutine_;
    engine::RoutineHandle animationRoutine_;
    engine::InvokeHandle pendingEndStep_;
};

}  // namespace bloomhold
