#pragma once
// RewardWindow (Top): the one popup that hands out every reward that does not drop on the
// field. A caller writes GameSession::pendingReward (type "coin", "diamond", "star" or "pet",
// with an amount, or a pet id in decimal) and opens the window through the window manager;
// further rewards of the same action go to RewardsData, which the claims take newest first.
//
// - Show plays PopCongrats and fills the view: a currency with its "Atlas/Reward" icon and
//   "X<amount>"; a pet the player does not own for good (a trial pet included) as that pet; a
//   pet already owned for good as that pet turned into its PetInfo starCount stars.
// - The reward is granted once, when the opening animation has ended (ShowComplete); a popup
//   closed before that grants nothing. An unknown type, or a pet id that is not a decimal
//   number, is logged and grants nothing (never the reward of an earlier showing).
// - The claim button ("BtnClaim") runs the one-shot claim action, closes the popup, turns the
//   back key on and shows the next queued reward at once.
// - Closing after a video-multiplied drop box (GameSession::showMoneyFly) lights the matching
//   currency counter; the flag is cleared at every close.

#include <functional>
#include <string>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "foundation/tables/RewardInfo.h"
#include "screens/guide/RewardClaim.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct RewardWindowRefs {
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> singleReward;        // the view of one reward
    engine::Ref<engine::GameObject> exchangeReward;      // the view of a pet turned into stars
    engine::Ref<engine::GameObject> singleNormalReward;  // within the single view: a currency
    engine::Ref<engine::GameObject> singlePetReward;     // within the single view: a pet
    engine::Ref<engine::Image> normalRewardIcon;
    engine::Ref<engine::Text> normalRewardCountText;
    engine::Ref<engine::Image> singlePetIcon;
    engine::Ref<engine::Image> singlePetMask;
    engine::Ref<engine::Image> singlePetBorder;
    engine::Ref<engine::Image> exchangePetIcon;
    engine::Ref<engine::Image> exchangePetMask;
    engine::Ref<engine::Image> exchangePetBorder;
    engine::Ref<engine::Image> afterExchangeIcon;
    std::vector<engine::Ref<engine::GameObject>> singlePetStars;  // one per star
    std::vector<engine::Ref<engine::GameObject>> exchangePetStars;
    engine::Ref<engine::Text> exchangeCountTxt;
};

class RewardWindow : public UIBaseWindow, public IRewardClaimAction {
public:
    explicit RewardWindow(RewardWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::RewardWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }

    void Show() override;
    void ShowComplete() override;
    void HideComplete() override;

    // The rewards waiting behind the one shown (process-wide); claims take the last first.
    static std::vector<RewardInfo> RewardsData;
    // The action the next claim runs once (process-wide); replaced by a later registration.
    static void RegisterClaimAction(std::function<void()> action);
    static bool HasClaimAction();
    // The tutorial's road to RegisterClaimAction (through the window manager).
    void SetClaimAction(std::function<void()> action) override { RegisterClaimAction(std::move(action)); }

    // Hands `reward` to the popup without losing it: shown at once when the popup is closed,
    // queued behind the shown one when it is open. Without a window manager nothing happens.
    static void Offer(const RewardInfo& reward);

    // The claim button's action.
    void OnClickClaim();

    // What this showing grants (a pet already owned shows as its stars).
    const std::string& RewardType() const { return rewardType_; }
    const std::string& RewardCount() const { return rewardCount_; }
    const RewardWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void ShowReward();
    void ShowCurrency(const RewardInfo& reward);
    bool ShowPet(const RewardInfo& reward);
    void Grant();

    RewardWindowRefs refs_;
    std::string rewardType_;
    std::string rewardCount_;
    bool grantDue_ = false;  // set by each showing, consumed by its grant
};

}  // namespace bloomhold
