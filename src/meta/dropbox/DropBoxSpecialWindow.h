#pragma once
// DropBoxSpecialWindow (Popup): the red-potion box ("hormone"). Show loops the potion's
// "animation" (each finished cycle sets "show" on the light), sets "show" on the light and
// stands game time still while it is open.
// - "BtnClaimVideo": runs the one-shot claim action if one is registered, then asks for a rewarded
//   video (placement 22). Watched to the end: the popup closes, the field's turn-red effect
//   runs for 5 s, and one second of game time later every normal bean on the field turns red
//   (with the sound "hormoneuse"), even though the popup has closed by then. One showing turns
//   the beans red at most once.
// - "BtnClose": the potion is given up.

#include <functional>
#include <memory>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "meta/popups/PopupPause.h"

namespace engine {
class Animator;
class Button;
class SkeletonAnimation;
}  // namespace engine

namespace bloomhold {

struct DropBoxSpecialWindowRefs {
    engine::Ref<engine::Animator> aniLight;                 // trigger "show"
    engine::Ref<engine::SkeletonAnimation> aniChangeRed;    // animation "animation"
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnClaim;
};

class DropBoxSpecialWindow : public UIBaseWindow {
public:
    static constexpr float kTurnRedDelay = 1.0f;     // game seconds from the video to the red beans
    static constexpr float kTurnRedEffectSeconds = 5.0f;

    explicit DropBoxSpecialWindow(DropBoxSpecialWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::DropBoxSpecialWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    // The action the next claim runs once (process-wide); replaced by a later registration.
    static void RegisterClaimAction(std::function<void()> action);

    void Show() override;
    void Hide() override;

    void OnClickClaim();
    void OnClickClose();

    const DropBoxSpecialWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    // The potion's video was watched to the end (once per showing, whatever reports it).
    void OnVideoDone(const std::shared_ptr<bool>& used);
    // Turns every normal bean of the bean spawner red.
    static void TurnBeansRed();

    DropBoxSpecialWindowRefs refs_;
    std::shared_ptr<bool> potionUsed_;  // per showing: its video already turned the beans red
    PopupPause pause_;
    engine::ScopedSubscription cycles_;
};

}  // namespace bloomhold
