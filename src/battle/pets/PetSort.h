#pragma once
// The pet screens' order of pet ids: by PetInfo.star descending, then by stored level
// descending (1 for a pet without one), then by id ascending. Ids without a PetInfo row sort
// as star 0.

#include <cstdint>
#include <vector>

namespace bloomhold {

struct PetSortComparer {
    bool operator()(std::int32_t a, std::int32_t b) const;
};

// Sorts in place with PetSortComparer.
void SortPets(std::vector<std::int32_t>& petIds);

}  // namespace bloomhold
