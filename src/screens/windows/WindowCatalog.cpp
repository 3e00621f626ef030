/*
 * Holds the window settings in one constant table and answers lookups from it. Callers either walk
 * the whole table through SceneWindows or ask for one id with FindWindowSettings. Nothing here
 * changes at run time, so the two can be called in any order.
 */
#include "screens/windows/WindowCatalog.h"

#include <algorithm>
#include <array>

namespace bloomhold {

namespace {

using enum WindowName;
constexpr WindowType N = WindowType::Normal;
constexpr WindowType P = WindowType::Popup;
constexpr WindowType T = WindowType::Top;
constexpr DisplayType Cover = DisplayType::Cover;
constexpr LucencyType Dim = LucencyType::Impenetrable;

// The size must match the rows: an extra row does not compile, while a missing one leaves a last
// entry with id value 0 and the default settings.
constexpr std::array<WindowSettings, 32> kWindows = {{
    {LoadingWindow, T, DisplayType::HideAll, Dim},
    {StartWindow, T, DisplayType::HideAll, Dim},
    {MainWindow, N, Cover, Dim},
    {FightWindow, N, Cover, Dim},
    {FightFailedWindow, P, Cover, Dim},
    {PassWindow, N, Cover, Dim},
    {PlayerWindow, N, Cover, Dim},
    {PetWindow, N, Cover, Dim},
    {PetDetailWindow, P, Cover, Dim},
    {PetDetailEnsureWindow, P, Cover, Dim},
    {QuestWindow, N, Cover, Dim},
    {WheelWindow, N, Cover, Dim},
    {RewardWindow, T, Cover, Dim},
    {AutoRefillWindow, P, Cover, Dim},
    {PetOnSaleWindow, P, Cover, Dim},
    {PetCageOpenWindow, P, Cover, Dim},
    {EndlessWindow, N, Cover, Dim},
    {SettingWindow, P, DisplayType::HidePopup, LucencyType::Penetrate},
    {PlayerInfoWindow, N, Cover, Dim},
    {NewLiveInfoWindow, T, Cover, Dim},
    {SkillSlotWindow, T, Cover, Dim},
    {OfflineWindow, P, Cover, Dim},
    {DropBoxWindow, P, Cover, Dim},
    {DropBoxSpecialWindow, P, Cover, Dim},
    {WatchVideoAddCoinWindow, P, Cover, Dim},
    {WatchVideoRebornWindow, P, Cover, Dim},
    {DailyWindow, P, Cover, Dim},
    {NewLiveRewardWindow, T, Cover, Dim},
    {LoadingVideoWindow, T, Cover, Dim},
    {SlideToastWindow, T, Cover, Dim},
    {NewChartWindow, T, Cover, Dim},
    {RateWindow, T, Cover, Dim},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const WindowSettings> SceneWindows() { return kWindows; }

std::optional<WindowSettings> FindWindowSettings(WindowName id) {
    // The first match wins, so a second row with the same id would never be found here.
    // SettingWindow, for example, gives Popup, HidePopup and Penetrate.
    auto it = std::find_if(kWindows.begin(), kWindows.end(), [id](const WindowSettings& w) { return w.id == id; });
    if (it == kWindows.end()) return std::nullopt;
    return *it;
}

}  // namespace bloomhold
