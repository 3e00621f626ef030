#pragma once
// SkillItem: one learned skill as a row of the hero screen: "Lv. n", the description with the
// skill's current value in place of "##" (or "##%" as a whole percentage), and either "MAX", the
// coin cost of the next upgrade (pressable when the player has the coins) or the mission that
// unlocks it. Its button buys the upgrade: the skill's level + 1 for the slot's cost in coins.
// The hero screen refreshes the rows after a purchase.
//
// SkillLearnButton: the label with the coin cost of learning the next skill, written before its
// first frame (left as it is once every skill is learned, when there is no next cost).

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/SkillRows.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct SkillItemRefs {
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Text> curLevelTxt;
    engine::Ref<engine::Text> noteTxt;
    engine::Ref<engine::Text> costTxt;
    engine::Ref<engine::Text> missionTxt;
    engine::Ref<engine::Text> addLvlTxt;
    engine::Ref<engine::Image> icon;
};

class SkillItem : public CachedComponent {
public:
    SkillItem() = default;
    explicit SkillItem(SkillItemRefs refs) : refs_(std::move(refs)) {}

    // The row for the skill in slot `posId`: shown, refreshed and moved to the end of its list.
    void Init(std::int32_t posId, std::int32_t skillId);
    void RefreshDisplay();
    void Release() { inited_ = false; }
    // The upgrade button's click.
    void OnUpgradeClick();

    // The description with the value in place: what RefreshDisplay writes into noteTxt.
    static std::string Describe(const SkillInfo& info);

    std::int32_t PosId() const { return posId_; }
    std::int32_t SkillId() const { return skillId_; }
    bool Inited() const { return inited_; }
    const SkillItemRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    SkillItemRefs refs_;
    std::int32_t posId_ = -1;
    std::int32_t skillId_ = 0;
    bool inited_ = false;
    SkillInfo skillInfo_;
};

class SkillLearnButton : public engine::Component {
public:
    SkillLearnButton() = default;
    explicit SkillLearnButton(engine::Ref<engine::Text> learnCost) : learnCost_(std::move(learnCost)) {}

    engine::Ref<engine::Text> curLevelTxt;
    engine::Ref<engine::Text> curAttackTxt;
    engine::Ref<engine::Text> addAttackTxt;

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> learnCost_;
};

}  // namespace bloomhold
