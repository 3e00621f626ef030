#pragma once
// A popup whose claim runs an action its opener hands over (the refill offer's video and
// endless run, set by the main screen). The screens reach it by WindowName through the window
// manager, so they never include the meta screens: the popup implements IClaimActionWindow.

#include <functional>

#include "UIFrameWork/window/WindowName.h"

namespace bloomhold {

class IClaimActionWindow {
public:
    virtual ~IClaimActionWindow() = default;
    // Replaces the action the next claim runs once (an empty one runs nothing).
    virtual void SetClaimAction(std::function<void()> action) = 0;
};

// Hands `action` to the window registered as `id`; false (the action dropped) when there is
// no window manager or that window takes no claim action.
bool SetWindowClaimAction(WindowName id, std::function<void()> action);

}  // namespace bloomhold
