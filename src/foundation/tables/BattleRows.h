#pragma once
// Rows of the battle: missions, zombies, backgrounds, beans, boss drop boxes, bestiary zombies.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// One mission (keyed by `mission`; -3..0 are the tutorial fights): its hit points, rewards and wave.
struct MissionInfo {
    static constexpr std::string_view kTableName = "MissionInfo";

    std::int32_t mission = 0;
    BigNumberText blood = "0";
    std::int32_t rebornCd = 0;
    BigNumberText rewardCoin = "0";
    BigNumberText rewardDiamond = "0";
    std::int32_t rewardBullet = 0;
    std::vector<std::int32_t> enemyIds;
    std::vector<std::int32_t> enemyCounts;

    void Read(const RowReader& r) {
        r.Int("mission", mission, Need::Required);
        r.BigNumber("blood", blood);
        r.Int("rebornCd", rebornCd);
        r.BigNumber("rewardCoin", rewardCoin);
        r.BigNumber("rewardDiamond", rewardDiamond);
        r.Int("rewardBullet", rewardBullet);
        r.IntList("enemyIds", enemyIds);
        r.IntList("enemyCounts", enemyCounts);
    }
};

// One zombie kind (keyed by `id`): type, speed, share of the mission's hit points and its assets.
struct EnemyInfo {
    static constexpr std::string_view kTableName = "EnemyInfo";

    std::int32_t id = 0;
    std::string name;
    std::int32_t enemyType = 0;
    float speed = 0.f;
    BigNumberText bloodWeight = "0";
    std::string prefabName;
    std::string atlasName;
    std::string spriteName;
    std::string newUnlockPrefabName;
    std::string progressSpriteName;
    std::string diedEffectName;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Text("name", name);
        r.Int("enemyType", enemyType);
        r.Float("speed", speed);
        r.BigNumber("bloodWeight", bloodWeight);
        r.Text("prefabName", prefabName);
        r.Text("atlasName", atlasName);
        r.Text("spriteName", spriteName);
        r.Text("newUnlockPrefabName", newUnlockPrefabName);
        r.Text("progressSpriteName", progressSpriteName);
        r.Text("diedEffectName", diedEffectName);
    }
};

// A field background that takes over from mission `unlockMission` on (the key).
struct BGInfo {
    static constexpr std::string_view kTableName = "BGInfo";

    std::int32_t id = 0;
    std::int32_t unlockMission = 0;
    std::string path;

    void Read(const RowReader& r) {
        r.Int("id", id);
        r.Int("unlockMission", unlockMission, Need::Required);
        r.Text("path", path);
    }
};

// A bean kind (1 normal, 2 red) and its sprites; beans carry private copies of it.
struct BulletInfo {
    static constexpr std::string_view kTableName = "BulletInfo";

    std::int32_t id = 0;
    BigNumberText attack = "0";
    std::string atlasName;
    std::string spriteName;
    std::string frameSpriteName;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.BigNumber("attack", attack);
        r.Text("atlasName", atlasName);
        r.Text("spriteName", spriteName);
        r.Text("frameSpriteName", frameSpriteName);
    }
};

// One prize of a boss's gift box, drawn by `weight`.
struct DropBoxInfo {
    static constexpr std::string_view kTableName = "DropBoxInfo";

    std::int32_t id = 0;
    std::string rewardType;
    float rewardCount = 0.f;
    float weight = 0.f;
    std::int32_t enemyId = 0;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Text("rewardType", rewardType);
        r.Float("rewardCount", rewardCount);
        r.Float("weight", weight);
        r.Int("enemyId", enemyId);
    }
};

// A zombie kind of the bestiary and its one-time star reward.
struct ChartEnemyInfo {
    static constexpr std::string_view kTableName = "ChartEnemyInfo";

    std::int32_t id = 0;
    std::int32_t unlockStarCost = 0;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Int("unlockStarCost", unlockStarCost);
    }
};

}  // namespace bloomhold
