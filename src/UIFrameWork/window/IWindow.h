#pragma once
// The operations through which the window manager handles a window. Implemented by
// UIBaseWindow; screens derive from that, not from this.

#include "UIFrameWork/window/WindowEnums.h"
#include "UIFrameWork/window/WindowName.h"

namespace bloomhold {

class IWindow {
public:
    virtual WindowName GetWindowName() const = 0;
    virtual WindowType GetWindowType() const = 0;
    virtual DisplayType GetDisplayType() const = 0;
    virtual LucencyType GetLucencyType() const = 0;
    virtual DisplayState GetDisplayState() const = 0;
    virtual void SetDisplayState(DisplayState state) = 0;
    virtual bool CanBackHide() const = 0;
    virtual void Show() = 0;
    virtual void ShowComplete() = 0;
    virtual void Back() = 0;
    virtual void Hide() = 0;
    virtual void HideComplete() = 0;
    virtual void Freeze() = 0;
    virtual void UnFreeze() = 0;
    // Called on every open window whenever any window opens (the opened one included).
    virtual void OnWindowShow(WindowName name) = 0;
    // Called on every window still open whenever any window has finished closing.
    virtual void OnWindowHide(WindowName name) = 0;

protected:
    IWindow() = default;
    IWindow(const IWindow&) = default;
    IWindow& operator=(const IWindow&) = default;
    virtual ~IWindow() = default;
};

}  // namespace bloomhold
