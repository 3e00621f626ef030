/*
 * Answers what the player has learned and what the next step costs, by joining the stored slot and
 * level dictionaries with the skill and cost tables. The number of learned skills doubles as the
 * key of the next learning price, and a slot's upgrade price is found through the level of the
 * skill sitting in it.
 */
#include "foundation/stores/SkillBook.h"

#include "foundation/log/Dbg.h"
#include "foundation/tables/OwnerTables.h"

namespace bloomhold {

SkillBook::SkillBook() {
    skillInfos = LoadSkillInfos();
    skillCostInfos = LoadSkillCostInfos();
}

bool SkillBook::AreAllSkillsLearned() const { return SkillLevel.Count() >= skillCostInfos.Size(); }

std::vector<std::int32_t> SkillBook::GetUnlearnedSkills() const {
    const auto levels = SkillLevel.GetValue();
    std::vector<std::int32_t> out;
    for (const auto& [id, info] : skillInfos)
        if (!levels.Contains(id)) out.push_back(id);
    return out;
}

std::string SkillBook::GetNextLearnCost() const {
    return skillCostInfos.At(static_cast<std::int32_t>(SkillLevel.Count())).learnCost;
}

std::int32_t SkillBook::GetNextLearnMission() const {
    return skillCostInfos.At(static_cast<std::int32_t>(SkillLevel.Count())).learnMission;
}

std::int32_t SkillBook::GetSkillLevel(std::int32_t skillId) const {
    const auto levels = SkillLevel.GetValue();
    if (!levels.Contains(skillId)) Dbg::LogError("skillId is " + std::to_string(skillId));
    return levels.At(skillId);
}

bool SkillBook::IsSlotAtMax(std::int32_t slot) const {
    const std::int32_t skill = SkillPos.GetAt(slot);
    const std::int32_t level = GetSkillLevel(skill);
    // The cast keeps the comparison signed; against a bare size_t a negative level would turn into
    // a huge number.
    if (level >= static_cast<std::int64_t>(SlotRow(slot).upgradeCosts.size())) return true;
    return level >= skillInfos.At(skill).maxLevel;
}

std::string SkillBook::GetSlotUpgradeCost(std::int32_t slot) const {
    const std::int32_t level = GetSkillLevel(SkillPos.GetAt(slot));
    // Level 1 reads entry 0. A level past the end, or level 0, makes at() throw std::out_of_range.
    return SlotRow(slot).upgradeCosts.at(static_cast<std::size_t>(level - 1));
}

std::int32_t SkillBook::GetSlotUpgradeMission(std::int32_t slot) const {
    const std::int32_t level = GetSkillLevel(SkillPos.GetAt(slot));
    return SlotRow(slot).upgradeMissions.at(static_cast<std::size_t>(level - 1));
}

float SkillBook::GetSkillValue(std::int32_t skillId) const {
    const SkillInfo& info = skillInfos.At(skillId);
    if (info.growthType != 2) return info.baseValue;
    // Base 10, growth 2.5 and level 3 give 15. Only this branch needs the skill to be learned.
    return info.baseValue + info.growthValue * static_cast<float>(GetSkillLevel(skillId) - 1);
}

void SkillBook::ResetSkills() const {
    // Both go together: a slot left pointing at a skill without a level would make the slot
    // queries throw.
    SkillPos.Clear();
    SkillLevel.Clear();
}

}  // namespace bloomhold
