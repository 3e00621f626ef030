#pragma once
// DailyWindow (Popup): the seven-step login reward. Each day the player opens the game (once
// the rebirth has been introduced) it offers the next of the seven DailyInfo rewards; missed
// days never reset the ladder. Game time is paused while it is open.
//
// - The cells show each step's reward (stars, or the pet with its rarity colours and stars),
//   the claimed mark on the steps already claimed and the highlight on today's step.
// - "BtnClaim" claims the step; "BtnClaimDouble" (shown on star steps only) claims it doubled
//   after a rewarded video (placement 14); a video that never completes changes nothing and
//   one that completes after the claim does nothing. A claim marks the cell, counts
//   "DailyCount" up, sets today's claimed flag, turns both buttons off and closes the window
//   one second of real time later.
// - Once closed, the step's reward goes to the reward popup; a player past the rebirth who was
//   away more than an hour ("OfflineSeconds" above 3600) then gets the offline earnings.
// - There is no close button: the window is left only through a claim.

#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct DailyInfo;

struct DailyWindowRefs {
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnClaimDouble;
    std::vector<engine::Ref<engine::Image>> claimImgs;        // the seven cells, step 1 first
    std::vector<engine::Ref<engine::GameObject>> claimEffects;  // a highlight per cell
    engine::SpritePtr unClaimSp;
    engine::SpritePtr claimedSp;
    // The templates placed under a cell: a star reward ("Icon", "Count"), a pet reward
    // ("Content/Mask", "Content/Border", "Content/Mask/Icon", "Content/Stars") and the
    // claimed mark (an animator with the trigger "play").
    std::function<engine::GameObject&(engine::GameObject& cell)> starRewardPrefab;
    std::function<engine::GameObject&(engine::GameObject& cell)> petRewardPrefab;
    std::function<engine::GameObject&(engine::GameObject& cell)> rewardMarkPrefab;
    engine::Ref<engine::Text> starDoubleTxt;
};

class DailyWindow : public UIBaseWindow {
public:
    explicit DailyWindow(DailyWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::DailyWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void ShowComplete() override;
    void Hide() override;
    void HideComplete() override;

    void OnClickClaim();
    void OnClickClaimDouble();
    void OnDoubleVideoDone();

    const DailyWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void FillCell(std::size_t cell, const DailyInfo& row, std::int32_t claimed);
    void MarkClaimed();
    void SetButtons(bool on);
    void StartClose();
    engine::Routine CloseCountdown();
    void ReleasePause();
    engine::GameObject* CellObject(std::size_t cell) const;

    DailyWindowRefs refs_;
    std::vector<engine::Ref<engine::GameObject>> placed_;  // the copies of this showing
    bool isDouble_ = false;
    bool claimed_ = false;  // this showing's step is claimed
    bool holdsPause_ = false;
    float closeDelay_ = 0.f;
};

}  // namespace bloomhold
