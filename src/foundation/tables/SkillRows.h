#pragma once
// Rows of the skills: the learnable skills and the prices of learning and upgrading.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// One learnable skill (keyed by `id`): its effect (a SkillEffectType name), timing and growth.
struct SkillInfo {
    static constexpr std::string_view kTableName = "SkillInfo";

    std::int32_t id = 0;
    std::string name;
    std::int32_t maxLevel = 0;
    bool instant = false;
    float cooldown = 0.f;
    float duration = 0.f;
    std::string type;
    std::int32_t growthType = 0;
    float baseValue = 0.f;
    float growthValue = 0.f;
    std::string atlasName;
    std::string spriteName;
    std::string note;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Text("name", name);
        r.Int("maxLevel", maxLevel);
        r.Bool("instant", instant);
        r.Float("cooldown", cooldown);
        r.Float("duration", duration);
        r.Text("type", type);
        r.Int("growthType", growthType);
        r.Float("baseValue", baseValue);
        r.Float("growthValue", growthValue);
        r.Text("atlasName", atlasName);
        r.Text("spriteName", spriteName);
        r.Text("note", note);
    }
};

// Row n (by position, whatever `id` says) prices the (n+1)-th skill learned and the upgrades of slot n.
struct SkillCostInfo {
    static constexpr std::string_view kTableName = "SkillCostInfo";

    std::int32_t id = 0;
    BigNumberText learnCost = "0";
    std::int32_t learnMission = 0;
    std::vector<BigNumberText> upgradeCosts;
    std::vector<std::int32_t> upgradeMissions;

    void Read(const RowReader& r) {
        r.Int("id", id);
        r.BigNumber("learnCost", learnCost);
        r.Int("learnMission", learnMission);
        r.BigNumberList("upgradeCosts", upgradeCosts);
        r.IntList("upgradeMissions", upgradeMissions);
    }
};

}  // namespace bloomhold
