#pragma once
// IQuestGains: what the stores tell the quests of the player's gains: currency actually added
// and pets newly owned. The quest manager answers; the meta scene's builder installs the first
// one in StoreHooks::questGains. Nobody installed: no quest hears of a gain.

#include <cstdint>
#include <string>

namespace bloomhold {

class IQuestGains {
public:
    // Big-number amounts actually added (after the session's multipliers).
    virtual void GetCoin(const std::string& amount) = 0;
    virtual void GetDiamond(const std::string& amount) = 0;
    virtual void GetStar(const std::string& amount) = 0;
    // A pet was unlocked (each time, owned before or not).
    virtual void GetPet(std::int32_t petId) = 0;

protected:
    IQuestGains() = default;
    IQuestGains(const IQuestGains&) = default;
    IQuestGains& operator=(const IQuestGains&) = default;
    ~IQuestGains() = default;
};

}  // namespace bloomhold
