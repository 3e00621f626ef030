/*
 * Maps a pet's state to a single visible button with its text. The state comes from PetCollection
 * and may be turned into ESource before any button is touched, so the value returned is the one on
 * show and not always the stored one.
 */
#include "meta/pets/PetButtons.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

using null_safe::SetLabel;
using null_safe::SetPressable;
using null_safe::SetShown;

PetButtonState ShowPetButtons(const PetButtonsRefs& refs, std::int32_t petId) {
    const PetCollection& pets = PetCollection::Instance();
    PetButtonState state = pets.GetPetButtonState(petId);
    // A trial pet the star store does not sell has no price to offer: only where it comes from.
    if (state == PetButtonState::EBuy && !ShopData::Instance().storeByPet.Contains(petId)) state = PetButtonState::ESource;
    // All four are hidden first, so refs reused for another pet keep no button from the last one,
    // and the Null case ends with none visible.
    SetShown(refs.btnUpgrade, false);
    SetShown(refs.btnWatchVideo, false);
    SetShown(refs.btnBuy, false);
    SetShown(refs.btnSource, false);
    switch (state) {
        case PetButtonState::Null:
            Dbg::LogError("button state is false!!");
            return state;
        case PetButtonState::EUpgradeCan:
        case PetButtonState::EUpgradeNotCan:
            SetShown(refs.btnUpgrade, true);
            // Both upgrade states share this button, and only the state decides whether it takes
            // presses; the level test below changes the text alone.
            SetPressable(refs.btnUpgrade, state == PetButtonState::EUpgradeCan);
            // At petMaxLevel the cost is not asked for at all.
            SetLabel(refs.textUpgradeCost, pets.GetPetLevel(petId) == ConfigTables::Get().gameConfig.petMaxLevel
                                               ? std::string("Max")
                                               : BigNumberUtil::ToUnitString(pets.GetPetUpgradeCost(petId)));
            return state;
        case PetButtonState::EUpgradeByVideo:
            SetShown(refs.btnWatchVideo, true);
            SetLabel(refs.textWatchVieo, BigNumberUtil::ToUnitString(pets.GetPetUpgradeCost(petId)));
            return state;
        case PetButtonState::EBuy:
            SetShown(refs.btnBuy, true);
            SetLabel(refs.textBuyPrice, pets.GetPetStarPrice(petId));
            return state;
        case PetButtonState::ESource: {
            const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
            SetShown(refs.btnSource, true);
            SetLabel(refs.textSource, row != nullptr ? row->sourceDes : std::string());
            return state;
        }
    }
    // Each case above returns, so only a value outside them gets here, with the four buttons still
    // hidden.
    Dbg::LogError("button state is false!! do not have this state");
    return state;
}

}  // namespace bloomhold
