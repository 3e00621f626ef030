// The pet's skills: up to three effects switched on at given levels, added to the fight's bonus
// totals while the pet stands on its slot.
#include <string>

#include "battle/pets/Pet.h"
#include "battle/skills/SkillManager.h"
#include "foundation/stores/PetCollection.h"

namespace bloomhold {

namespace {

struct PetSkillRow {
    std::int32_t unlockLevel;
    const std::string& type;
    float value;
};

PetSkillRow SkillRow(const PetInfo& info, int index) {
    switch (index) {
        case 0: return {info.skillUnlockLevel1, info.skillType1, info.skillValue1};
        case 1: return {info.skillUnlockLevel2, info.skillType2, info.skillValue2};
        default: return {info.skillUnlockLevel3, info.skillType3, info.skillValue3};
    }
}

}  // namespace

void Pet::ApplyUnlockedSkills() {
    if (!petInfo_) return;
    const std::int32_t level = PetCollection::Instance().GetPetLevel(petInfo_->id);
    for (int i = 0; i < kSkillCount; ++i) {
        const PetSkillRow row = SkillRow(*petInfo_, i);
        if (skillApplied_[static_cast<std::size_t>(i)] || level < row.unlockLevel) continue;
        skillApplied_[static_cast<std::size_t>(i)] = true;
        SkillManager::Instance()->ApplyPetSkill(row.type, row.value, {});
    }
}

// Takes off what ApplyUnlockedSkills added, by the flags alone: a level lowered while the pet
// stood on its slot must not leave its bonus behind for good.
void Pet::RemoveAppliedSkills() {
    if (!petInfo_) return;
    for (int i = 0; i < kSkillCount; ++i) {
        if (!skillApplied_[static_cast<std::size_t>(i)]) continue;
        const PetSkillRow row = SkillRow(*petInfo_, i);
        skillApplied_[static_cast<std::size_t>(i)] = false;
        SkillManager::Instance()->ApplyPetSkill(row.type, -row.value, {});
    }
}

}  // namespace bloomhold
