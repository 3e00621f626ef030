/*
 * Runs a placed pet: Init takes its row and starts the attack loop, whose passes wait, check the
 * state of the fight and then lead through CheckAttack and PlayAttackAni to Attack. When the
 * attack animation completes, the listener set in Start returns the figure to idle. The upgrade
 * flash is a separate routine beside the loop. Parts of the figure are tested for null before use,
 * so a pet lacking one skips just that visual step.
 */
#include "battle/pets/Pet.h"

#include <cstdio>
#include <exception>

#include "battle/enemy/EnemyManager.h"
#include "battle/hooks/BattleHooks.h"
#include "battle/pets/PetAttackRules.h"
#include "battle/util/ProfileScope.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/log/Dbg.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundType.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

constexpr int kTrack = 0;
constexpr const char* kIdle = "idle";
constexpr const char* kAttack = "attack";
constexpr const char* kFillPhase = "_FillPhase";

}  // namespace

// ---------------------------------------------------------------------------------------
// Placement

void Pet::Init(std::int32_t petId, int sortingOrder) {
    // The row comes first: an id without one throws here, before the object is switched on or a
    // loop is started.
    petInfo_ = ConfigTables::Get().petInfos.At(petId);
    gameObject().SetActive(true);
    ResetSortingOrder(sortingOrder);
    attackRatio_ = PetCollection::Instance().GetPetAttack(petId);
    if (engine::Animator* up = UpAnimator()) up->SetTrigger("up");
    if (engine::SkeletonAnimation* skeleton = refs_.skeletonAnimation.Get()) skeleton->SetAnimation(kTrack, kIdle, true);
    // Ends the loop of an earlier placement, so a repeated Init does not leave two loops attacking
    // side by side. It has to come before the new loop starts, or it would stop that one as well.
    StopAllRoutines();
    SetFillPhase(0.0f);  // a flash cut short by the restart would leave the figure pale
    attackLoop_ = StartRoutine(AttackCo());
    ApplyUnlockedSkills();
}

void Pet::ResetSortingOrder(int order) {
    if (engine::Renderer* figure = MeshRenderer()) figure->SetSortingOrder(order);
    if (engine::Renderer* shadow = refs_.shadow.Get()) shadow->SetSortingOrder(order - 1);
}

void Pet::Hide() {
    RemoveAppliedSkills();
    gameObject().SetActive(false);
    StopAllRoutines();
}

void Pet::Upgrade() {
    // Without a row the pet was never placed, and there is no id to look a ratio up for.
    if (!petInfo_) return;
    attackRatio_ = PetCollection::Instance().GetPetAttack(petInfo_->id);
    ApplyUnlockedSkills();
}

void Pet::Start() {
    if (engine::SkeletonAnimation* skeleton = refs_.skeletonAnimation.Get())
        completeListener_ = skeleton->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& entry) { OnAnimationComplete(entry); });
}

void Pet::OnAnimationComplete(const engine::TrackEntry& entry) {
    // Other animations are ignored; otherwise a completed idle would set itself again.
    if (entry.animation != kAttack) return;
    if (engine::SkeletonAnimation* skeleton = refs_.skeletonAnimation.Get()) skeleton->SetAnimation(kTrack, kIdle, true);
}

// ---------------------------------------------------------------------------------------
// Attack cycle

engine::Routine Pet::AttackCo() {
    while (true) {
        {
            ProfileScope sample("Pet:AttackCo");
            // Read anew on each pass, so a changed bonus shapes the next wait but not one already
            // begun.
            attackRate_ = PetCollection::Instance().GetPetAttackSpeed(PetId());
        }
        // The negated test also catches NaN, which `attackRate_ <= 0` would let through to the
        // division.
        if (!(attackRate_ > 0.0f)) {
            // Bonus totals can go below zero: no interval then, so this pass skips its attack.
            attackInterval_ = 0.0f;
            auto nextFrame = engine::NextFrame();
            co_await nextFrame;
            continue;
        }
        // A rate of 2 attacks per second waits 0.5 s, a rate of 0.25 waits 4 s.
        attackInterval_ = 1.0f / attackRate_;
        // This ends the loop rather than pausing it; the next Init starts a new one.
        if (!Enabled()) co_return;
        auto interval = engine::WaitSeconds(attackInterval_);
        co_await interval;
        // The fight is checked after the wait, so a failed check costs a whole further interval:
        // at 0.5 s, a guide step that ends just after the check holds the attack back by nearly
        // 0.5 s.
        if (BattleHooks::Instance().IsGuiding()) continue;
        if (GetGameStateValue() != GameState::Fighting) continue;
        engine::Ref<EnemyManager> enemies = EnemyManager::Instance();
        if (!enemies || !enemies->HasEnemy()) continue;
        // An exception leaving the routine would end the attack loop, so it is caught within the
        // pass and the next interval starts as usual.
        try {
            CheckAttack();
        } catch (const std::exception& e) {
            Dbg::LogErrorFormat("pet {0} attack failed: {1}", PetId(), std::string(e.what()));
        }
    }
}

