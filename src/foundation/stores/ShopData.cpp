#include "foundation/stores/ShopData.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/DayKeys.h"
#include "foundation/tables/OwnerTables.h"
#include "foundation/tables/TableIndex.h"

namespace bloomhold {
namespace {

constexpr std::string_view kLeftRotateCount = "LeftRotateCount";

}  // namespace

ShopData::ShopData() {
    wheelRewards = LoadWheelRewardInfos();
    storeList = LoadStoreInfos();
    for (std::size_t i = 0; i < storeList.size(); ++i)
        AddRow(storeByPet, storeList[i].petId, storeList[i], StoreInfo::kTableName, i, "petId");
    // Dearest first. A strict comparison keeps this a valid ordering (an "at least as dear"
    // test is not one); equal prices stay in file order.
    std::stable_sort(storeList.begin(), storeList.end(), [](const StoreInfo& a, const StoreInfo& b) {
        return BigNumberUtil::GreaterThan(a.starCost, b.starCost);
    });
}

std::int32_t ShopData::GetLeftRotateCount() const { return engine::Prefs::Current().GetInt(TodayKey(kLeftRotateCount), 5); }

void ShopData::SetLeftRotateCount(std::int32_t count) const {
    engine::Prefs::Current().SetInt(TodayKey(kLeftRotateCount), count);
}

}  // namespace bloomhold
