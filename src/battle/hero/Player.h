#pragma once
// Player: one hero figure, a skeletal animation with a "mouth" bone. Attack() plays "attack"
// once (unless an attack already waits for its shot) on this figure and every figure linked
// after it, each with a short mouth effect; at the animation's "attack" event the figure fires
// through its shot callback: one shot from its own mouth, or, at the head of a clone chain, one
// from the linked figure's mouth keeping the bean and one from its own consuming it. When the
// attack animation completes with no attack pending it goes back to looping "idle". The
// upgrade animation triggers "play" on the figure's upgrade animator and flashes it white
// ("_FillPhase" from 1 down to 0 over a second of game time).

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialProperties.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Animator;
class Renderer;
class SkeletonAnimation;
class Transform;
struct AnimationEventMark;
struct TrackEntry;
}  // namespace engine

namespace bloomhold {

class Player : public CachedComponent {
public:
    using ShootCallback = std::function<void(engine::Vec3 mouth, bool keepBean)>;

    static constexpr const char* kMouthEffect = "Prefabs/Eff/playerZuiEff";

    // Finds the figure's skeleton and plays "idle".
    void Init();
    // The same with the shot callback, listening to the skeleton's completions and events.
    void Init(ShootCallback onShoot);
    // Links the next figure of the chain and initialises it.
    void RegisterReplicationPlayer(Player& player);

    void Attack();
    void PlayAttackAni();
    void PlayIdleAni();
    void PlayUpgradeAni();

    // The mouth bone's world position (looked up on every call); the skeleton's position when
    // the figure has no such bone.
    engine::Vec3 MouthBonePos() const;

    bool IsAttacking() const { return isAttacking_; }
    Player* LinkedPlayer() const { return linkedPlayer_.Get(); }
    engine::SkeletonAnimation* Skeleton() const { return skeletonAnimation_.Get(); }
    // "_FillPhase" as last applied.
    float FillPhase() const { return fillPhase_; }

private:
    void OnAnimationEvent(const engine::TrackEntry& entry, const engine::AnimationEventMark& event);
    void OnAnimationComplete(const engine::TrackEntry& entry);
    void Flash(float seconds);
    engine::Routine FlashFade(float rate);
    void ApplyFillPhase();
    engine::MaterialProperties& GetPropertyBlock();
    engine::Renderer* GetMeshRenderer();
    engine::Animator* GetUpgradeAnimator();
    std::optional<engine::Vec2> GetMouthBone() const;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation_;
    engine::Ref<Player> linkedPlayer_;
    bool isAttacking_ = false;
    ShootCallback onShoot_;
    engine::Ref<engine::Animator> upgradeAnimator_;
    engine::Ref<engine::Renderer> meshRenderer_;
    std::optional<engine::MaterialProperties> propertyBlock_;
    float fillPhase_ = 0.0f;
    engine::RoutineHandle flashRoutine_;
    engine::ScopedSubscription onComplete_;
    engine::ScopedSubscription onEvent_;
};

}  // namespace bloomhold
