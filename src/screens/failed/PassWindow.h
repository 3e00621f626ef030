#pragma once
// PassWindow (Normal, Cover): shown when the last mission of the mission table is cleared.
// It shows the run's play time ("SpendSecond" as H:MM:SS) and its one button, "BtnRestart",
// closes it and opens the rebirth offer (NewLiveInfoWindow).

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bloomhold {

struct PassWindowRefs {
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Text> spendTimeTxt;
};

class PassWindow : public UIBaseWindow {
public:
    explicit PassWindow(PassWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PassWindow; }

    void ShowComplete() override;
    void OnClickRestart();

    const PassWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    PassWindowRefs refs_;
};

}  // namespace bloomhold
