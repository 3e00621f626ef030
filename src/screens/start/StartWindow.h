#pragma once
// StartWindow (Top, HideAll): a one-button alternative to the loading screen. Its "BtnStart"
// closes it and starts the game (the game controller's GameStart). Nothing opens it; the
// loading screen takes its place at an app start.

#include <functional>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace bloomhold {

class StartWindow : public UIBaseWindow {
public:
    // `gameStart` empty: the scene's game controller (none: only the closing).
    explicit StartWindow(engine::Ref<engine::Button> btnStart = {}, std::function<void()> gameStart = {})
        : btnStart_(std::move(btnStart)), gameStart_(std::move(gameStart)) {}

    WindowName GetWindowName() const override { return WindowName::StartWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }
    DisplayType GetDisplayType() const override { return DisplayType::HideAll; }

    void OnClickStart();

protected:
    void Start() override;

private:
    engine::Ref<engine::Button> btnStart_;
    std::function<void()> gameStart_;
};

}  // namespace bloomhold
