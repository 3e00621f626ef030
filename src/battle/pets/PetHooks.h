#pragma once
// The call the pets make into the screens above the battle: the main screen's pet-sale entry
// (the quest manager hears of pet upgrades through BattleHooks::quests). Each is an event: the owner
// subscribes with itself as owner and the engine drops the subscription when it is destroyed.
// With nothing subscribed a call does nothing. Main thread only; plain singleton, fresh with
// each engine.

#include <cstdint>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class PetHooks final : public Singleton<PetHooks> {
public:
    // MainWindow.ShowPetOnSalePart(show): the sale entry of the main screen.
    engine::Event<bool> showPetOnSalePart;
};

}  // namespace bloomhold
