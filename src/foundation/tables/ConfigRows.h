#pragma once
// One-row tuning tables: the battle, the boosts, rebirth, endless mode, hormone and kidnap zombies.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// Tuning of boosts, rebirths, the tutorial fights and the hit points before the first rebirth (first row is used).
struct GameConfig {
    static constexpr std::string_view kTableName = "GameConfig";

    std::int32_t petMaxLevel = 20;
    float addCoinRate1 = 0.f;
    float addCoinRate2 = 0.f;
    float addCoinRate3 = 0.f;
    float addCoinDurtaion = 0.f;
    float speedupDuration = 0.f;
    float speedupRate = 0.f;
    std::int32_t maxRebornCount = 0;
    std::int32_t playerAutoAttackSpeed1 = 0;
    std::int32_t playerAutoAttackSpeed2 = 0;
    std::int32_t playerAutoAttackSpeed3 = 0;
    std::int32_t playerAutoAttackSpeed4 = 0;
    std::int32_t BeforeRebornMission1 = 0;
    BigNumberText BeforeRebornBlood1 = "0";
    std::int32_t BeforeRebornMission2 = 0;
    BigNumberText BeforeRebornBlood2 = "0";

    void Read(const RowReader& r) {
        r.Int("petMaxLevel", petMaxLevel);
        r.Float("addCoinRate1", addCoinRate1);
        r.Float("addCoinRate2", addCoinRate2);
        r.Float("addCoinRate3", addCoinRate3);
        r.Float("addCoinDurtaion", addCoinDurtaion);
        r.Float("speedupDuration", speedupDuration);
        r.Float("speedupRate", speedupRate);
        r.Int("maxRebornCount", maxRebornCount);
        r.Int("playerAutoAttackSpeed1", playerAutoAttackSpeed1);
        r.Int("playerAutoAttackSpeed2", playerAutoAttackSpeed2);
        r.Int("playerAutoAttackSpeed3", playerAutoAttackSpeed3);
        r.Int("playerAutoAttackSpeed4", playerAutoAttackSpeed4);
        r.Int("BeforeRebornMission1", BeforeRebornMission1);
        r.BigNumber("BeforeRebornBlood1", BeforeRebornBlood1);
        r.Int("BeforeRebornMission2", BeforeRebornMission2);
        r.BigNumber("BeforeRebornBlood2", BeforeRebornBlood2);
    }
};

// Tuning of the endless (auto-refill) offer and run (first row is used).
struct GameConfigForEndless {
    static constexpr std::string_view kTableName = "GameConfigForEndless";

    std::int32_t showEndlessConditon = 0;
    std::int32_t showEndlessFlagTime = 0;
    float showEndlessContinueTime = 0.f;
    std::int32_t endlessCDTime = 0;
    float endlessCreatBulletInterval = 0.f;

    void Read(const RowReader& r) {
        r.Int("showEndlessConditon", showEndlessConditon);
        r.Int("showEndlessFlagTime", showEndlessFlagTime);
        r.Float("showEndlessContinueTime", showEndlessContinueTime);
        r.Int("endlessCDTime", endlessCDTime);
        r.Float("endlessCreatBulletInterval", endlessCreatBulletInterval);
    }
};

// Tuning of the hormone (red-potion) zombie (first row is used).
struct GameConfigForHormone {
    static constexpr std::string_view kTableName = "GameConfigForHormone";

    std::int32_t hormoneMissionInterval = 0;
    std::int32_t hormoneCDTime = 0;
    std::int32_t hormoneEnemyID = 0;
    std::int32_t bloodRateForHormone = 0;

    void Read(const RowReader& r) {
        r.Int("hormoneMissionInterval", hormoneMissionInterval);
        r.Int("hormoneCDTime", hormoneCDTime);
        r.Int("hormoneEnemyID", hormoneEnemyID);
        r.Int("bloodRateForHormone", bloodRateForHormone);
    }
};

// Tuning of the kidnapping zombie, pet trials and pet sales (first row is used).
struct GameConfigForKidnap {
    static constexpr std::string_view kTableName = "GameConfigForKidnap";

    std::int32_t kidnapEnemyID = 0;
    std::int32_t kidnapEnemyFirstShowMission = 0;
    std::int32_t firstSpawnKidnapTime = 0;
    std::int32_t secondSpawnKidnapTime = 0;
    std::int32_t bloodRateForKidnap = 0;
    std::int32_t petOnSaleTime = 0;
    std::int32_t petUseTempTime = 0;
    std::int32_t firstUsePetID = 0;
    std::int32_t secondUsePetID = 0;

    void Read(const RowReader& r) {
        r.Int("kidnapEnemyID", kidnapEnemyID);
        r.Int("kidnapEnemyFirstShowMission", kidnapEnemyFirstShowMission);
        r.Int("firstSpawnKidnapTime", firstSpawnKidnapTime);
        r.Int("secondSpawnKidnapTime", secondSpawnKidnapTime);
        r.Int("bloodRateForKidnap", bloodRateForKidnap);
        r.Int("petOnSaleTime", petOnSaleTime);
        r.Int("petUseTempTime", petUseTempTime);
        r.Int("firstUsePetID", firstUsePetID);
        r.Int("secondUsePetID", secondUsePetID);
    }
};

}  // namespace bloomhold
