#pragma once
// AutoRefillWindow (Popup): the offer of the endless bean refill, opened from the main screen's
// offer. Show loops the figure's "endless been" (each finished cycle sets "show" on the spawn
// animator), sets "show" and stands game time still while open.
// - "BtnClaim": runs the claim action the opener registered (once; then it is cleared) and
//   closes the popup. Without an action it just closes.
// - "BtnClose": closes; the registered action stays for the next opening.
// The main screen hands the action over by window id (SetWindowClaimAction).

#include <functional>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "meta/popups/PopupPause.h"
#include "screens/windows/ClaimActionWindow.h"

namespace engine {
class Animator;
class Button;
class SkeletonAnimation;
}  // namespace engine

namespace bloomhold {

struct AutoRefillWindowRefs {
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Animator> aniSpwan;             // trigger "show"
    engine::Ref<engine::SkeletonAnimation> aniRefill;   // animation "endless been"
};

class AutoRefillWindow : public UIBaseWindow, public IClaimActionWindow {
public:
    explicit AutoRefillWindow(AutoRefillWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::AutoRefillWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    // The action the next claim runs once (process-wide); replaced by a later registration.
    static void RegisterClaimAction(std::function<void()> action);
    static bool HasClaimAction();
    void SetClaimAction(std::function<void()> action) override { RegisterClaimAction(std::move(action)); }

    void Show() override;
    void Hide() override;

    void OnClickClaim();
    void OnClickClose();

    const AutoRefillWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    AutoRefillWindowRefs refs_;
    PopupPause pause_;
    engine::ScopedSubscription cycles_;
};

}  // namespace bloomhold
