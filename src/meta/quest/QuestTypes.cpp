/*
 * Converts quest trigger types and states to their names and back, using each enum value as an
 * index into a name table.
 */
#include "meta/quest/QuestTypes.h"

#include <array>

namespace bloomhold {
namespace {

// Order must match QuestTriggerType and the step table in QuestStep.cpp.
constexpr std::array<std::string_view, 18> kTriggerNames = {
    "KillBoss",       "KillEnemy",        "Reborn",         "GetCoin",           "GetDiamond",
    "PetUpgrade",     "TodayKillMaxBoss", "TodayKillRandomEnemy", "TodayOpenAdBox", "TodayRotateWheel",
    "CompleteAllDaily", "MaxMission",     "MaxPlayerLevel", "GetPet",            "MaxPetLevel",
    "PetLevel",       "TotalPetAttack",   "PassGameInTime",
};

constexpr std::array<std::string_view, 4> kStateNames = {"Unload", "Active", "Completed", "Claimed"};

}  // namespace

// A value outside the table throws std::out_of_range.
std::string_view QuestTriggerName(QuestTriggerType type) { return kTriggerNames.at(static_cast<std::size_t>(type)); }

// Needs an exact, case-sensitive match: "Reborn" gives index 2, "reborn" gives nullopt.
std::optional<QuestTriggerType> ParseQuestTriggerType(std::string_view name) {
    for (std::size_t i = 0; i < kTriggerNames.size(); ++i)
        if (kTriggerNames[i] == name) return static_cast<QuestTriggerType>(i);
    return std::nullopt;
}

std::string_view QuestStateName(QuestState state) { return kStateNames.at(static_cast<std::size_t>(state)); }

// Unknown names give nullopt, so the caller chooses the fallback.
std::optional<QuestState> ParseQuestState(std::string_view name) {
    for (std::size_t i = 0; i < kStateNames.size(); ++i)
        if (kStateNames[i] == name) return static_cast<QuestState>(i);
    return std::nullopt;
}

}  // namespace bloomhold
