#pragma once
// PetCage: a cage with a pet, dropped by the kidnap zombie. Init places it 30 units left of the
// zombie's feet, shows the pet's picture (the PetInfo row of the reward's pet id, atlas
// "Atlas/Pet"; "protagonist_1" for a reward that is not a pet), reports the drop (entry "5"),
// carries it along "parabola01" to (0, y), where it falls onto the field, and calls for help
// (the looping sound "help"). A tap opens it once: the reward goes to the session's box
// fields, the cage is handed back, the help call stops and, for a pet the player does not own
// yet, PetCageOpenWindow opens with GameSession.cagePetId set. A cage of an owned pet gives
// nothing. A pet id that is not a number counts as no pet (logged). Swipes do nothing.

#include <cstdint>
#include <optional>
#include <utility>

#include "battle/drops/DropBox.h"
#include "foundation/session/RewardData.h"

namespace bloomhold {

class PetCage : public DropBox {
public:
    PetCage() : DropBox({}, "5") {}
    explicit PetCage(DropBoxRefs refs) : DropBox(std::move(refs), "5") {}

    void Init(const RewardData& reward, float x, float y);
    void OnTouch() override;

    // The pet id of a "pet" reward whose value is a whole number; nothing otherwise.
    static std::optional<std::int32_t> RewardPetId(const RewardData& reward);
};

}  // namespace bloomhold
