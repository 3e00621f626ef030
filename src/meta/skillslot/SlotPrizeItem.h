#pragma once
// SlotPrizeItem: one skill icon on a reel of the skill slot machine.

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Image;
}

namespace bloomhold {

class SlotPrizeItem : public CachedComponent {
public:
    explicit SlotPrizeItem(engine::Ref<engine::Image> icon = {}) : icon_(std::move(icon)) {}

    // Shows the icon of the skill's SkillInfo row.
    void Init(std::int32_t skillId);
    // Removes the item's own object.
    void Destroy();

    std::int32_t SkillId() const { return skillId_; }
    const engine::Ref<engine::Image>& Icon() const { return icon_; }

private:
    engine::Ref<engine::Image> icon_;
    std::int32_t skillId_ = 0;
};

}  // namespace bloomhold
