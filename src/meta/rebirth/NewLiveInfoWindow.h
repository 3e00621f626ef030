#pragma once
// NewLiveInfoWindow (Top): the rebirth offer. It shows the mission ("Mission: N"), the reward
// ("X " and the mission's rewardDiamond in unit form) and its double, and pauses game time
// while it is open (one pause per showing, given back when it closes).
// - "BtnReborn": the free rebirth: 5 diamond drops for the new life, the reward as it is, an
//   interstitial request, then ApplyReborn.
// - "BtnWatchVideo": the doubled rebirth (2 diamond drops, twice the reward) after a rewarded
//   video (placement 5); during the tutorial's first rebirth ("GuidedReborn" not set) without
//   a video. A video that never completes changes nothing; one completing after the window
//   closed does nothing.
// - "BtnClose": shown only once "GuidedReborn" is set (the tutorial's rebirth cannot be
//   declined); the tutorial's pointing hand shows while it is not.
// ApplyReborn pays the diamonds (with the diamond multiplier), starts the controller's rebirth
// and closes this window and the hero screen.

#include <functional>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

struct NewLiveInfoWindowRefs {
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnReborn;
    engine::Ref<engine::Button> btnWatchVideo;
    engine::Ref<engine::Text> curMissionTxt;
    engine::Ref<engine::Text> rebornRewardTxt;
    engine::Ref<engine::Text> rewardDoubleTxt;
    engine::Ref<engine::GameObject> freeSign;
    engine::Ref<engine::GameObject> adSign;
    engine::Ref<engine::GameObject> handAni;
};

class NewLiveInfoWindow : public UIBaseWindow {
public:
    // `startReborn` empty: the scene's GameController::StartReborn.
    explicit NewLiveInfoWindow(NewLiveInfoWindowRefs refs = {}, std::function<void()> startReborn = {})
        : refs_(std::move(refs)), startReborn_(std::move(startReborn)) {}

    WindowName GetWindowName() const override { return WindowName::NewLiveInfoWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }

    void Show() override;
    void Hide() override;

    void OnCloseClick();
    void OnRebornClick();
    void OnWatchVideoClick();
    void OnVideoRewarded();

    const NewLiveInfoWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void ApplyReborn();
    void ReleasePause();

    NewLiveInfoWindowRefs refs_;
    std::function<void()> startReborn_;
    bool holdsPause_ = false;
};

}  // namespace bloomhold
