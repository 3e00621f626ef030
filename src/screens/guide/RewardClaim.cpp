/*
 * Finds the reward popup anew at each call and attaches the action by the first route that fits,
 * the claim interface before the button. A caller has to handle false itself, since the action
 * then never runs.
 */
#include "screens/guide/RewardClaim.h"

#include <memory>
#include <utility>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace bloomhold {

namespace {

constexpr std::string_view kClaimButton = "BtnClaim";

engine::Button* ClaimButton(UIBaseWindow& popup) {
    engine::GameObject* button = popup.gameObject().FindDeep(kClaimButton);
    return button == nullptr ? nullptr : button->GetComponent<engine::Button>();
}

}  // namespace

UIBaseWindow* RewardPopup() { return UIManager::Instance()->GetWindow(WindowName::RewardWindow); }

// Tests the same two routes as SetRewardClaim without attaching anything, so a route added to one
// belongs in the other.
bool CanReportRewardClaim() {
    UIBaseWindow* popup = RewardPopup();
    if (popup == nullptr) return false;
    return dynamic_cast<IRewardClaimAction*>(popup) != nullptr || ClaimButton(*popup) != nullptr;
}

bool SetRewardClaim(std::function<void()> action) {
    UIBaseWindow* popup = RewardPopup();
    if (popup == nullptr) return false;
    if (auto* claim = dynamic_cast<IRewardClaimAction*>(popup)) {
        claim->SetClaimAction(std::move(action));
        return true;
    }
    engine::Button* button = ClaimButton(*popup);
    if (button == nullptr) return false;
    // One click only: the listener drops itself before it runs the action.
    auto token = std::make_shared<engine::Subscription>();
    *token = button->OnClick().Subscribe(*popup, [token, action = std::move(action)] {
        // The subscription exists only after Subscribe returns, later than this lambda is made;
        // the shared token lets the listener reach it anyway.
        token->Cancel();
        if (action) action();
    });
    return true;
}

}  // namespace bloomhold
