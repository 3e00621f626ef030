/*
 * Builds the order in which the pet screens list pets. PetSortComparer turns star, stored level
 * and id into one lexicographic key, SortPets applies it, and GetSortPetData sorts two groups
 * separately before joining them, so a strong unowned pet still comes after a weak owned one.
 */
#include "battle/pets/PetSort.h"

#include <algorithm>
#include <tuple>

#include "battle/pets/PetManager.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

std::int32_t Star(std::int32_t petId) {
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
    return row != nullptr ? row->star : 0;
}

}  // namespace

// The id as last key keeps two different pets from comparing equal, so the unstable std::sort
// still gives one fixed order.
bool PetSortComparer::operator()(std::int32_t a, std::int32_t b) const {
    const PetCollection& pets = PetCollection::Instance();
    // Stars and levels descending: compare b's key with a's.
    return std::make_tuple(Star(b), pets.GetPetLevel(b), a) < std::make_tuple(Star(a), pets.GetPetLevel(a), b);
}

void SortPets(std::vector<std::int32_t>& petIds) { std::sort(petIds.begin(), petIds.end(), PetSortComparer{}); }

std::vector<std::int32_t> PetManager::GetSortPetData() {
    const PetCollection& pets = PetCollection::Instance();
    const std::vector<std::int32_t> trial = pets.TempUnlockPets.GetValue();
    const auto isTrial = [&trial](std::int32_t id) { return std::find(trial.begin(), trial.end(), id) != trial.end(); };

    std::vector<std::int32_t> owned;
    for (std::int32_t id : pets.UnlockPets.GetValue())
        if (!isTrial(id)) owned.push_back(id);
    SortPets(owned);

    // Trial pets were kept out of the first group, so they are added here by hand.
    std::vector<std::int32_t> others;
    for (const auto& [id, row] : ConfigTables::Get().petInfos)
        if (!pets.IsPetOwned(id)) others.push_back(id);
    others.insert(others.end(), trial.begin(), trial.end());
    SortPets(others);

    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

}  // namespace bloomhold