void Pet::CheckAttack() {
    ProfileScope sample("Pet:CheckAttack");
    // Attack types that need no target in reach skip this block and attack as soon as there is an
    // enemy. For the others, countOrDistance serves as the reach, measured along x from the mouth.
    if (pet_rules::NeedsTargetInReach(petInfo_->attackType)) {
        // The dereference relies on AttackCo, which tested the manager in this same pass with no
        // wait in between.
        const EnemyManager& enemies = *EnemyManager::Instance();
        std::vector<pet_rules::EnemyX> xs;
        for (std::int32_t id : enemies.GetAllEnemyId()) xs.push_back({id, enemies.GetEnemyPos(id).x});
        if (pet_rules::InReach(xs, MouthPosition().x, petInfo_->countOrDistance).empty()) return;
    }
    PlayAttackAni();
}

std::string Pet::AttackSoundName(std::int32_t petId) {
    char digits[16];
    // Pads to at least two digits: 6 gives "06" and 12 stays "12".
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(petId));
    return std::string("Pet") + digits + "Hit";
}

void Pet::PlayAttackAni() {
    ProfileScope sample("Pet:PlayAttackAni");
    const std::string sound = AttackSoundName(PetId());
    // The name is built from the id and may match no SoundType; the attack then goes on without a
    // sound.
    if (const std::optional<SoundType> type = ParseSoundType(sound)) {
        // A sound without a table row is logged by the sound controller; the attack goes on.
        if (engine::Ref<SoundController> controller = SoundController::Instance()) controller->PlaySound(*type);
    } else {
        Dbg::LogWarning("can't find :" + sound);
    }
    if (engine::Animator* animator = refs_.attackAni.Get()) animator->SetTrigger(kAttack);
    if (engine::ParticleSystem* effect = refs_.attackEffect.Get()) effect->Play();
    // Played once, not looped, so that its completion can bring the idle loop back.
    if (engine::SkeletonAnimation* skeleton = refs_.skeletonAnimation.Get()) skeleton->SetAnimation(kTrack, kAttack, false);
    Attack();
}

engine::Vec3 Pet::MouthPosition() const {
    const engine::GameObject* root = refs_.skeletonTr.Get();
    if (root == nullptr) return transform().Position();
    const engine::Vec3 origin = root->transform().Position();
    const engine::SkeletonAnimation* skeleton = refs_.skeletonAnimation.Get();
    const std::optional<engine::Vec2> bone = skeleton != nullptr ? skeleton->BonePosition("mouth") : std::nullopt;
    if (!bone) return origin;
    const engine::Vec3 scale = root->transform().LossyScale();
    // The bone offset is scaled but not rotated: a root at (2, 1) with scale 0.5 and the bone at
    // (1, 2) give (2.5, 2).
    return origin + engine::Vec3(bone->x * scale.x, bone->y * scale.y, 0.0f);
}

// ---------------------------------------------------------------------------------------
// Upgrade flash

void Pet::PlayUpgradeAni() {
    if (engine::Animator* animator = UpgradeAnimator()) animator->SetTrigger("play");
    SetFillPhase(1.0f);
    // Two flashes running together would both lower the same phase and fade it twice as fast.
    flash_.Stop();
    flash_ = StartRoutine(FlashCo());
}

engine::Routine Pet::FlashCo() {
    while (fillPhase_ > 0.0f) {
        auto endOfFrame = engine::EndOfFrame();
        co_await endOfFrame;
        // From phase 1, frames of 0.25 s give 0.75, 0.5, 0.25 and 0, where the loop ends.
        SetFillPhase(fillPhase_ - engine::Time::DeltaTime() / kFlashSeconds);
    }
}

void Pet::SetFillPhase(float value) {
    fillPhase_ = value;
    // The last step of a flash can pass zero. The stored phase keeps that value, which ends
    // FlashCo, while the renderer gets 0.
    if (engine::Renderer* figure = MeshRenderer()) figure->Properties().SetFloat(kFillPhase, value > 0.0f ? value : 0.0f);
}

// ---------------------------------------------------------------------------------------
// Cached parts

engine::Renderer* Pet::MeshRenderer() const {
    // The search runs only while the cached reference is empty, so a part not found yet is looked
    // for again on the next call.
    if (engine::Renderer* cached = meshRenderer_.Get()) return cached;
    if (const engine::SkeletonAnimation* skeleton = refs_.skeletonAnimation.Get())
        meshRenderer_ = skeleton->gameObject().GetComponent<engine::Renderer>();
    return meshRenderer_.Get();
}

engine::Animator* Pet::UpAnimator() const {
    if (engine::Animator* cached = upAnimator_.Get()) return cached;
    if (gameObject().ChildCount() > 0) upAnimator_ = gameObject().Child(0).GetComponent<engine::Animator>();
    return upAnimator_.Get();
}

engine::Animator* Pet::UpgradeAnimator() const {
    if (engine::Animator* cached = upgradeAnimator_.Get()) return cached;
    // Children are searched in order and the first animator found wins, so the order of the
    // template's children matters.
    for (engine::GameObject* child : gameObject().Children())
        if (auto* found = child->GetComponentInChildren<engine::Animator>(true)) {
            upgradeAnimator_ = found;
            break;
        }
    return upgradeAnimator_.Get();
}

}  // namespace bloomhold
