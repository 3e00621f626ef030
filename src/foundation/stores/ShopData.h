#pragma once
// The store behind the lucky wheel and the pet store: the wheel's prizes, the spin
// counters and the pets sold for stars. Created (tables loaded) on first touch.
//
// storeList holds every StoreInfo row from the dearest starCost down (rows of equal cost
// keep their file order); storeByPet the same rows by petId (a pet sold twice is a
// TableError). Spins left today live under the day's key "<day>LeftRotateCount" (default 5).

#include <cstdint>
#include <vector>

#include "foundation/core/Singleton.h"
#include "foundation/prefs/ScalarPrefs.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/ShopRows.h"

namespace bloomhold {

class ShopData final : public Singleton<ShopData> {
public:
    ShopData();

    static constexpr std::int32_t rotateCooldownSeconds = 300;

    OrderedMap<std::int32_t, WheelRewardInfo> wheelRewards{"WheelRewardInfo by id"};
    std::vector<StoreInfo> storeList;
    OrderedMap<std::int32_t, StoreInfo> storeByPet{"StoreInfo by petId"};
    DateTimePref lastRotateDate{"LastRotateDate"};
    IntPref totalRotateCount{"TotalRotateCount", 0};

    // Spins left today (the day taken at each call).
    std::int32_t GetLeftRotateCount() const;
    void SetLeftRotateCount(std::int32_t count) const;
};

}  // namespace bloomhold
