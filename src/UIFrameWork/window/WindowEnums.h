#pragma once
// The kinds a window is described by, each held as a 32-bit integer.

#include <cstdint>

namespace bloomhold {

// The layer a window lives on.
enum class WindowType : std::int32_t { Normal = 0, Popup = 1, Top = 2 };

// What opening a window does to the other open windows.
enum class DisplayType : std::int32_t {
    Cover = 0,        // nothing
    FreezePopup = 1,  // freeze the other open popups
    FreezeAll = 2,    // freeze every other open window
    HidePopup = 3,    // close the other open popups
    HideAll = 4,      // close every other open window
};

// How the popup dim mask looks behind a popup (only while mask tinting is on).
enum class LucencyType : std::int32_t { Lucency = 0, Translucence = 1, Impenetrable = 2, Penetrate = 3 };

enum class DisplayState : std::int32_t { Null = 0, Showing = 1, Show = 2, Hiding = 3, Hide = 4, Freeze = 5 };

}  // namespace bloomhold
