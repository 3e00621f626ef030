#pragma once
// The pet detail popup's attack preview and its timing parts.
//
// PetShowConst: the three times of a pet's projectile show template, in seconds, meant to
// satisfy 0 <= PetAttackTime <= EnemyHurtTime <= TotalTime; -1 until set.
//
// PetShow: SetData(petId) spawns the pet's figure (PetInfo.newUnlockPrefabName, looping
// "idle") and its projectile show template (bulletShowPrefabName) and loops, on real time so it
// runs while the popup pauses the game: the projectile's "play" trigger; PetAttackTime later
// the pet's "attack" once (back to "idle" when it completes); EnemyHurtTime later the practice
// zombie's "hurt" once (back to "walk"); TotalTime later again from the start. Bad times are
// only logged; a step of no time waits one frame. RemoveCurrentPrefab destroys both figures
// and stops the loop. A template that is not registered is logged and the loop runs without it.
//
// ArtAttackStateChange: three flags on a skeletal figure; each frame the first set one (idle,
// then hurt, then attack) is cleared and its animation looped; one flag a frame.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class GameObject;
class SkeletonAnimation;
struct TrackEntry;
}  // namespace engine

namespace bloomhold {

struct PetShowTimes {
    float PetAttackTime = -1.0f;
    float EnemyHurtTime = -1.0f;
    float TotalTime = -1.0f;
};

class PetShowConst : public engine::Component {
public:
    PetShowConst() = default;
    explicit PetShowConst(PetShowTimes times) : times(times) {}
    PetShowTimes times;
};

struct PetShowRefs {
    engine::Ref<engine::SkeletonAnimation> EnemySkeletonAni;  // the practice zombie
    engine::Ref<engine::GameObject> petParentPos;
    engine::Ref<engine::GameObject> petBulletParentPos;
};

class PetShow : public engine::Component {
public:
    explicit PetShow(PetShowRefs refs = {}) : refs_(std::move(refs)) {}

    std::string IdleAniStr = "idle";
    std::string AtkAniStr = "attack";
    std::string HurtAniStr = "hurt";
    std::string WalkAniStr = "walk";

    void SetData(std::int32_t petId);
    void RemoveCurrentPrefab();
    // The first message that describes the times, or empty when they are sound.
    static std::string CheckTimes(const PetShowTimes& times);

    engine::GameObject* PetFigure() const;
    engine::GameObject* BulletFigure() const;
    bool IsLooping() const { return loop_.IsRunning(); }
    const PetShowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    engine::Routine PreviewLoop();
    void OnEnemyAnimationComplete(const engine::TrackEntry& entry);
    void OnPetAnimationComplete(const engine::TrackEntry& entry);

    PetShowRefs refs_;
    engine::Ref<engine::SkeletonAnimation> petSkeleton_;
    engine::Ref<PetShowConst> showConst_;
    engine::Ref<engine::Animator> bulletAnimator_;
    engine::Ref<engine::GameObject> petFigure_;
    engine::Ref<engine::GameObject> bulletFigure_;
    engine::Subscription petComplete_;
    engine::RoutineHandle loop_;
};

class ArtAttackStateChange : public engine::Component {
public:
    std::string IdleAniStr = "idle";
    std::string AtkAniStr = "attack";
    std::string HurtAniStr = "hurt";
    bool bTOIdle = false;
    bool bTOAtk = false;
    bool bTOHurt = false;

    void ApplyStateChange();

protected:
    void Start() override;
    void Update() override { ApplyStateChange(); }

private:
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic_;
};

}  // namespace bloomhold
