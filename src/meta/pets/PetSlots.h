#pragma once
// The six pet places as the pet screens see them: locked by PetLockPosInfo.bLock until bought
// with stars; "PetArrangeCard_Pos_<slot>" is 1 while a locked place is still locked (written
// the first time its card shows) and 0 once bought. Places without bLock never get the key.

#include <cstdint>

#include "foundation/stores/PetCollection.h"

namespace bloomhold::pet_slots {

// Locked now: bLock set and the key absent or 1.
bool IsLocked(std::int32_t slot);
// The same, storing 1 for a locked place whose key is missing.
bool RefreshLocked(std::int32_t slot);
// The pet standing on the slot, -1 when none.
std::int32_t PetOnSlot(std::int32_t slot);
// The same in `places` (pet id → slot, as ActivePets stores them), for a caller that read them once.
std::int32_t PetOnSlot(const PetCollection::IntDict::Map& places, std::int32_t slot);

}  // namespace bloomhold::pet_slots
