#pragma once
// The main screen (Normal, Cover). For now it only opens and closes, and answers the game
// controller's request to close its extra panel (it has none yet).

#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/hooks/IMainWindowExtra.h"

namespace bloomhold {

class MainWindow : public UIBaseWindow, public IMainWindowExtra {
public:
    WindowName GetWindowName() const override { return WindowName::MainWindow; }
    void CheckHideExtra() override {}
};

}  // namespace bloomhold
