#pragma once
// The pet screen's summary of the placed pets' first skills: one line per skill type, in the
// order its first pet was met in the active-pet table, with that pet's icon and the summed
// skill values; shown as a percentage except for "FillIntervalPlus".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct SkillBonusSummary {
    std::string iconSprite;  // in "Atlas/PetSkill"
    float totalValue = 0.0f;
    bool showPercent = true;
    std::string skillType;   // the effect's name, as PetInfo.skillType1 writes it
};

// The summary of the pets now in "ActivePets".
std::vector<SkillBonusSummary> BuildSkillSummary();

// One summary row: icon and "<value x 100>%" (or the plain value).
class PetSkillItem : public engine::Component {
public:
    PetSkillItem(engine::Ref<engine::Image> skillIcon, engine::Ref<engine::Text> skillValue)
        : skillIcon_(std::move(skillIcon)), skillValue_(std::move(skillValue)) {}
    void SetData(const std::string& iconName, float value, bool showPercent);
    static std::string ValueText(float value, bool showPercent);

private:
    engine::Ref<engine::Image> skillIcon_;
    engine::Ref<engine::Text> skillValue_;
};

}  // namespace bloomhold
