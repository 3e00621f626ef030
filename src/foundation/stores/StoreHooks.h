#pragma once
// The questions the foundation stores ask the game above them: the quest manager is told of
// currency gains and new pets and asked how many quests can be claimed, and the gun is asked to
// redraw the hero after a rebirth. Seams, so the foundation never names those classes: the meta
// scene's builder installs the first quest manager, the battle's builder the gun. Empty: nothing
// happens (and no quest is claimable). Main thread only; plain singleton, fresh with each engine.

#include <cstdint>

#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"
#include "foundation/stores/IClaimableQuests.h"
#include "foundation/stores/IHeroFigure.h"
#include "foundation/stores/IQuestGains.h"

namespace bloomhold {

class StoreHooks final : public Singleton<StoreHooks> {
public:
    // QuestManager.GetCoin / GetDiamond / GetStar with the amount actually added, GetPet.
    Seam<IQuestGains> questGains;
    // The quest manager's number of claimable quests.
    Seam<IClaimableQuests> claimableQuests;
    // Gun.ChangePlayerDisplay: the hero form changed without a fight-state change.
    Seam<IHeroFigure> heroFigure;

    // The claimable quests, 0 while nobody answers.
    std::int32_t ClaimableQuestCount() const {
        const IClaimableQuests* quests = claimableQuests.Get();
        return quests != nullptr ? quests->ClaimableQuestCount() : 0;
    }
};

}  // namespace bloomhold
