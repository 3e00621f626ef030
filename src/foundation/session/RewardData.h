#pragma once
// The reward a dropped gift box or pet cage carries until it is touched: a type ("coin",
// "diamond", "star" or "pet") and an amount (a big number, or a pet id for "pet"), both
// given when it is made. Copies are independent values.

#include <string>
#include <utility>

namespace bloomhold {

class RewardData {
public:
    RewardData(std::string rewardType, std::string rewardCount)
        : rewardType(std::move(rewardType)), rewardCount(std::move(rewardCount)) {}

    std::string rewardType;
    std::string rewardCount;
};

}  // namespace bloomhold
