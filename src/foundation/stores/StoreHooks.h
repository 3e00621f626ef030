#pragma once
// The calls the foundation stores make into the game above them: the quest manager is told
// of currency gains and new pets and asked how many quests can be claimed, and the gun is
// asked to redraw the hero after a rebirth. They are events, so the foundation never names
// those classes; subscribe with the subscribing component as owner and the engine drops the
// subscription when it is destroyed. Nothing subscribed: nothing happens (and no quest is
// claimable).

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class StoreHooks final : public Singleton<StoreHooks> {
public:
    // QuestManager.GetCoin / GetDiamond / GetStar with the amount actually added.
    engine::Event<const std::string&> questCoinGained;
    engine::Event<const std::string&> questDiamondGained;
    engine::Event<const std::string&> questStarGained;
    // QuestManager.GetPet with the pet id.
    engine::Event<std::int32_t> questPetGained;
    // The quest manager adds its number of claimable quests to the total it is handed.
    engine::Event<std::int32_t&> countClaimableQuests;
    // Gun.ChangePlayerDisplay: the hero form changed without a fight-state change.
    engine::Event<> heroFigureChanged;

    std::int32_t ClaimableQuestCount() {
        std::int32_t total = 0;
        countClaimableQuests.Raise(total);
        return total;
    }
};

}  // namespace bloomhold
