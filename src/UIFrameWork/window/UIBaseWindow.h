#pragma once
// UIBaseWindow: the base of every screen and popup. A window sits, inactive, under the UI's
// windows root until the window manager registers it; from then on it is opened and closed by
// its WindowName through UIManager (or by calling Show/Hide on itself).
//
// - Show: state Showing, the manager raises the touch blocker (and the dim mask for a popup)
//   and applies the DisplayType, the object moves in front on its layer and is activated,
//   Refresh runs, then the "show" trigger plays and ShowComplete follows the animation's
//   length; without an animator or a "show" trigger ShowComplete runs within the call.
// - Hide: state Hiding, the manager forgets the window at once, the "hide" animation plays,
//   and HideComplete deactivates the object and tells the remaining windows. The window that
//   reports WheelWindow skips its hide animation when closed by Hide; its own close button
//   uses HideWithoutAni() then PlayHideAnimation(false).
// - Each Show/Hide overtakes the animation wait of the previous move: a completion whose move
//   was overtaken never runs, so reopening a closing window (or closing an opening one) is safe.
// - Animation waits count unscaled time when the animator runs on unscaled time, else game time.

#include <cstdint>
#include <functional>

#include "UIFrameWork/window/IWindow.h"
#include "UIFrameWork/window/RotateConfig.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/TimeMode.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Animator;
}

namespace bloomhold {

class UIBaseWindow : public CachedComponent, public IWindow {
public:
    // --- Description (overridden by each window class) ---
    WindowName GetWindowName() const override = 0;
    WindowType GetWindowType() const override { return WindowType::Normal; }
    bool CanBackHide() const override { return true; }
    // A stand-in for a window not built yet: the back key closes it on every layer.
    virtual bool IsStandIn() const { return false; }
    DisplayType GetDisplayType() const override { return DisplayType::Cover; }
    LucencyType GetLucencyType() const override { return LucencyType::Impenetrable; }
    DisplayState GetDisplayState() const override { return displayState_; }
    void SetDisplayState(DisplayState state) override { displayState_ = state; }

    // Registration by the manager: sets the animator's time mode, renames the object to the
    // id's text and deactivates it.
    virtual void Init(engine::TimeMode updateMode);

    // --- Moves ---
    void Show() override;
    void ShowComplete() override;
    void Back() override { Hide(); }
    void Hide() override;
    // Hide's bookkeeping without starting the hide animation; call PlayHideAnimation next.
    virtual void HideWithoutAni();
    void HideComplete() override;
    // Fills the contents; runs each time the window is about to play its opening animation.
    virtual void Refresh() {}
    void OnWindowShow(WindowName name) override { (void)name; }
    void OnWindowHide(WindowName name) override { (void)name; }

    void Freeze() final;
    void UnFreeze() final;

    // --- Helpers ---
    // True while the state is Show or Showing.
    bool IsShow() const;
    void PlayShowAnimation();
    void PlayHideAnimation(bool fromHide);
    // Waits, from the end of this frame, the length of the animator's current state (unscaled
    // or game time by the animator's mode), then calls `callback` unless a later move has
    // overtaken this one. Without a running routine (object inactive) the callback runs at once.
    void WaitAnimation(std::function<void()> callback);

    // The animator on the window's object, or nullptr.
    engine::Animator* animator() const;

    // The window's rotate settings (made with the window; nothing reads them).
    RotateConfig rotateConfig;

private:
    engine::Routine AnimationWait(std::function<void()> callback, std::uint64_t move);
    bool HasTrigger(const char* trigger) const;

    DisplayState displayState_ = DisplayState::Null;
    std::uint64_t move_ = 0;  // bumped by every animation start; a wait acts only on its own
    mutable engine::Ref<engine::Animator> animator_;
};

}  // namespace bloomhold
