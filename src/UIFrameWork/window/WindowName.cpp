#include "UIFrameWork/window/WindowName.h"

#include <array>
#include <string>

namespace bloomhold {

namespace {

constexpr std::array<std::string_view, kWindowNameCount> kNames = {
    "LoadingWindow", "StartWindow", "MainWindow", "FightWindow",
    "FightFailedWindow", "PassWindow", "PlayerWindow", "PetWindow",
    "PetNewWindow", "PetDetailWindow", "PetDetailEnsureWindow", "QuestWindow",
    "WheelWindow", "RewardWindow", "AutoRefillWindow", "PetOnSaleWindow",
    "PetCageOpenWindow", "EndlessWindow", "ReservedWindow18", "SettingWindow",
    "PlayerInfoWindow", "NewLiveInfoWindow", "SkillSlotWindow", "OfflineWindow",
    "DropBoxWindow", "DropBoxSpecialWindow", "WatchVideoAddCoinWindow", "WatchVideoRebornWindow",
    "DailyWindow", "NewLiveRewardWindow", "ChartsWindow", "ReservedWindow31",
    "LoadingVideoWindow", "SlideToastWindow", "NewChartWindow", "ReservedWindow35",
    "RateWindow",
};

}  // namespace

std::string WindowNameText(WindowName name) {
    const auto value = static_cast<std::int32_t>(name);
    if (value < 0 || value >= kWindowNameCount) return std::to_string(value);
    return std::string(kNames[static_cast<std::size_t>(value)]);
}

std::optional<WindowName> ParseWindowName(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<WindowName>(i);
    return std::nullopt;
}

}  // namespace bloomhold
