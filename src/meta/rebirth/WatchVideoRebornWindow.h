#pragma once
// WatchVideoRebornWindow (Popup): offers to end the rebirth cool-down an hour sooner for a
// rewarded video (placement 14). "BtnWatchVideo" asks for the video; its completion moves
// "RebornTime" one hour back (never before the earliest date) and closes the popup.
// "BtnClose" closes it.

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace bloomhold {

struct WatchVideoRebornWindowRefs {
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnWatchVideo;
};

class WatchVideoRebornWindow : public UIBaseWindow {
public:
    explicit WatchVideoRebornWindow(WatchVideoRebornWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::WatchVideoRebornWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void OnCloseClick();
    void OnWatchClick();
    void OnVideoRewarded();

    const WatchVideoRebornWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    WatchVideoRebornWindowRefs refs_;
};

}  // namespace bloomhold
