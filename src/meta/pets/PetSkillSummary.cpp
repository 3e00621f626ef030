/*
 * Adds up the first-skill values of the placed pets by skill type and turns a sum into the text of
 * a row.
 */
#include "meta/pets/PetSkillSummary.h"

#include <algorithm>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/pets/PetUi.h"

namespace bloomhold {

std::vector<SkillBonusSummary> BuildSkillSummary() {
    std::vector<SkillBonusSummary> lines;
    const PetCollection& pets = PetCollection::Instance();
    for (const auto& [petId, slot] : pets.ActivePets.GetValue()) {
        const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
        // A placed pet without a table row adds nothing to the summary.
        if (row == nullptr) continue;
        const float value = pets.GetPetSkillValue(petId);
        // Searched anew for each pet, because push_back below can invalidate earlier iterators.
        // Two pets of one type with 0.25 and 0.5 end as a single line of 0.75.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const SkillBonusSummary& l) { return l.skillType == row->skillType1; });
        if (line != lines.end()) {
            line->totalValue += value;
        } else {
            lines.push_back({row->skillUnlockSpriteName, value, row->skillType1 != "FillIntervalPlus", row->skillType1});
        }
    }
    return lines;
}

std::string PetSkillItem::ValueText(float value, bool showPercent) {
    // Totals stay fractions until this point: 0.25 is formatted as 25 and gets the percent sign.
    return showPercent ? pet_ui::DefaultNumber(value * 100.0f) + "%" : pet_ui::DefaultNumber(value);
}

void PetSkillItem::SetData(const std::string& iconName, float value, bool showPercent) {
    pet_ui::SetSprite(skillIcon_, "Atlas/PetSkill", iconName);
    null_safe::SetLabel(skillValue_, ValueText(value, showPercent));
}

}  // namespace bloomhold
