#pragma once
// The call the pets make into the screens above the battle: the main screen's pet-sale entry
// (the quest manager hears of pet upgrades through BattleHooks::quests). A seam: the main
// window's builder installs the window; empty, the entry is not shown. Main thread only; plain
// singleton, fresh with each engine.

#include "battle/pets/IPetSaleEntry.h"
#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class PetHooks final : public Singleton<PetHooks> {
public:
    // MainWindow.ShowPetOnSalePart(show): the sale entry of the main screen.
    Seam<IPetSaleEntry> saleEntry;

    // The entry shown or hidden; nothing while nobody answers.
    void ShowPetOnSalePart(bool show) {
        if (IPetSaleEntry* entry = saleEntry.Get()) entry->ShowPetOnSalePart(show);
    }
};

}  // namespace bloomhold
