#pragma once
// The ad store's boxes (AdStoreInfo by id, loaded on first touch) and, per box id, three
// plain keys: "adStoreWatchCount<id>" (videos watched toward the next box, default 0),
// "LastStoreWatchTime<id>" and "LastRewardStoreTime<id>" (date texts of the last video and
// the last box granted). Dates read from an absent or empty text are the earliest date.

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "foundation/core/Singleton.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/ShopRows.h"

namespace bloomhold {

class AdStoreData final : public Singleton<AdStoreData> {
public:
    AdStoreData();

    OrderedMap<std::int32_t, AdStoreInfo> adStoreInfos{"AdStoreInfo by id"};

    std::int32_t GetAdStoreWatchCount(std::int32_t boxId) const;
    // One more video watched: the count goes up and the watch time becomes now.
    void AddAdStoreWatch(std::int32_t boxId) const;
    engine::DateTime GetLastAdStoreWatchTime(std::int32_t boxId) const;
    // The box was granted: the count starts again at 0 and the reward time becomes now.
    void ResetAdStoreBox(std::int32_t boxId) const;
    engine::DateTime GetLastAdStoreRewardTime(std::int32_t boxId) const;

    static std::string WatchCountKey(std::int32_t boxId) { return "adStoreWatchCount" + std::to_string(boxId); }
    static std::string WatchTimeKey(std::int32_t boxId) { return "LastStoreWatchTime" + std::to_string(boxId); }
    static std::string RewardTimeKey(std::int32_t boxId) { return "LastRewardStoreTime" + std::to_string(boxId); }
};

}  // namespace bloomhold
