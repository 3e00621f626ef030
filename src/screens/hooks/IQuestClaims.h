#pragma once
// IQuestClaims: the quest-complete banner's claim of a quest. The quest manager answers; the
// meta scene's builder installs it in ScreenHooks::questClaims. Nobody installed: the claim
// does nothing.

#include <cstdint>

namespace bloomhold {

class IQuestClaims {
public:
    // Claims the live quest `questId` (one no longer live is logged, never thrown).
    virtual void ClaimFromTip(std::int32_t questId) = 0;

protected:
    IQuestClaims() = default;
    IQuestClaims(const IQuestClaims&) = default;
    IQuestClaims& operator=(const IQuestClaims&) = default;
    ~IQuestClaims() = default;
};

}  // namespace bloomhold
