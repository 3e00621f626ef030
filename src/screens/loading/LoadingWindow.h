#pragma once
// LoadingWindow: the first window of a run (Top, HideAll). When it has finished opening it
// fills its bar over `loadingTime` seconds of real time in 0.05 s steps, then computes the
// field edges, starts the music and the game (GameController::GameStart, whose idle closes
// every window, this one included), opens the daily reward or the offline earnings for a
// player past the guided rebirth, and asks for an interstitial once the highest mission ever
// reached is above 200.

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace bloomhold {

struct LoadingWindowRefs {
    float loadingTime = 3.0f;
    engine::Ref<engine::Image> sliderImg;  // the bar's fill
    engine::Ref<engine::GameObject> bg;    // hidden when loading starts
    engine::Ref<engine::GameObject> progress;
};

class LoadingWindow : public UIBaseWindow {
public:
    explicit LoadingWindow(LoadingWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::LoadingWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }
    DisplayType GetDisplayType() const override { return DisplayType::HideAll; }

    void ShowComplete() override;

    // Bar steps taken by the running or last loading.
    int Steps() const { return steps_; }
    const LoadingWindowRefs& Refs() const { return refs_; }

private:
    engine::Routine LoadingRoutine();
    static void OpenDailyOrOffline();

    LoadingWindowRefs refs_;
    int steps_ = 0;
};

}  // namespace bloomhold
