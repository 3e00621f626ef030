#pragma once
// WatchVideoAddCoinWindow (Popup): the two timed video boosts, opened from the main screen.
// For each boost it shows the time left as H:MM:SS and a bar of the share left, counted in real
// time (the labels go on while the popup stands game time still), an animated picture ("show"
// while the boost runs, else "idle") and a button that takes presses only while that boost is
// off.
// - "BtnWatchAddCoin": a rewarded video (placement 7); watched to the end, the coin-rate boost
//   starts from now.
// - "BtnWatch" (the button the tutorial points at): the speed-up. Its first press ever stores
//   "GuidedWatchAdSpeedUp". While the tutorial runs guide 33 the first press grants it without
//   a video (the button shows its "Free" face then); otherwise a rewarded video (placement 9).
// - "BtnClose".
// The boosts themselves run in WatchVideoAddCoinRateManager; without one the window shows both
// off and a granted boost only stores its date.

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "meta/popups/PopupPause.h"

namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace engine

namespace bloomhold {

struct WatchVideoAddCoinWindowRefs {
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnWatchVideoAddCoin;
    engine::Ref<engine::Button> btnWatchVideoSpeedUp;
    engine::Ref<engine::Text> leftAddCoinTimeTxt;
    engine::Ref<engine::Text> leftSpeedUpTxt;
    engine::Ref<engine::Slider> leftAddCoinSlider;
    engine::Ref<engine::Slider> leftSpeedUpSlider;
    engine::Ref<engine::GameObject> freePart;    // the speed-up button's "Free" face
    engine::Ref<engine::GameObject> unFreePart;  // its video face
    engine::Ref<engine::GameObject> effAddCoin;
    engine::Ref<engine::GameObject> effSpeedUp;
    engine::Ref<engine::SkeletonAnimation> aniAddCoin;  // "idle" and "show"
    engine::Ref<engine::SkeletonAnimation> aniSpeedUp;
};

class WatchVideoAddCoinWindow : public UIBaseWindow {
public:
    static constexpr int kFreeSpeedUpGuide = 33;

    explicit WatchVideoAddCoinWindow(WatchVideoAddCoinWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::WatchVideoAddCoinWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void Hide() override;
    void Refresh() override;

    void OnCloseClick();
    void OnAddCoinClick();
    void OnSpeedUpClick();

    // The tutorial runs guide 33 and the free speed-up of this window was not used yet.
    bool IsFreeSpeedUp() const;
    const WatchVideoAddCoinWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnCoinVideoRewarded();
    void GrantSpeedUp();
    void RefreshBoosts();

    WatchVideoAddCoinWindowRefs refs_;
    bool freeSpeedUp_ = true;
    PopupPause pause_;
    engine::ScopedSubscription boostChanges_;
};

}  // namespace bloomhold
