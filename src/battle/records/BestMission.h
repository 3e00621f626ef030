#pragma once
// BestMission: the one place that records the best mission ever cleared, from the first clear
// of a game on. The value itself is the quest store's lifetime statistic
// ("QuestDataQuestMaxMissionCount", read by QuestData::GetQuestMaxMission); nothing else
// writes it.
//
// Contract:
// - The game controller calls RecordClear(mission) once at every mission clear, before the
//   stored mission advances and before the quest manager hears of the clear.
// - RecordClear first sends the progress events of the clear (Analytics::LogProgressEvents),
//   which compare the mission with the best recorded before it; then it raises the best to
//   the mission when that is higher. So "bloomhold_qv_game_start" (the first clear of a real
//   mission) and "bloomhold_qv_game_lv" + each hundred ("bloomhold_qv_game_lv100") go out
//   once in a game's life.
// - Tutorial fights (missions below 1) never raise it: 0 keeps meaning "no real mission
//   cleared yet" (the controller sends such a player into the tutorial).
// - The quest manager's mission-clear step reads the best through Best() (or
//   GetQuestMaxMission) after RecordClear ran, and never writes it.

#include <cstdint>

namespace bloomhold {

class BestMission {
public:
    // The best mission ever cleared; 0 before the first real clear.
    static std::int32_t Best();
    // The clear of `mission`: its progress events, then the best raised to it if higher.
    static void RecordClear(std::int32_t mission);
};

}  // namespace bloomhold
