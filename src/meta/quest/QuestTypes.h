#pragma once
// The kinds of progress a quest can watch and the states a quest goes through.
// Both are stored and read by name: QuestInfo's triggerType column holds a trigger name, the
// preference store holds a state name.

#include <cstdint>
#include <optional>
#include <string_view>

namespace bloomhold {

// What a quest counts; the names are the triggerType texts of QuestInfo.
enum class QuestTriggerType : std::int32_t {
    KillBoss = 0,
    KillEnemy = 1,
    Reborn = 2,
    GetCoin = 3,
    GetDiamond = 4,
    PetUpgrade = 5,
    TodayKillMaxBoss = 6,
    TodayKillRandomEnemy = 7,
    TodayOpenAdBox = 8,
    TodayRotateWheel = 9,
    CompleteAllDaily = 10,
    MaxMission = 11,
    MaxPlayerLevel = 12,
    GetPet = 13,
    MaxPetLevel = 14,
    PetLevel = 15,
    TotalPetAttack = 16,
    PassGameInTime = 17,
};

// Unload (0) only marks a state not yet read; no quest is ever put into it.
enum class QuestState : std::int32_t { Unload = 0, Active = 1, Completed = 2, Claimed = 3 };

inline constexpr std::int32_t kDailyQuestType = 1;
inline constexpr std::int32_t kMainQuestType = 2;

std::string_view QuestTriggerName(QuestTriggerType type);
// The trigger of that exact name, or nothing.
std::optional<QuestTriggerType> ParseQuestTriggerType(std::string_view name);

std::string_view QuestStateName(QuestState state);
// The state of that exact name, or nothing.
std::optional<QuestState> ParseQuestState(std::string_view name);

}  // namespace bloomhold
