#pragma once
// A registered stand-in for a screen that is not built yet: it opens and closes with the
// window manager's rules and the settings of its id, and shows nothing of its own, so every
// ShowWindow of the game lands on a real window.

#include "UIFrameWork/window/UIBaseWindow.h"
#include "screens/windows/WindowCatalog.h"

namespace bloomhold {

class PlaceholderWindow : public UIBaseWindow {
public:
    explicit PlaceholderWindow(WindowSettings settings) : settings_(settings) {}

    WindowName GetWindowName() const override { return settings_.id; }
    WindowType GetWindowType() const override { return settings_.type; }
    DisplayType GetDisplayType() const override { return settings_.display; }
    LucencyType GetLucencyType() const override { return settings_.lucency; }

private:
    WindowSettings settings_;
};

}  // namespace bloomhold
