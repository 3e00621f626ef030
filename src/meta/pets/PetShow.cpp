/*
 * Plays the looping attack preview of one pet, and holds a small part that turns flags into
 * animations. SetData spawns the figure and the projectile, keeps Refs to their parts and starts
 * PreviewLoop, which drives projectile, pet and practice zombie in turn. The completion handlers
 * bring pet and zombie back to their resting animations. RemoveCurrentPrefab undoes SetData and
 * runs inside it before the new figures are spawned, so loops do not pile up. The loop goes
 * through the Refs at every step, because a figure may be missing or gone.
 */
#include "meta/pets/PetShow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

engine::GameObject* Spawn(const std::string& templateName, engine::GameObject* parent) {
    // Without a parent there is nothing to log. SetData accepts a null result and goes on without
    // that figure.
    if (parent == nullptr) return nullptr;
    if (templateName.empty() || !engine::Templates::Has(templateName)) {
        Dbg::LogWarning("PetShow: no template \"" + templateName + "\"");
        return nullptr;
    }
    engine::GameObject* spawned = ResourceLoader::SpawnObject(templateName, false, parent);
    if (spawned != nullptr) spawned->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    return spawned;
}

void DestroyFirstChild(const engine::Ref<engine::GameObject>& parent) {
    engine::GameObject* p = parent.Get();
    // Only child 0 is destroyed, so the parent must hold nothing but the spawned figure.
    if (p == nullptr || p->ChildCount() == 0) return;
    Dbg::Log(".........");
    engine::Destroy(&p->Child(0));
}

// A wait of `seconds` real time; none left (or a bad time) waits one frame.
engine::WaitAwaiter RealWait(float seconds) {
    if (seconds > 0.0f) return engine::WaitRealSeconds(seconds);
    return engine::NextFrame();
}

}  // namespace

std::string PetShow::CheckTimes(const PetShowTimes& t) {
    // Negative times are tested first, so untouched times of -1 give this message and not one
    // about their order. Equal times pass.
    if (t.EnemyHurtTime < 0.0f) return "EnemyHurtTime is error! please Check!!!!";
    if (t.PetAttackTime < 0.0f) return "PetAttackTime is error! please Check!!!!";
    if (t.TotalTime < 0.0f) return "TotalTime is error! please Check!!!!";
    if (t.EnemyHurtTime < t.PetAttackTime) return "EnemyHurtTime is smaller than PetAttackTime! please Check!!!!";
    if (t.EnemyHurtTime > t.TotalTime) return "TotalTime is smaller than EnemyHurtTime! please Check!!!!";
    return {};
}

void PetShow::Start() {
    // Subscribed once, because the zombie stays from pet to pet; the pet's own subscription is
    // renewed in SetData.
    if (engine::SkeletonAnimation* enemy = refs_.EnemySkeletonAni.Get())
        enemy->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& e) { OnEnemyAnimationComplete(e); });
}

void PetShow::SetData(std::int32_t petId) {
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
    // Checked before anything is removed, so an unknown id leaves the running preview as it was.
    if (row == nullptr) {
        Dbg::LogError("PetShow: no pet " + std::to_string(petId));
        return;
    }
    RemoveCurrentPrefab();
    engine::GameObject* figure = Spawn(row->newUnlockPrefabName, refs_.petParentPos.Get());
    petFigure_ = figure;
    petSkeleton_ = figure != nullptr ? figure->GetComponentInChildren<engine::SkeletonAnimation>() : nullptr;
    if (engine::SkeletonAnimation* pet = petSkeleton_.Get()) pet->SetAnimation(0, IdleAniStr, true);
    engine::GameObject* bullet = Spawn(row->bulletShowPrefabName, refs_.petBulletParentPos.Get());
    bulletFigure_ = bullet;
    showConst_ = bullet != nullptr ? bullet->GetComponentInChildren<PetShowConst>() : nullptr;
    bulletAnimator_ = bullet != nullptr ? bullet->GetComponentInChildren<engine::Animator>() : nullptr;
    // Without a PetShowConst the default times of -1 are checked, so a missing projectile also
    // leads to an error in the log.
    const std::string problem = CheckTimes(showConst_.Get() != nullptr ? showConst_.Get()->times : PetShowTimes());
    if (!problem.empty()) Dbg::LogError(problem);
    if (engine::SkeletonAnimation* pet = petSkeleton_.Get())
        petComplete_ = pet->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& e) { OnPetAnimationComplete(e); });
    loop_ = StartRoutine(PreviewLoop());
}

