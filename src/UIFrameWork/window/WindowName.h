#pragma once
// Window ids. The values are stored and compared as 32-bit integers and never renumbered;
// 18, 31 and 35 are held free (no window reports them and nothing opens them).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bloomhold {

enum class WindowName : std::int32_t {
    LoadingWindow = 0,
    StartWindow = 1,
    MainWindow = 2,
    FightWindow = 3,
    FightFailedWindow = 4,
    PassWindow = 5,
    PlayerWindow = 6,
    PetWindow = 7,
    PetNewWindow = 8,
    PetDetailWindow = 9,
    PetDetailEnsureWindow = 10,
    QuestWindow = 11,
    WheelWindow = 12,
    RewardWindow = 13,
    AutoRefillWindow = 14,
    PetOnSaleWindow = 15,
    PetCageOpenWindow = 16,
    EndlessWindow = 17,
    ReservedWindow18 = 18,
    SettingWindow = 19,
    PlayerInfoWindow = 20,
    NewLiveInfoWindow = 21,
    SkillSlotWindow = 22,
    OfflineWindow = 23,
    DropBoxWindow = 24,
    DropBoxSpecialWindow = 25,
    WatchVideoAddCoinWindow = 26,
    WatchVideoRebornWindow = 27,
    DailyWindow = 28,
    NewLiveRewardWindow = 29,
    ChartsWindow = 30,
    ReservedWindow31 = 31,
    LoadingVideoWindow = 32,
    SlideToastWindow = 33,
    NewChartWindow = 34,
    ReservedWindow35 = 35,
    RateWindow = 36,
};

inline constexpr int kWindowNameCount = 37;

// The id's text ("MainWindow"); the number's decimal text for a value outside the list.
std::string WindowNameText(WindowName name);
// The id whose text is `text`, or nothing.
std::optional<WindowName> ParseWindowName(std::string_view text);

}  // namespace bloomhold
