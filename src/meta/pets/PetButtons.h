#pragma once
// The buttons a pet offers by its state, as the pet grid's items and the pet's detail popup
// show them: one of upgrade (its cost, "Max" at the last level; pressable only when it can be
// paid), upgrade by video (its cost), buy (the star price) or where it comes from (the
// table's source text). A trial pet the star store does not sell shows where it comes from.

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/stores/PetCollection.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bloomhold {

struct PetButtonsRefs {
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnWatchVideo;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnSource;
    engine::Ref<engine::Text> textUpgradeCost;
    engine::Ref<engine::Text> textWatchVieo;
    engine::Ref<engine::Text> textBuyPrice;
    engine::Ref<engine::Text> textSource;
};

// Hides the four buttons, shows the one for pet `petId`'s state with its text and returns
// that state (Null, logged, when the pet has none).
PetButtonState ShowPetButtons(const PetButtonsRefs& refs, std::int32_t petId);

}  // namespace bloomhold
