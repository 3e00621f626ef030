/*
 * Presents the rebirth offer and leads both ways of accepting it into ApplyReborn. OnRebornClick
 * and OnVideoRewarded must first write the session's rebornReward, because ApplyReborn pays
 * whatever that holds and takes no argument. The amount is looked up again on acceptance instead
 * of being kept from Show. Show and Hide share holdsPause_, which ties one Resume to one Pause.
 */
#include "meta/rebirth/NewLiveInfoWindow.h"

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/controller/GameController.h"
#include "battle/hooks/BattleSound.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/time/TimeController.h"
#include "foundation/util/CommonUtil.h"
#include "meta/rebirth/RebirthRewards.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

}  // namespace

void NewLiveInfoWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCloseClick(); });
    if (engine::Button* b = refs_.btnReborn.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnRebornClick(); });
    if (engine::Button* b = refs_.btnWatchVideo.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnWatchVideoClick(); });
}

void NewLiveInfoWindow::Show() {
    UIBaseWindow::Show();
    const bool guided = GuideProgress::Instance().GuidedReborn.GetValue();
    SetShown(refs_.btnClose, guided);
    SetLabel(refs_.curMissionTxt, "Mission: " + std::to_string(PlayerProgress::Instance().CurMission.GetValue()));
    const std::string reward = rebirth::MissionRewardDiamond();
    SetLabel(refs_.rebornRewardTxt, "X " + rebirth::UnitText(reward));
    // Amounts are big-number texts, so doubling goes through BigNumberUtil: "150" becomes "300"
    // before the unit form is made.
    SetLabel(refs_.rewardDoubleTxt, rebirth::UnitText(BigNumberUtil::Multiply(reward, "2")));
    SetShown(refs_.freeSign, false);
    SetShown(refs_.adSign, true);
    SetShown(refs_.handAni, !guided);
    // One pause per showing: a second Show while open (or a late Hide) keeps the count even.
    if (!holdsPause_) {
        if (auto time = TimeController::Instance()) {
            time->Pause();
            // Set after a real Pause, so without a time controller Hide has nothing to give back.
            holdsPause_ = true;
        }
    }
}

void NewLiveInfoWindow::Hide() {
    UIBaseWindow::Hide();
    ReleasePause();
}

void NewLiveInfoWindow::ReleasePause() {
    if (!holdsPause_) return;
    // Cleared first, so a repeated Hide returns early and cannot resume a pause held by someone
    // else.
    holdsPause_ = false;
    if (auto time = TimeController::Instance()) time->Resume();
}

void NewLiveInfoWindow::OnCloseClick() {
    PlayBattleSound("BtnClose");
    Hide();
}

void NewLiveInfoWindow::OnRebornClick() {
    PlayerProgress::Instance().CanSpawnDiamondEnemyCount.SetValue(5);
    PlayBattleSound("Btnpress");
    GameSession::Instance().rebornReward = rebirth::MissionRewardDiamond();
    // No callback is passed: the rebirth goes ahead without waiting for a result from the ad.
    AdService::ShowInterstitial(kInterstitialPosition);
    ApplyReborn();
}

void NewLiveInfoWindow::OnWatchVideoClick() {
    PlayBattleSound("Btnpress");
    if (!GuideProgress::Instance().GuidedReborn.GetValue()) {
        OnVideoRewarded();  // the tutorial's first rebirth is doubled without a video
        return;
    }
    // The callback holds a Ref and looks the window up on completion, since the window may be gone
    // by the time the video ends.
    AdService::ShowRewardedVideo(
        [self = engine::Ref<NewLiveInfoWindow>(this)] {
            if (NewLiveInfoWindow* window = self.Get()) window->OnVideoRewarded();
        },
        PlacementIds::RebornDouble);
}

void NewLiveInfoWindow::OnVideoRewarded() {
    if (!IsShow()) {
        engine::Log::Info("NewLiveInfoWindow: a rebirth video finished after the offer closed; ignored");
        return;
    }
    Analytics::LogEvent(AnalyticsEvents::VideoRewardReborn);
    PlayerProgress::Instance().CanSpawnDiamondEnemyCount.SetValue(2);
    GameSession::Instance().rebornReward = BigNumberUtil::Multiply(rebirth::MissionRewardDiamond(), "2");
    ApplyReborn();
}

void NewLiveInfoWindow::ApplyReborn() {
    // rebornReward is left in the session after payment, as NewLiveRewardWindow reads it for its
    // label.
    PlayerProgress::Instance().AddDiamond(GameSession::Instance().rebornReward);
    if (startReborn_) {
        startReborn_();
    } else if (GameController* controller = ExistingInstance<GameController>()) {
        controller->StartReborn();
    }
    // Hidden after the rebirth has been started, so that call runs before this window gives its
    // pause back.
    Hide();
    if (auto manager = UIManager::Instance()) manager->HideWindow(WindowName::PlayerWindow);
}

}  // namespace bloomhold
