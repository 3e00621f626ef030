#pragma once
// What the tutorial needs of the reward popup: the action its claim runs once the player
// claims. The tutorial reaches the popup by WindowName (RewardWindow) through the window
// manager, so the screens never include the meta screens:
//   - a popup implementing IRewardClaimAction gets the action through SetClaimAction;
//   - otherwise the action is hung on the popup's claim button ("BtnClaim") for its next
//     click only;
//   - a popup with neither cannot report a claim (SetRewardClaim returns false).

#include <functional>

namespace bloomhold {

class UIBaseWindow;

class IRewardClaimAction {
public:
    virtual ~IRewardClaimAction() = default;
    // Replaces the action the next claim runs (an empty one runs nothing).
    virtual void SetClaimAction(std::function<void()> action) = 0;
};

// The popup registered as RewardWindow, or nullptr.
UIBaseWindow* RewardPopup();
// Whether the reward popup can report its next claim.
bool CanReportRewardClaim();
// Makes `action` run once at the reward popup's next claim; false when the popup cannot
// report one (the action is dropped).
bool SetRewardClaim(std::function<void()> action);

}  // namespace bloomhold
