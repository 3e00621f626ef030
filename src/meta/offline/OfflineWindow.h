#pragma once
// OfflineWindow (Popup): the coins earned while the app was away. Show computes the reward
// from the stored "OfflineSeconds" and the current mission's coin reward (the MissionInfo row
// of ConfigTables::GetMissionCoinReward): a tenth of it per whole half-hour waited, at most
// ten half-hours, never less than 1, in big-number arithmetic throughout. It shows "X <reward>"
// and the double in unit form, and stands game time still while open.
// - "BtnClaim": the reward through the reward popup.
// - "BtnMultiClaim": a rewarded video (placement 6); watched to the end, twice the reward.
// - "BtnClose": nothing is paid and the seconds stay for a later claim.
// A claim sets "OfflineSeconds" to 0 and stamps "LastClaimOfflineTime". One showing pays at
// most once: a video reported after the plain claim pays nothing more.

#include <memory>
#include <string>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "meta/popups/PopupPause.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bloomhold {

struct OfflineWindowRefs {
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnMultiClaim;
    engine::Ref<engine::Text> rewardTxt;
    engine::Ref<engine::Text> rewardDoubleTxt;
};

class OfflineWindow : public UIBaseWindow {
public:
    static constexpr float kMaxHours = 5.0f;

    explicit OfflineWindow(OfflineWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::OfflineWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    // The reward of `offlineSeconds` away with a mission coin reward of `missionCoins`.
    static std::string RewardFor(int offlineSeconds, const std::string& missionCoins);

    void Show() override;
    void Hide() override;

    void OnCloseClick();
    void OnClaimClick();
    void OnDoubleClaimClick();

    // The reward this showing offers (before a video doubles it).
    const std::string& OfflineReward() const { return offlineReward_; }
    const OfflineWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void OnOfflineClaim(const std::shared_ptr<bool>& paid, const std::string& reward);

    OfflineWindowRefs refs_;
    std::string offlineReward_ = "0";
    std::shared_ptr<bool> paid_;  // per showing: its reward was handed out
    PopupPause pause_;
};

}  // namespace bloomhold
