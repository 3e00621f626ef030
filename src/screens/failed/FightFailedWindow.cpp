/*
 * Runs the popup of a lost fight: Show decides which buttons are offered, ShowComplete starts the
 * rebirth countdown or writes the reward, and the click handlers lead back into a fight or on to a
 * rebirth window. Fights are started through road_, so the popup does not touch the controller
 * itself. GameSession's isRetriedByVideo links one showing to the next: a finished video sets it,
 * and a restart or a press on the rebirth button clears it.
 */
#include "screens/failed/FightFailedWindow.h"

#include <cmath>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "screens/failed/RebirthCountdown.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

// The reward part has no reference of its own, so it is reached through its text; with the text
// gone the result is empty.
engine::Ref<engine::GameObject> ParentOf(const engine::Ref<engine::Text>& text) {
    engine::Text* t = text.Get();
    return t != nullptr ? engine::Ref<engine::GameObject>(t->gameObject().Parent()) : engine::Ref<engine::GameObject>();
}

}  // namespace

// A null road is replaced by the scene's, so road_ is set from here on and the methods below use
// it unchecked.
FightFailedWindow::FightFailedWindow(FightFailedWindowRefs refs, std::unique_ptr<IFailedRoad> road)
    : refs_(std::move(refs)), road_(road ? std::move(road) : MakeSceneFailedRoad()) {}

void FightFailedWindow::Start() {
    if (engine::Button* b = refs_.btnRestart.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickRestart(); });
    if (engine::Button* b = refs_.btnReloadMission.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnClickReloadMission(); });
    if (engine::Button* b = refs_.btnAddBossTime.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnClickAddBossTime(); });
}

void FightFailedWindow::Show() {
    UIBaseWindow::Show();
    const bool rebornUnlocked = GuideProgress::Instance().IsRebornUnlocked();
    const std::int32_t mission = PlayerProgress::Instance().CurMission.GetValue();
    SetShown(refs_.btnReloadMission, rebornUnlocked || mission >= ConfigTables::Get().gameConfig.BeforeRebornMission1);
    // Kept in a local because the flag is used up here: it hides the video button for this showing
    // and is then cleared, so the next showing depends on isRetriedByVideo alone.
    const bool bossFailed = road_->IsFightBossFailed();
    SetShown(refs_.btnAddBossTime, !bossFailed && !GameSession::Instance().isRetriedByVideo);
    if (bossFailed) road_->ClearFightBossFailed();
}

void FightFailedWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    // Ends the countdown of an earlier showing, which would otherwise go on writing to the same
    // label beside the new one.
    cooldown_.Stop();
    if (GuideProgress::Instance().IsRebornUnlocked())
        cooldown_ = StartRoutine(ReloadCooldown());
    else
        SetLabel(refs_.reloadRewardTxt, RebornRewardText());
}

// A mission without a row counts as a reward of "0". A rewardDiamond of "15" is doubled to "30"
// before the unit form is made.
std::string FightFailedWindow::RebornRewardText() {
    const ConfigTables& tables = ConfigTables::Get();
    const MissionInfo* row = tables.missionInfos.Find(PlayerProgress::Instance().CurMission.GetValue());
    const std::string diamonds = row != nullptr ? row->rewardDiamond : std::string("0");
    // The digit multiply: a reward of 0 shows "X 0", not the float multiply's floor of 1.
    return "X " + BigNumberUtil::ToUnitString(BigNumberUtil::Multiply(diamonds, "2"));
}

// Date() drops the time of day, so a day later is the coming midnight. At 23:59:30.4 there are
// 29.6 seconds left, and the result is 29.
int FightFailedWindow::SecondsToNextMidnight(engine::DateTime now) {
    const engine::DateTime midnight = now.Date().AddDays(1);
    return static_cast<int>(std::floor(midnight.TotalSecondsSince(now)));
}

// Shows the countdown in place of the reward, waits for both of its stages, then swaps them back.
// With nothing to wait for, the reward follows at once.
engine::Routine FightFailedWindow::ReloadCooldown() {
    SetShown(refs_.reloadCdTxt, true);
    SetShown(ParentOf(refs_.reloadRewardTxt), false);
    co_await RebirthCountdown(refs_.btnReloadMission, refs_.reloadCdTxt);
    ShowRewardPart();
}

void FightFailedWindow::ShowRewardPart() {
    SetShown(refs_.reloadCdTxt, false);
    SetShown(ParentOf(refs_.reloadRewardTxt), true);
    // Worked out after the wait, so it uses the mission that is current by then.
    SetLabel(refs_.reloadRewardTxt, RebornRewardText());
}

void FightFailedWindow::OnClickRestart() {
    // Cleared so that a later loss can offer the video again.
    GameSession::Instance().isRetriedByVideo = false;
    Analytics::LogTryAgain();
    Restart();
}

void FightFailedWindow::Restart() {
    PlayBattleSound("Btnpress");
    // The popup is closed before the fight starts, so a video that finishes afterwards fails the
    // IsShow check in OnAddBossTimeVideoDone.
    Hide();
    road_->FightBegin();
}

// The popup is not hidden here. While the cool-down runs and the daily limit is reached, neither
// branch applies and the press opens nothing, though the retry flag is already cleared.
void FightFailedWindow::OnClickReloadMission() {
    GameSession& session = GameSession::Instance();
    session.isRetriedByVideo = false;
    PlayBattleSound("Btnpress");
    auto manager = UIManager::Instance();
    if (!manager) return;
    if (session.IsRebirthCooldownOver())
        manager->ShowWindow(WindowName::NewLiveInfoWindow);
    else if (PlayerProgress::Instance().GetTodayRebornCount() < ConfigTables::Get().gameConfig.maxRebornCount)
        manager->ShowWindow(WindowName::WatchVideoRebornWindow);
}

void FightFailedWindow::OnClickAddBossTime() {
    PlayBattleSound("Btnpress");
    AdService::ShowRewardedVideo(
        [self = engine::Ref<FightFailedWindow>(this)] {
            if (FightFailedWindow* window = self.Get()) window->OnAddBossTimeVideoDone();
        },
        PlacementIds::FightRetry);
}

void FightFailedWindow::OnAddBossTimeVideoDone() {
    // A late report (the player already restarted, or a later fight runs) must not resume a
    // boss fight that is not lost.
    if (!IsShow() || GetGameStateValue() != GameState::Failed) {
        engine::Log::Info("FightFailedWindow: a retry video finished with no lost fight to resume; ignored");
        return;
    }
    Analytics::LogEvent(AnalyticsEvents::VideoRewardRetry);
    // If the resumed fight is lost too, Show finds this flag and leaves the video button out.
    GameSession::Instance().isRetriedByVideo = true;
    PlayBattleSound("Btnpress");
    Hide();
    road_->FightAgain();
}

}  // namespace bloomhold
