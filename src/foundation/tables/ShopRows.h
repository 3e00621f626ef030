#pragma once
// Rows of the shops: the star store, the lucky wheel and the ad store.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// A pet sold for stars in the store.
struct StoreInfo {
    static constexpr std::string_view kTableName = "StoreInfo";

    std::int32_t id = 0;
    std::int32_t petId = 0;
    BigNumberText starCost = "0";

    void Read(const RowReader& r) {
        r.Int("id", id);
        r.Int("petId", petId, Need::Required);
        r.BigNumber("starCost", starCost);
    }
};

// One prize of the lucky wheel (ids 1..8 are the slots, 9 the first prize).
struct WheelRewardInfo {
    static constexpr std::string_view kTableName = "WheelRewardInfo";

    std::int32_t id = 0;
    std::int32_t weight = 0;
    std::string rewardType;
    std::string rewardCount;
    std::string starCount;
    std::int32_t unlockRotateCount = 0;
    std::vector<std::int32_t> petPool;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Int("weight", weight);
        r.Text("rewardType", rewardType);
        r.Text("rewardCount", rewardCount);
        r.Text("starCount", starCount);
        r.Int("unlockRotateCount", unlockRotateCount);
        r.IntList("petPool", petPool);
    }
};

// One ad-store box (keyed by `id`, 1..3): its reward cycle and the videos it takes.
struct AdStoreInfo {
    static constexpr std::string_view kTableName = "AdStoreInfo";

    std::int32_t id = 0;
    bool firstFix = false;
    std::vector<std::string> rewardTypes;
    std::vector<std::int32_t> rewardCounts;
    std::vector<float> weights;
    std::vector<std::int32_t> starCounts;
    std::int32_t videoCount = 0;
    std::int32_t adRewardCd = 0;
    std::int32_t adWatchCD = 0;
    std::string atlasName;
    std::string coinSpriteName;
    std::string spriteName;
    std::string borderSpriteName;
    bool bCanWatchVideoGet = false;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Bool("firstFix", firstFix);
        r.TextList("rewardTypes", rewardTypes);
        r.IntList("rewardCounts", rewardCounts);
        r.FloatList("weights", weights);
        r.IntList("starCounts", starCounts);
        r.Int("videoCount", videoCount);
        r.Int("adRewardCd", adRewardCd);
        r.Int("adWatchCD", adWatchCD);
        r.Text("atlasName", atlasName);
        r.Text("coinSpriteName", coinSpriteName);
        r.Text("spriteName", spriteName);
        r.Text("borderSpriteName", borderSpriteName);
        r.Bool("bCanWatchVideoGet", bCanWatchVideoGet);
    }
};

}  // namespace bloomhold
