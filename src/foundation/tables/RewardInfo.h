#pragma once
// A reward handed to the reward popup: built in code, never loaded from a table.

#include <string>

namespace bloomhold {

// `rewardType` is "coin", "diamond", "star" or "pet"; `rewardCount` an amount (a decimal
// digit string), or a pet id for "pet".
struct RewardInfo {
    std::string rewardType;
    std::string rewardCount;
};

}  // namespace bloomhold