engine::Routine PetShow::PreviewLoop() {
    for (;;) {
        // Read again each round. Times of 0.5, 0.8 and 2.0 give waits of 0.5, 0.3 and 1.2 seconds,
        // which add up to TotalTime. The default times give -1, 0 and 0, so a round takes three
        // frames and the loop still yields.
        const PetShowTimes times = showConst_.Get() != nullptr ? showConst_.Get()->times : PetShowTimes();
        if (engine::Animator* animator = bulletAnimator_.Get()) animator->SetTrigger("play");
        co_await RealWait(times.PetAttackTime);
        if (engine::SkeletonAnimation* pet = petSkeleton_.Get()) pet->SetAnimation(0, AtkAniStr, false);
        co_await RealWait(times.EnemyHurtTime - times.PetAttackTime);
        if (engine::SkeletonAnimation* enemy = refs_.EnemySkeletonAni.Get()) enemy->SetAnimation(0, HurtAniStr, false);
        co_await RealWait(times.TotalTime - times.EnemyHurtTime);
    }
}

void PetShow::RemoveCurrentPrefab() {
    DestroyFirstChild(refs_.petParentPos);
    DestroyFirstChild(refs_.petBulletParentPos);
    // The handler acts on petSkeleton_, so a late completion from the old figure would otherwise
    // set the next pet to idle.
    petComplete_.Cancel();
    petFigure_ = {};
    bulletFigure_ = {};
    petSkeleton_ = {};
    showConst_ = {};
    bulletAnimator_ = {};
    StopAllRoutines();
    loop_ = {};
}

engine::GameObject* PetShow::PetFigure() const { return petFigure_.Get(); }
engine::GameObject* PetShow::BulletFigure() const { return bulletFigure_.Get(); }

void PetShow::OnEnemyAnimationComplete(const engine::TrackEntry& entry) {
    if (entry.animation != HurtAniStr) return;
    if (engine::SkeletonAnimation* enemy = refs_.EnemySkeletonAni.Get()) enemy->SetAnimation(0, WalkAniStr, true);
}

void PetShow::OnPetAnimationComplete(const engine::TrackEntry& entry) {
    if (entry.animation != AtkAniStr) return;
    if (engine::SkeletonAnimation* pet = petSkeleton_.Get()) pet->SetAnimation(0, IdleAniStr, true);
}

void ArtAttackStateChange::Start() { skeletonGraphic_ = GetComponent<engine::SkeletonAnimation>(); }

void ArtAttackStateChange::ApplyStateChange() {
    bool* flag = bTOIdle ? &bTOIdle : bTOHurt ? &bTOHurt : bTOAtk ? &bTOAtk : nullptr;
    if (flag == nullptr) return;
    // All three operands are string members, so the reference binds to a member and no copy is
    // made.
    const std::string& animation = flag == &bTOIdle ? IdleAniStr : flag == &bTOHurt ? HurtAniStr : AtkAniStr;
    *flag = false;
    // The flag is already cleared here, so a request made without a skeleton is dropped and not
    // kept for a later frame.
    engine::SkeletonAnimation* graphic = skeletonGraphic_.Get();
    if (graphic == nullptr) {
        Dbg::Log("do not have ani");
        return;
    }
    graphic->SetAnimation(0, animation, true);
}

}  // namespace bloomhold
