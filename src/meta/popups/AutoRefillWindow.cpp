/*
 * Runs the refill popup and keeps the claim action it hands out. The action lives in one
 * process-wide slot rather than in the window, so it can be registered before a window exists.
 * Show starts the animations and takes the pause; both buttons end in Hide, which gives the pause
 * back.
 */
#include "meta/popups/AutoRefillWindow.h"

#include <utility>

#include "battle/hooks/BattleSound.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "foundation/core/ProcessState.h"
#include "foundation/util/CommonUtil.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

constexpr const char* kRefillAnimation = "endless been";

// A function-local static is built on first use, so the slot is ready whenever it is first asked
// for, even during static initialisation.
std::function<void()>& ClaimAction() {
    static std::function<void()> action;
    return action;
}

const ProcessReset kForgetClaimAction{[] { ClaimAction() = nullptr; }};

}  // namespace

void AutoRefillWindow::RegisterClaimAction(std::function<void()> action) { ClaimAction() = std::move(action); }

bool AutoRefillWindow::HasClaimAction() { return static_cast<bool>(ClaimAction()); }

void AutoRefillWindow::Start() {
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClaim(); });
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClose(); });
    if (engine::SkeletonAnimation* refill = refs_.aniRefill.Get()) {
        cycles_ = refill->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& entry) {
            // Other animations finishing on the same skeleton don't set the trigger.
            if (entry.animation != kRefillAnimation) return;
            if (engine::Animator* spawn = refs_.aniSpwan.Get()) spawn->SetTrigger("show");
        });
    }
}

void AutoRefillWindow::Show() {
    UIBaseWindow::Show();
    if (engine::SkeletonAnimation* refill = refs_.aniRefill.Get()) refill->SetAnimation(0, kRefillAnimation, true);
    // Set here as well, because the completion handler first fires only after a whole cycle.
    if (engine::Animator* spawn = refs_.aniSpwan.Get()) spawn->SetTrigger("show");
    Analytics::LogEvent(AnalyticsEvents::PopAutoRefillShow);
    pause_.Take();
}

void AutoRefillWindow::Hide() {
    // A second Hide returns here, so the pause is released only when an open popup closes.
    if (!IsShow()) return;
    UIBaseWindow::Hide();
    pause_.Release();
}

void AutoRefillWindow::OnClickClaim() {
    PlayBattleSound("Btnpress");
    // Taken out before it runs, so an action that registers the next one keeps it.
    std::function<void()> action = std::exchange(ClaimAction(), nullptr);
    if (action) action();
    // Hiding comes after the action, which therefore runs while the popup is still open and
    // holding its pause.
    Hide();
}

void AutoRefillWindow::OnClickClose() {
    PlayBattleSound("BtnClose");
    Hide();
}

}  // namespace bloomhold
