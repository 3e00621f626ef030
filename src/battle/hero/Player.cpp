/*
 * Drives a hero figure's animations and turns its skeleton's events into shots. An attack raises
 * isAttacking_ and starts the clip; the clip's "attack" event fires through the shot callback and
 * lowers the flag, and the clip's completion then brings back idle. Only a figure initialised with
 * a callback listens to its skeleton, so a linked figure without one depends on the head of its
 * chain for its shot and its return to idle.
 */
#include "battle/hero/Player.h"

#include <exception>

#include "battle/hero/PlayerMouthFollow.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {

namespace {
constexpr int kTrack = 0;
constexpr const char* kFillPhase = "_FillPhase";
}  // namespace

void Player::Init() {
    skeletonAnimation_ = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    PlayIdleAni();
}

void Player::Init(ShootCallback onShoot) {
    onShoot_ = std::move(onShoot);
    Init();
    engine::SkeletonAnimation* skeleton = skeletonAnimation_.Get();
    if (skeleton == nullptr) return;
    onComplete_ = skeleton->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& entry) { OnAnimationComplete(entry); });
    onEvent_ = skeleton->OnEvent.Subscribe(
        *this, [this](const engine::TrackEntry& entry, const engine::AnimationEventMark& mark) { OnAnimationEvent(entry, mark); });
}

void Player::RegisterReplicationPlayer(Player& player) {
    linkedPlayer_ = &player;
    // The Init without a callback adds no subscriptions, so the linked figure's own "attack" event
    // does not fire the same shot a second time.
    player.Init();
}

void Player::Attack() {
    if (!isAttacking_) PlayAttackAni();
}

void Player::PlayAttackAni() {
    // The chain must end in null or lead back to this figure, since the check at the bottom stops
    // no other loop.
    for (Player* figure = this; figure != nullptr; figure = figure->LinkedPlayer()) {
        figure->isAttacking_ = true;
        if (engine::SkeletonAnimation* skeleton = figure->Skeleton()) skeleton->SetAnimation(kTrack, "attack", false);
        try {
            if (auto* mouth = ResourceLoader::Spawn<PlayerMouthFollow>(kMouthEffect, true, nullptr)) mouth->RegisterPlayer(*figure);
        } catch (const std::exception&) {
            // A missing mouth effect costs only the effect (the loader logged it).
        }
        if (figure->LinkedPlayer() == this) break;  // a chain that loops back
    }
}

void Player::PlayIdleAni() {
    for (Player* figure = this; figure != nullptr; figure = figure->LinkedPlayer()) {
        if (engine::SkeletonAnimation* skeleton = figure->Skeleton()) skeleton->SetAnimation(kTrack, "idle", true);
        if (figure->LinkedPlayer() == this) break;
    }
}

void Player::PlayUpgradeAni() {
    for (Player* figure = this; figure != nullptr; figure = figure->LinkedPlayer()) {
        if (engine::Animator* upgrade = figure->GetUpgradeAnimator()) upgrade->SetTrigger("play");
        figure->Flash(1.0f);
        if (figure->LinkedPlayer() == this) break;
    }
}

void Player::OnAnimationEvent(const engine::TrackEntry& entry, const engine::AnimationEventMark& event) {
    if (entry.animation != "attack" || event.name != "attack") return;
    if (Player* linked = linkedPlayer_.Get()) {
        // With nobody to fire for, the flag still has to drop, or Attack() would ignore every
        // later call.
        if (!onShoot_) {
            isAttacking_ = false;
            return;
        }
        // The shot that keeps the bean goes first, so the bean is still there for the second one,
        // which consumes it.
        onShoot_(linked->MouthBonePos(), true);
    }
    if (onShoot_) onShoot_(MouthBonePos(), false);
    // Cleared after the callbacks, so an Attack() made from inside one of them is ignored.
    isAttacking_ = false;
}

void Player::OnAnimationComplete(const engine::TrackEntry& entry) {
    // A flag raised again since the event means a new attack still waits for its shot, and idle
    // would cut that off.
    if (entry.animation == "attack" && !isAttacking_) PlayIdleAni();
}

std::optional<engine::Vec2> Player::GetMouthBone() const {
    const engine::SkeletonAnimation* skeleton = skeletonAnimation_.Get();
    if (skeleton == nullptr) return std::nullopt;
    return skeleton->BonePosition("mouth");
}

// Scales the bone's skeleton-space position by the world scale and adds it to the skeleton's
// origin; rotation is not applied. With the origin at (2, 1), scale 0.8 and the bone at (1, 0.5),
// the mouth is at (2.8, 1.4).
engine::Vec3 Player::MouthBonePos() const {
    const engine::SkeletonAnimation* skeleton = skeletonAnimation_.Get();
    const engine::Transform& tr = skeleton != nullptr ? skeleton->transform() : transform();
    const engine::Vec3 origin = tr.Position();
    const std::optional<engine::Vec2> bone = GetMouthBone();
    if (!bone) return origin;
    const engine::Vec3 scale = tr.LossyScale();
    return origin + engine::Vec3(bone->x * scale.x, bone->y * scale.y, 0.0f);
}

void Player::Flash(float seconds) {
    fillPhase_ = 1.0f;
    ApplyFillPhase();
    // A fade still running would lower the same fillPhase_ alongside the new one and shorten the
    // flash.
    flashRoutine_.Stop();
    // The rate is phase lost per second: 2 seconds give 0.5. `seconds` must be above zero.
    flashRoutine_ = StartRoutine(FlashFade(1.0f / seconds));
}

engine::Routine Player::FlashFade(float rate) {
    while (fillPhase_ > 0.0f) {
        fillPhase_ -= rate * engine::Time::DeltaTime();
        ApplyFillPhase();
        co_await engine::EndOfFrame();
    }
}

void Player::ApplyFillPhase() {
    engine::MaterialProperties& block = GetPropertyBlock();
    block.SetFloat(kFillPhase, fillPhase_);
    if (engine::Renderer* renderer = GetMeshRenderer()) renderer->SetPropertyBlock(block);
}

engine::MaterialProperties& Player::GetPropertyBlock() {
    if (!propertyBlock_) propertyBlock_.emplace();
    return *propertyBlock_;
}

engine::Renderer* Player::GetMeshRenderer() {
    // Searched again only while the ref is empty, so a figure without a renderer pays for the
    // search on each call.
    if (!meshRenderer_) meshRenderer_ = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    return meshRenderer_.Get();
}

engine::Animator* Player::GetUpgradeAnimator() {
    if (!upgradeAnimator_) upgradeAnimator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    return upgradeAnimator_.Get();
}

}  // namespace bloomhold
