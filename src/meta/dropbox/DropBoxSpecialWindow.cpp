/*
 * Runs the red-potion popup from opening to payout. Show creates a new shared flag, a claim press
 * hands that flag to the video callback, and the first callback that finds it unset sets it and
 * pays out. The claim action sits in a process-wide slot outside any window, so it can be
 * registered before the popup exists.
 */
#include "meta/dropbox/DropBoxSpecialWindow.h"

#include <utility>

#include "UIFrameWork/scene/ExistingInstance.h"
#include "battle/drops/DropableManager.h"
#include "battle/drops/Spawners.h"
#include "battle/hooks/BattleSound.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "foundation/core/ProcessState.h"
#include "foundation/util/CommonUtil.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

constexpr const char* kPotionAnimation = "animation";

std::function<void()>& ClaimAction() {
    static std::function<void()> action;
    return action;
}

const ProcessReset kForgetClaimAction{[] { ClaimAction() = nullptr; }};

}  // namespace

void DropBoxSpecialWindow::RegisterClaimAction(std::function<void()> action) { ClaimAction() = std::move(action); }

void DropBoxSpecialWindow::Start() {
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClaim(); });
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClose(); });
    if (engine::SkeletonAnimation* potion = refs_.aniChangeRed.Get()) {
        cycles_ = potion->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& entry) {
            if (entry.animation != kPotionAnimation) return;
            if (engine::Animator* light = refs_.aniLight.Get()) light->SetTrigger("show");
        });
    }
}

void DropBoxSpecialWindow::Show() {
    UIBaseWindow::Show();
    // A new flag, not a cleared one: a video asked for in an earlier showing still holds its own
    // flag, so its late report cannot use up this showing's potion.
    potionUsed_ = std::make_shared<bool>(false);
    if (engine::SkeletonAnimation* potion = refs_.aniChangeRed.Get()) potion->SetAnimation(0, kPotionAnimation, true);
    if (engine::Animator* light = refs_.aniLight.Get()) light->SetTrigger("show");
    Analytics::LogEvent(AnalyticsEvents::PopRedPotionShow);
    pause_.Take();
}

void DropBoxSpecialWindow::Hide() {
    // A repeated Hide stops here; otherwise pause_.Release() would run again without a matching
    // Take().
    if (!IsShow()) return;
    UIBaseWindow::Hide();
    pause_.Release();
}

void DropBoxSpecialWindow::OnClickClaim() {
    PlayBattleSound("Btnpress");
    // The slot is emptied before the action runs, so an action that registers a successor keeps it
    // for the next claim, and a second press does not run the old one again.
    std::function<void()> action = std::exchange(ClaimAction(), nullptr);
    if (action) action();
    AdService::ShowRewardedVideo(
        [self = engine::Ref<DropBoxSpecialWindow>(this), used = potionUsed_] {
            if (DropBoxSpecialWindow* window = self.Get()) window->OnVideoDone(used);
        },
        PlacementIds::RedPotion);
}

void DropBoxSpecialWindow::OnClickClose() {
    PlayBattleSound("BtnClose");
    Hide();
}

void DropBoxSpecialWindow::OnVideoDone(const std::shared_ptr<bool>& used) {
    // Two presses in one showing share one flag, so the second report ends here.
    if (!used || *used) return;
    *used = true;
    Analytics::LogEvent(AnalyticsEvents::VideoRewardRedPotion);
    // A delayed call of this component: it runs on game time, after the popup has closed.
    Invoke("TurnBeansRed", [] { TurnBeansRed(); }, kTurnRedDelay);
    // The pointers differ when a newer showing has replaced the one that asked for the video; that
    // newer popup stays open.
    if (used == potionUsed_) Hide();
    if (DropableManager* drops = ExistingInstance<DropableManager>()) drops->ShowTurnRedEffect(kTurnRedEffectSeconds);
}

void DropBoxSpecialWindow::TurnBeansRed() {
    for (Bullet* bean : BeanSpawner::Instance().ActiveItems())
        if (!bean->IsReadBeen()) bean->ChangeNormalToRed();
    PlayBattleSound("hormoneuse");
}

}  // namespace bloomhold
