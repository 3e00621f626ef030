#pragma once
// IPetSaleEntry: the main screen's entry of the pet sale, shown while a sale runs. The main
// window answers; its builder installs it in PetHooks::saleEntry. Nobody installed: no entry
// shows (the sale itself still runs).

namespace bloomhold {

class IPetSaleEntry {
public:
    // Shows (with the stored sale pet's picture) or hides the entry.
    virtual void ShowPetOnSalePart(bool show) = 0;

protected:
    IPetSaleEntry() = default;
    IPetSaleEntry(const IPetSaleEntry&) = default;
    IPetSaleEntry& operator=(const IPetSaleEntry&) = default;
    ~IPetSaleEntry() = default;
};

}  // namespace bloomhold
