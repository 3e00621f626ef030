#pragma once
// The settings of every window class of the game: the id it reports, its layer, what opening
// it does to the others and the dim mask behind it. Classes that report another class's id
// (the grid pet screen reports PetWindow, the bestiary PlayerInfoWindow) are listed under the
// id they report; the scene holds one class of each such pair.

#include <optional>
#include <span>
#include <string_view>

#include "UIFrameWork/window/WindowEnums.h"
#include "UIFrameWork/window/WindowName.h"

namespace bloomhold {

struct WindowSettings {
    WindowName id;
    WindowType type = WindowType::Normal;
    DisplayType display = DisplayType::Cover;
    LucencyType lucency = LucencyType::Impenetrable;
};

// One entry per id the scene registers (32: every id but the reserved ones and the two
// reported by another class), in id order.
std::span<const WindowSettings> SceneWindows();
// The settings of a registered id, or nothing.
std::optional<WindowSettings> FindWindowSettings(WindowName id);

}  // namespace bloomhold
