#pragma once
// What the tutorial needs of the reward popup: the action its claim button runs once the
// player claims. The reward popup implements this; the tutorial reaches it by WindowName
// (RewardWindow) through the window manager and a dynamic_cast, so the screens never include
// the meta screens.

#include <functional>

namespace bloomhold {

class IRewardClaimAction {
public:
    virtual ~IRewardClaimAction() = default;
    // Replaces the action the next claim runs (an empty one runs nothing).
    virtual void SetClaimAction(std::function<void()> action) = 0;
};

}  // namespace bloomhold
