#pragma once
// The learned skills: which skill sits in which of the six slots, the level of every learned
// skill, and the tables that price learning and upgrading. Created (tables loaded) on first
// touch. Row n of the cost table (by position) prices the (n+1)-th skill learned and the
// upgrades of slot n.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/prefs/DictionaryPref.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/SkillRows.h"

namespace bloomhold {

class SkillBook final : public Singleton<SkillBook> {
public:
    SkillBook();

    using IntDict = DictionaryPref<std::int32_t, std::int32_t>;

    IntDict SkillPos{"SkillPos"};      // slot (0..5) -> skill id
    IntDict SkillLevel{"SkillLevel"};  // skill id -> level

    std::vector<PrefValue*> AllValues() { return {&SkillPos, &SkillLevel}; }

    OrderedMap<std::int32_t, SkillInfo> skillInfos{"SkillInfo by id"};
    OrderedMap<std::int32_t, SkillCostInfo> skillCostInfos{"SkillCostInfo by position"};

    bool AreAllSkillsLearned() const;
    // Skill ids in table order that have no level yet.
    std::vector<std::int32_t> GetUnlearnedSkills() const;
    // Price and mission of the next skill to learn (a MissingKeyError once all are learned).
    std::string GetNextLearnCost() const;
    std::int32_t GetNextLearnMission() const;
    // The stored level; an unlearned skill logs "skillId is <id>" and is a MissingKeyError.
    std::int32_t GetSkillLevel(std::int32_t skillId) const;
    // True when the slot's skill has reached the end of the slot's upgradeCosts, or its maxLevel.
    bool IsSlotAtMax(std::int32_t slot) const;
    // Entry level - 1 of the slot row's upgradeCosts / upgradeMissions.
    std::string GetSlotUpgradeCost(std::int32_t slot) const;
    std::int32_t GetSlotUpgradeMission(std::int32_t slot) const;
    // baseValue + growthValue x (level - 1) for growthType 2, else baseValue.
    float GetSkillValue(std::int32_t skillId) const;
    // Forgets every slot and level (rebirth).
    void ResetSkills() const;

private:
    const SkillCostInfo& SlotRow(std::int32_t slot) const { return skillCostInfos.At(slot); }
};

}  // namespace bloomhold
