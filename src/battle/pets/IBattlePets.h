#pragma once
// IBattlePets: what the controller and the zombies ask of the pets on the field. The pet
// manager answers; the battle's builder installs it in the seams of the controller and the
// enemy manager. Nobody installed: nothing happens and LoadPet gives nullptr.

#include <cstdint>

namespace bloomhold {

class Pet;

class IBattlePets {
public:
    // Every pet and every pet ownership removed (a new game, the hero's death).
    virtual void DestroyAllPet() = 0;
    // Every trial pet ended; then the sale opens (openSale) or closes.
    virtual void DestoryAllTempPet(bool openSale) = 0;
    // Every pet hidden (the rebirth).
    virtual void HideAllPet() = 0;
    // A new pet object of `petId` (a kidnap zombie carries it), or nullptr.
    virtual Pet* LoadPet(std::int32_t petId) = 0;

protected:
    IBattlePets() = default;
    IBattlePets(const IBattlePets&) = default;
    IBattlePets& operator=(const IBattlePets&) = default;
    ~IBattlePets() = default;
};

}  // namespace bloomhold
