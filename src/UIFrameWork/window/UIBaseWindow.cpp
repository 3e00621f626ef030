/*
 * Runs a window through its display states and keeps the window manager and the touch mask
 * informed. Show and Hide set the state and tell the manager first, then start an animation whose
 * end runs ShowComplete or HideComplete, within the call or later from a routine. displayState_
 * tells whether an overtaken move still has a touch raise to take back, so it is read before being
 * overwritten. move_ lets a waiting routine notice that a later move has begun.
 */
#include "UIFrameWork/window/UIBaseWindow.h"

#include <string>
#include <utility>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

namespace {

void SubTouchCount() {
    if (auto masks = UIMaskManager::Instance()) masks->SubTouchCount();
}

}  // namespace

engine::Animator* UIBaseWindow::animator() const { return CachedSibling(animator_); }

// False without an animator, so after a true result the callers can use animator() unchecked.
bool UIBaseWindow::HasTrigger(const char* trigger) const {
    const engine::Animator* anim = animator();
    return anim != nullptr && anim->HasParameter(trigger, engine::AnimatorParameterType::Trigger);
}

void UIBaseWindow::Init(engine::TimeMode updateMode) {
    if (engine::Animator* anim = animator()) anim->SetUpdateMode(updateMode);
    gameObject().SetName(WindowNameText(GetWindowName()));
    gameObject().SetActive(false);
}

bool UIBaseWindow::IsShow() const {
    return displayState_ == DisplayState::Show || displayState_ == DisplayState::Showing;
}

void UIBaseWindow::Show() {
    // A closing (or freeze) being overtaken: take back the touch raise its completion would
    // have lowered, since that completion will not run now.
    if (displayState_ == DisplayState::Hiding || displayState_ == DisplayState::Freeze) SubTouchCount();
    displayState_ = DisplayState::Showing;
    if (auto manager = UIManager::Instance()) manager->OnOpenWindow(*this);
    gameObject().SetAsLastSibling();
    PlayShowAnimation();
}

void UIBaseWindow::ShowComplete() {
    // Repeated from Show, since another window may have moved in front while the animation played.
    gameObject().SetAsLastSibling();
    displayState_ = DisplayState::Show;
    if (auto manager = UIManager::Instance()) manager->OnWindowShowed(*this);
}

void UIBaseWindow::Hide() {
    // The qualified call bypasses any override of HideWithoutAni.
    UIBaseWindow::HideWithoutAni();
    PlayHideAnimation(true);
}

void UIBaseWindow::HideWithoutAni() {
    if (displayState_ == DisplayState::Showing || displayState_ == DisplayState::Freeze) SubTouchCount();
    displayState_ = DisplayState::Hiding;
    if (auto manager = UIManager::Instance()) manager->OnCloseWindow(*this);
}

void UIBaseWindow::HideComplete() {
    displayState_ = DisplayState::Hide;
    gameObject().SetAsFirstSibling();
    gameObject().SetActive(false);
    if (auto manager = UIManager::Instance()) manager->OnWindowHid(*this);
}

void UIBaseWindow::Freeze() {
    if (!IsShow()) return;
    if (displayState_ == DisplayState::Showing) SubTouchCount();
    // The freeze's hide completion lowers the touch blocker like a closing does, so the freeze
    // raises it like a closing.
    if (auto masks = UIMaskManager::Instance()) masks->ShowTouchMask();
    displayState_ = DisplayState::Freeze;
    PlayHideAnimation(true);
}

void UIBaseWindow::UnFreeze() {
    // A freeze whose animation has ended went through HideComplete and stands at Hide, so both
    // states are accepted; only one still at Freeze has a touch raise to take back.
    if (displayState_ != DisplayState::Freeze && displayState_ != DisplayState::Hide) return;
    if (displayState_ == DisplayState::Freeze) SubTouchCount();
    if (auto manager = UIManager::Instance()) manager->OnUnFreezeWindow(*this);
    displayState_ = DisplayState::Show;
    PlayShowAnimation();
}

void UIBaseWindow::PlayShowAnimation() {
    ++move_;
    // Must come before WaitAnimation, which on an inactive object runs the callback at once and
    // would cut the animation short.
    gameObject().SetActive(true);
    Refresh();
    if (HasTrigger("show")) {
        animator()->SetTrigger("show");
        WaitAnimation([this] { ShowComplete(); });
    } else {
        ShowComplete();
    }
}

void UIBaseWindow::PlayHideAnimation(bool fromHide) {
    ++move_;
    const bool instant = (fromHide && GetWindowName() == WindowName::WheelWindow) || !HasTrigger("hide");
    if (instant) {
        HideComplete();
        return;
    }
    animator()->SetTrigger("hide");
    WaitAnimation([this] { HideComplete(); });
}

void UIBaseWindow::WaitAnimation(std::function<void()> callback) {
    if (!gameObject().ActiveInHierarchy()) {
        // No routine can run on an inactive object (a frozen window, or a layer switched off);
        // finish the move now rather than leave the window and the counts half-way.
        if (callback) callback();
        return;
    }
    StartRoutine(AnimationWait(std::move(callback), move_));
}

engine::Routine UIBaseWindow::AnimationWait(std::function<void()> callback, std::uint64_t move) {
    // The trigger was set just before this wait, so the length is read after the frame's end, when
    // the animator can have entered the new state.
    co_await engine::EndOfFrame();
    if (move != move_) co_return;  // a later Show/Hide took over
    engine::Animator* anim = animator();
    const float length = anim != nullptr ? anim->CurrentStateLength() : 0.0f;
    // A zero length is only logged: the wait goes on with it and the callback still runs, so the
    // move is completed.
    if (length <= 0.0f) Dbg::LogError(WindowNameText(GetWindowName()) + "animationTime Error");
    const bool unscaled = anim == nullptr || anim->UpdateMode() == engine::TimeMode::Unscaled;
    if (unscaled)
        co_await engine::WaitRealSeconds(length);
    else
        co_await engine::WaitSeconds(length);
    // Checked again because a move can begin during the wait: if Show made move_ 1 and Hide then
    // made it 2, the show's routine compares 1 with 2 and ends without ShowComplete.
    if (move != move_) co_return;
    if (callback) callback();
}

}  // namespace bloomhold
