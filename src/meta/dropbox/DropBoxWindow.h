#pragma once
// DropBoxWindow (Popup): the coin, star or diamond box a player tapped on the field. Show reads
// the box from GameSession (boxRewardType, boxRewardValue): its kind (1 coin "Coin Box", 2 star
// "Star Box", 3 diamond "Sunny Box"; another type keeps the previous box's kind, title and
// icon), "X <amount>" and five times the amount, in unit form. Game time stands still while
// it is open.
// - "BtnClaimSingle": the box's reward as it is, through the reward popup.
// - "BtnClaimVideo": a rewarded video (placement 1, 2 or 3 by kind); watched to the end, five times
//   the reward, and the currency counter lights up when the reward popup closes.
// - "BtnClose": the box is given up; an interstitial follows the close.
// Each box is granted at most once, whichever way the popup goes: a second press, or a video
// reported after the single claim, grants nothing more. A video asked for a box still pays
// that box when it completes after the popup was closed (the player watched it).

#include <cstdint>
#include <memory>
#include <string>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "meta/popups/PopupPause.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct DropBoxWindowRefs {
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnClaim;        // the video claim
    engine::Ref<engine::Button> btnClaimSingle;  // the plain claim
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> rewardCountTxt;
    engine::Ref<engine::Text> rewardFifthTxt;
};

class DropBoxWindow : public UIBaseWindow {
public:
    explicit DropBoxWindow(DropBoxWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::DropBoxWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void Hide() override;
    void HideComplete() override;

    void OnClickClaim();
    void OnClickVideo();
    void OnClickClose();

    // The box kind shown (1 coin, 2 star, 3 diamond).
    std::int32_t Entry() const { return entry_; }
    const DropBoxWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    // One tapped box: its reward and kind, and whether it was paid.
    struct BoxClaim {
        std::string type;
        std::string value;
        std::int32_t entry = 1;
        bool granted = false;
    };

    void GrantBox(const std::shared_ptr<BoxClaim>& box, bool isVideo);

    DropBoxWindowRefs refs_;
    std::int32_t entry_ = 1;
    std::shared_ptr<BoxClaim> box_;  // the box on show; a video request shares it
    PopupPause pause_;
};

}  // namespace bloomhold
