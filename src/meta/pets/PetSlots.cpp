/*
 * Combines the lock table with the stored preferences to tell whether a pet place is locked, and
 * searches the placed pets for the one on a place.
 */
#include "meta/pets/PetSlots.h"

#include <string>

#include "battle/pets/PetManager.h"
#include "engine/prefs/Prefs.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold::pet_slots {

namespace {

std::string Key(std::int32_t slot) { return PetManager::kSlotKeyPrefix + std::to_string(slot); }

bool LockedByTable(std::int32_t slot) {
    const PetLockPosInfo* row = ConfigTables::Get().petLockPosInfos.Find(slot);
    return row != nullptr && row->bLock;
}

}  // namespace

bool IsLocked(std::int32_t slot) {
    // The table is asked first, so a key stored for a place without bLock has no effect.
    if (!LockedByTable(slot)) return false;
    const engine::PreferenceStore& prefs = engine::Prefs::Current();
    // HasKey guards GetInt, so a missing key counts as locked whatever GetInt would return. A
    // stored value other than 1 means unlocked.
    return !prefs.HasKey(Key(slot)) || prefs.GetInt(Key(slot)) == 1;
}

bool RefreshLocked(std::int32_t slot) {
    if (!LockedByTable(slot)) return false;
    engine::PreferenceStore& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(Key(slot))) {
        prefs.SetInt(Key(slot), 1);
        return true;
    }
    return prefs.GetInt(Key(slot)) == 1;
}

std::int32_t PetOnSlot(std::int32_t slot) { return PetOnSlot(PetCollection::Instance().ActivePets.GetValue(), slot); }

std::int32_t PetOnSlot(const PetCollection::IntDict::Map& places, std::int32_t slot) {
    // The map is keyed by pet, so finding a slot takes a walk; the first match wins.
    for (const auto& [pet, at] : places)
        if (at == slot) return pet;
    return -1;
}

}  // namespace bloomhold::pet_slots
