#pragma once
// DamageSkill: the flower of the Damage skill. Play(damage) shows the flower and plays "open",
// then "attack", then "back", after which it hides again. At the figure's "attack" event during
// "attack" it throws a flame at the front zombie; the flame hits that zombie for the damage when
// it lands (the enemy manager refuses the hit when the zombie is gone by then) and leaves a burst.
// Each flame keeps the damage and the target of its own throw, so a Play during a flight does not
// change a flame already on its way. A Play during a running throw restarts "open".

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
struct AnimationEventMark;
struct TrackEntry;
}  // namespace engine

namespace bloomhold {

struct DamageSkillRefs {
    engine::Ref<engine::GameObject> startTransform;       // where the flame starts
    engine::Ref<engine::SkeletonAnimation> skeleton;      // the flower: "open", "attack", "back"
    std::string damageFlamePrefab;  // template with a FlyAble
    std::string damageBombPrefab;   // the burst where a flame lands
    float speed = 10.0f;
    float accletion = 20.0f;
};

class DamageSkill : public CachedComponent {
public:
    DamageSkill() = default;
    explicit DamageSkill(DamageSkillRefs refs) : refs_(std::move(refs)) {}

    void Play(const std::string& damage);

    const std::string& Damage() const { return damage_; }
    std::int32_t TargetEnemyId() const { return targetEnemyId_; }
    const DamageSkillRefs& Refs() const { return refs_; }

private:
    void OnComplete(const engine::TrackEntry& entry);
    void OnEvent(const engine::TrackEntry& entry, const engine::AnimationEventMark& mark);
    void Throw();

    DamageSkillRefs refs_;
    std::string damage_ = "0";
    std::int32_t targetEnemyId_ = -1;
    bool isInitialized_ = false;
};

}  // namespace bloomhold
