/*
 * Drives a throw from the flower's animation callbacks: Play starts the first clip, OnComplete
 * chains the others, and OnEvent turns the figure's mark into Throw. Throw launches a flame whose
 * landing callback deals the hit, spawns the burst and destroys the flame. The fields damage_ and
 * targetEnemyId_ hold the latest values, while a flight carries its own copies.
 */
#include "battle/skills/DamageSkill.h"

#include "battle/enemy/EnemyManager.h"
#include "battle/paths/FlyAble.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/log/Dbg.h"
#include "foundation/sound/SoundController.h"

namespace bloomhold {

void DamageSkill::Play(const std::string& damage) {
    engine::SkeletonAnimation* flower = refs_.skeleton.Get();
    if (flower == nullptr) {
        Dbg::LogError("DamageSkill: no flower figure; the throw is skipped");
        return;
    }
    // OnComplete switches this object off after "back", so a new throw has to switch it on again.
    flower->gameObject().SetActive(true);
    // The handlers are subscribed once, on the first Play that finds a flower; subscribing again
    // would run them twice and throw two flames for one mark.
    if (!isInitialized_) {
        isInitialized_ = true;
        flower->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& e) { OnComplete(e); });
        flower->OnEvent.Subscribe(
            *this, [this](const engine::TrackEntry& e, const engine::AnimationEventMark& m) { OnEvent(e, m); });
    }
    damage_ = damage;
    flower->SetAnimation(0, "open", false);
}

void DamageSkill::OnComplete(const engine::TrackEntry& entry) {
    engine::SkeletonAnimation* flower = refs_.skeleton.Get();
    if (flower == nullptr) return;
    if (entry.animation == "open") flower->SetAnimation(0, "attack", false);
    else if (entry.animation == "attack") flower->SetAnimation(0, "back", false);
    else if (entry.animation == "back") flower->gameObject().SetActive(false);
}

void DamageSkill::OnEvent(const engine::TrackEntry& entry, const engine::AnimationEventMark& mark) {
    // The clip and the mark share a name, and both must match, so the same mark in another clip
    // throws nothing.
    if (entry.animation == "attack" && mark.name == "attack") Throw();
}

void DamageSkill::Throw() {
    auto enemies = EnemyManager::Instance();
    if (!enemies) return;
    targetEnemyId_ = enemies->GetFrontEnemyId();
    engine::GameObject* flame = engine::Instantiate(refs_.damageFlamePrefab, &gameObject());
    if (flame == nullptr) return;  // the unknown template is logged
    if (engine::GameObject* start = refs_.startTransform.Get()) flame->transform().SetPosition(start->transform().Position());
    FlyAble* fly = flame->GetComponent<FlyAble>();
    if (fly == nullptr) fly = &flame->AddComponent<FlyAble>();
    // This flame's own damage and target: a later throw must not change them mid-flight.
    const std::string damage = damage_;
    const std::int32_t target = targetEnemyId_;
    // The aim is a point read at launch, while the hit goes by id: the flame flies to where the
    // front enemy stood then, even if that enemy moves on.
    const engine::Vec3 aim = enemies->GetFrontEnemyPos();
    fly->Fly({aim.x, aim.y}, refs_.speed, refs_.accletion, [this, damage, target](FlyAble& landed) {
        if (auto sounds = SoundController::Instance()) sounds->PlaySound(SoundType::FlowerHit);
        if (auto manager = EnemyManager::Instance()) manager->Hit(damage, target, DamageType::Normal);
        engine::GameObject& flameObject = landed.gameObject();
        if (engine::GameObject* bomb = engine::Instantiate(refs_.damageBombPrefab, &gameObject())) {
            bomb->transform().SetPosition(flameObject.transform().Position());
            bomb->SetActive(true);
        }
        // Comes last because the burst takes its position from the flame.
        engine::Destroy(&flameObject);
    });
}

}  // namespace bloomhold
