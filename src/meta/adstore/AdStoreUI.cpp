/*
 * Hands each box of the ad store panel its table row once, at start.
 */
#include "meta/adstore/AdStoreUI.h"

#include "foundation/log/Dbg.h"
#include "foundation/stores/AdStoreData.h"
#include "meta/adstore/AdStoreItem.h"

namespace bloomhold {

void AdStoreUI::Start() {
    const auto& rows = AdStoreData::Instance().adStoreInfos;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        AdStoreItem* item = items_[i].Get();
        if (item == nullptr) continue;
        // Row ids start at 1, so item 0 takes row 1; an empty slot is skipped without shifting the
        // later ids.
        const AdStoreInfo* row = rows.Find(static_cast<std::int32_t>(i) + 1);
        if (row == nullptr) {
            Dbg::LogErrorFormat("AdStoreUI: AdStoreInfo has no row {0}; its box stays empty", i + 1);
            continue;
        }
        item->Init(*row);
    }
}

}  // namespace bloomhold
