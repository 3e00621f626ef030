#pragma once
// Checks, once when the saved game is loaded, the stored values the game's standing rests on
// against their form and the tables, so an out-of-range value (a mission past the last, a
// currency that is not a digit text, a hero level without a row) never stops or breaks the
// game. Each value out of range is logged (warning) with its key and its original text, and
// held to the nearest valid value:
//
//   "CurMission"                 the tutorial's first mission .. the last mission
//   "LastRebornMission"          0 .. the last mission
//   "CurCoin", "CurDiamond", "CurStar"
//                                a canonical digit text: its leading digits without leading
//                                zeros ("000347" -> "347", "12abc" -> "12"), "0" when it has
//                                none or is negative ("-500", "")
//   "CurLevel"                   1 .. the last row of PlayerAttackInfo
//   "CurPlayerId", "MaxUnlockPlayerId"
//                                a row of PlayerInfo, else form 1
//   "QuestDataQuestRebornCount"  0 or more
//   "LoginDayCount"              0 .. kMaxLoginDayCount (so counting one more never overflows)
//
// Absent keys are left absent (their defaults are valid). Returns the number of values held.

#include <cstdint>

#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

inline constexpr std::int32_t kMaxLoginDayCount = 1'000'000;

int CheckStoredProgress(const ConfigTables& tables);

}  // namespace bloomhold
