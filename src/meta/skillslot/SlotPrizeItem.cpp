/*
 * Gives one reel item the icon of a skill and lets the item remove its own object.
 */
#include "meta/skillslot/SlotPrizeItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/stores/SkillBook.h"

namespace bloomhold {

void SlotPrizeItem::Init(std::int32_t skillId) {
    skillId_ = skillId;
    const SkillInfo* info = SkillBook::Instance().skillInfos.Find(skillId);
    // An unknown skill leaves the old sprite in place, though skillId_ already holds the new id.
    if (engine::Image* icon = icon_.Get(); icon != nullptr && info != nullptr)
        icon->SetSprite(AtlasUtil::GetSprite(info->atlasName, info->spriteName));
}

void SlotPrizeItem::Destroy() { engine::Destroy(&gameObject()); }

}  // namespace bloomhold
