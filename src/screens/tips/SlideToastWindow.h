#pragma once
// SlideToastWindow (Top, Cover): one line of text ("Need more stars.") that closes itself
// 1.2 s of real time after its opening animation ends. The text is the game session's
// toastText, set before the window opens; Toast(text) does both. A toast opened while one is
// up changes nothing (an open window ignores a second opening).

#include <string>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Text;
}

namespace bloomhold {

class SlideToastWindow : public UIBaseWindow {
public:
    static constexpr double kShowSeconds = 1.2;

    explicit SlideToastWindow(engine::Ref<engine::Text> detailText = {}) : detailText_(std::move(detailText)) {}

    // Sets the session's toastText and opens the toast.
    static void Toast(std::string text);

    WindowName GetWindowName() const override { return WindowName::SlideToastWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }

    void Show() override;
    void ShowComplete() override;

    const engine::Ref<engine::Text>& DetailText() const { return detailText_; }

private:
    engine::Routine CloseLater();

    engine::Ref<engine::Text> detailText_;
};

}  // namespace bloomhold
