/*
 * Shows a star or pet prize in one wheel slot by switching between two sibling parts. A pet prize
 * is also settled here, as the pet drawn goes back into the caller's row.
 */
#include "meta/wheel/WheelItem.h"

#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "meta/common/RewardViews.h"

namespace bloomhold {

using null_safe::SetLabel;
using null_safe::SetShown;

void WheelItem::Init(std::int32_t id, OrderedMap<std::int32_t, WheelRewardInfo>& prizes) {
    WheelRewardInfo* row = prizes.Find(id);
    if (row == nullptr) {
        Dbg::LogErrorFormat("WheelItem: no WheelRewardInfo row {0}", id);
        return;
    }
    // A reward type other than these two leaves the slot and prizeId_ unchanged.
    if (row->rewardType == "star") {
        prizeId_ = id;
        SetShown(refs_.normalReward, true);
        SetShown(refs_.petReward, false);
        reward_views::ShowCurrencyIcon(refs_.normalRewardIcon, "star");
        SetLabel(refs_.normalRewardCount, "X" + BigNumberUtil::ToUnitString(row->rewardCount));
    } else if (row->rewardType == "pet") {
        prizeId_ = id;
        SetShown(refs_.petReward, true);
        SetShown(refs_.normalReward, false);
        // For pets, rewardCount holds a pet id as text. Each Init call draws again, so calling it
        // twice can change the prize; an empty pool keeps the row's own id.
        if (!row->petPool.empty()) {
            const int last = static_cast<int>(row->petPool.size()) - 1;
            row->rewardCount = std::to_string(row->petPool[static_cast<std::size_t>(engine::Random::Global().RangeInclusive(0, last))]);
        }
        if (const PetInfo* pet = reward_views::FindPet(row->rewardCount, "WheelItem"))
            reward_views::ShowPet(*pet, refs_.petIcon, refs_.petMask, {refs_.petBorder1, refs_.petBorder2}, refs_.petStars);
    }
}

}  // namespace bloomhold
