/*
 * Converts window ids to text and back through one shared table, so a listed id's text parses back
 * to the same id.
 */
#include "UIFrameWork/window/WindowName.h"

#include "foundation/util/EnumNames.h"
#include <string>

namespace bloomhold {

namespace {

// Entries stand in id order, starting at 0: "MainWindow" is third, for id 2. The reserved names
// hold their places; without "ReservedWindow18", "SettingWindow" would move from 19 to 18.
constexpr EnumNames<WindowName, kWindowNameCount> kNames({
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
});

}  // namespace

std::string WindowNameText(WindowName value) { return kNames.Text(value); }

std::optional<WindowName> ParseWindowName(std::string_view text) { return kNames.Parse(text); }

}  // namespace bloomhold
