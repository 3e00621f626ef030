#pragma once
// IClaimableQuests: how many quests wait to be claimed (the quest button's red point). The quest
// manager answers; the meta scene's builder installs the first one in
// StoreHooks::claimableQuests. Nobody installed: no quest is claimable.

#include <cstdint>

namespace bloomhold {

class IClaimableQuests {
public:
    // Quests completed and not yet claimed.
    virtual std::int32_t ClaimableQuestCount() const = 0;

protected:
    IClaimableQuests() = default;
    IClaimableQuests(const IClaimableQuests&) = default;
    IClaimableQuests& operator=(const IClaimableQuests&) = default;
    ~IClaimableQuests() = default;
};

}  // namespace bloomhold
