#pragma once
// LoadingVideoWindow (Top): the wait while a rewarded video loads, opened and closed by the ad
// service at the native side's word. Once it has opened, it waits 15 s of real time (game time
// may stand still meanwhile); a video still not there by then is given up: the ad tip shows,
// the video is cancelled (its reward action is dropped, so a late report pays nothing) and
// the wait closes itself, so no video is left running behind the game. Closed earlier, the
// wait ends with it and nothing else happens.

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/routines/Routine.h"

namespace bloomhold {

class LoadingVideoWindow : public UIBaseWindow {
public:
    static constexpr double kGiveUpSeconds = 15.0;

    WindowName GetWindowName() const override { return WindowName::LoadingVideoWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }

    void ShowComplete() override;

private:
    engine::Routine GiveUpLater();
    void GiveUp();

    engine::RoutineHandle wait_;
};

}  // namespace bloomhold
