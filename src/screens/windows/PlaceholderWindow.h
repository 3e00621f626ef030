#pragma once
// A registered stand-in for a screen that is not built yet. It opens and closes with the
// window manager's rules and the settings of its id and shows the id's name, and it never
// traps the player: its "BtnClose" (pressable by a person and by the automatic player) and
// the device's back key close it, on every layer.
//
// Whatever the caller was waiting for goes on when it closes: the closing action installed
// for its id (SetStandInClosing) runs once per showing, after the closing ends, however the
// window was closed (its button, the back key, a HideAll). None is installed today: the
// callers of the stand-ins left give their offer up on a close, as the real windows do.

#include <functional>
#include <utility>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "screens/windows/WindowCatalog.h"

namespace engine {
class Button;
}

namespace bloomhold {

struct PlaceholderWindowRefs {
    engine::Ref<engine::Button> btnClose;
};

class PlaceholderWindow : public UIBaseWindow {
public:
    explicit PlaceholderWindow(WindowSettings settings, PlaceholderWindowRefs refs = {})
        : settings_(settings), refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return settings_.id; }
    WindowType GetWindowType() const override { return settings_.type; }
    DisplayType GetDisplayType() const override { return settings_.display; }
    LucencyType GetLucencyType() const override { return settings_.lucency; }
    bool IsStandIn() const override { return true; }

    void Show() override;
    void HideComplete() override;
    // "BtnClose": the close sound, then Hide.
    void OnClickClose();

protected:
    void Start() override;

private:
    WindowSettings settings_;
    PlaceholderWindowRefs refs_;
    bool closingDue_ = false;  // the closing action of this showing has not run yet
};

// Installs what closing the stand-in of `id` hands back to its caller; an empty action
// removes it. Kept for the whole process; a real window of the id never reads it.
void SetStandInClosing(WindowName id, std::function<void()> action);

}  // namespace bloomhold
