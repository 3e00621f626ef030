/*
 * Runs the popup in which a rewarded video starts a coin boost or a speed-up. A reward stores the
 * current time in the player's progress, lets the boost manager recalculate and refreshes the
 * button faces. The display has two sources: the manager's change event redraws pictures and
 * effects, while Update reads the remaining times every frame for labels, bars and buttons. The
 * manager may be absent, so its users check for null. Game time is paused from Show to Hide.
 */
#include "meta/boost/WatchVideoAddCoinWindow.h"

#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/boosts/WatchVideoAddCoinRateManager.h"
#include "battle/hooks/BattleSound.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "screens/guide/GuideManager.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr const char* kGuidedSpeedUpKey = "GuidedWatchAdSpeedUp";

WatchVideoAddCoinRateManager* Boosts() { return ExistingInstance<WatchVideoAddCoinRateManager>(); }

// One boost's row: the picture, its effect and whether its button takes presses.
void ShowBoost(bool on, const engine::Ref<engine::Button>& button, const engine::Ref<engine::SkeletonAnimation>& picture,
               const engine::Ref<engine::GameObject>& effect) {
    // A running boost cannot be started again: its button stays off until the boost ends.
    if (engine::Button* b = button.Get()) b->SetInteractable(!on);
    if (engine::SkeletonAnimation* p = picture.Get()) p->SetAnimation(0, on ? "show" : "idle", true);
    SetShown(effect, on);
}

// The time left of one boost, counted every frame.
void ShowTimeLeft(float left, float duration, const engine::Ref<engine::Text>& label,
                  const engine::Ref<engine::Slider>& bar, const engine::Ref<engine::Button>& button) {
    // With 90 of 360 seconds left the label reads "0:01:30" and the bar stands at 0.25. The
    // duration check avoids a division by zero when the table gives none.
    const bool running = left > 0.0f;
    SetLabel(label, running ? CommonUtil::ToHourMinuteSecond(left) : "00:00:00");
    if (engine::Slider* b = bar.Get()) b->SetValue(running && duration > 0.0f ? left / duration : 0.0f);
    if (engine::Button* b = button.Get()) b->SetInteractable(!running);
}

}  // namespace

void WatchVideoAddCoinWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCloseClick(); });
    if (engine::Button* b = refs_.btnWatchVideoAddCoin.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnAddCoinClick(); });
    if (engine::Button* b = refs_.btnWatchVideoSpeedUp.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnSpeedUpClick(); });
    // The event reports later changes only, so the direct call below draws the state that already
    // holds when the window starts.
    if (WatchVideoAddCoinRateManager* boosts = Boosts())
        boostChanges_ = boosts->OnAddCoinRateChanged.Subscribe(*this, [this] { RefreshBoosts(); });
    RefreshBoosts();
}

void WatchVideoAddCoinWindow::Show() {
    UIBaseWindow::Show();
    PlayBattleSound("UiPop");
    pause_.Take();
}

void WatchVideoAddCoinWindow::Hide() {
    // Without this return, hiding a window that is not shown would release the pause again.
    if (!IsShow()) return;
    UIBaseWindow::Hide();
    pause_.Release();
}

void WatchVideoAddCoinWindow::Refresh() {
    UIBaseWindow::Refresh();
    const bool free = IsFreeSpeedUp();
    // The two faces of the speed-up button exclude each other, so exactly one is asked to show.
    SetShown(refs_.freePart, free);
    SetShown(refs_.unFreePart, !free);
}

void WatchVideoAddCoinWindow::RefreshBoosts() {
    const WatchVideoAddCoinRateManager* boosts = Boosts();
    // The coin boost counts as on while the session's rate is not zero; the speed-up asks the
    // manager and counts as off without one.
    ShowBoost(GameSession::Instance().videoCoinRate != 0.0f, refs_.btnWatchVideoAddCoin, refs_.aniAddCoin,
              refs_.effAddCoin);
    ShowBoost(boosts != nullptr && boosts->GetIsSpeedUP(), refs_.btnWatchVideoSpeedUp, refs_.aniSpeedUp,
              refs_.effSpeedUp);
}

void WatchVideoAddCoinWindow::Update() {
    const WatchVideoAddCoinRateManager* boosts = Boosts();
    const GameConfig& config = ConfigTables::Get().gameConfig;
    // A missing manager reads as no time left, which empties the bar and leaves the button open
    // for presses.
    ShowTimeLeft(boosts != nullptr ? boosts->addCoinLeftTime : 0.0f, config.addCoinDurtaion, refs_.leftAddCoinTimeTxt,
                 refs_.leftAddCoinSlider, refs_.btnWatchVideoAddCoin);
    ShowTimeLeft(boosts != nullptr ? boosts->speedUpLeftTime : 0.0f, config.speedupDuration, refs_.leftSpeedUpTxt,
                 refs_.leftSpeedUpSlider, refs_.btnWatchVideoSpeedUp);
}

bool WatchVideoAddCoinWindow::IsFreeSpeedUp() const {
    const GuideManager* guides = ExistingInstance<GuideManager>();
    // Free needs both the unused flag of this window and the tutorial standing at its speed-up
    // guide; otherwise a press leads to a video.
    return freeSpeedUp_ && guides != nullptr && guides->IsGuidingId(kFreeSpeedUpGuide);
}

void WatchVideoAddCoinWindow::OnCloseClick() {
    PlayBattleSound("BtnClose");
    Hide();
}

void WatchVideoAddCoinWindow::OnAddCoinClick() {
    PlayBattleSound("Btnpress");
    Analytics::LogEvent(AnalyticsEvents::PowerUpCoinX2);
    AdService::ShowRewardedVideo(
        [self = engine::Ref<WatchVideoAddCoinWindow>(this)] {
            if (WatchVideoAddCoinWindow* window = self.Get()) window->OnCoinVideoRewarded();
        },
        PlacementIds::CoinBoost);
}

void WatchVideoAddCoinWindow::OnCoinVideoRewarded() {
    // The start time is stored before the manager recalculates, and it is stored even when no
    // manager exists.
    PlayerProgress::Instance().LastWatchVideoAddCoinTime.SetValue(engine::WallClock::NowLocal());
    if (WatchVideoAddCoinRateManager* boosts = Boosts()) boosts->CalculateAddCoinState();
    Analytics::LogEvent(AnalyticsEvents::VideoRewardCoinX2);
    Refresh();
}

void WatchVideoAddCoinWindow::OnSpeedUpClick() {
    PlayBattleSound("Btnpress");
    Analytics::LogEvent(AnalyticsEvents::PowerUpSpeedUp);
    engine::PreferenceStore& prefs = engine::Prefs::Current();
    // Written on the press itself, before a video has been watched, and for the free use as well.
    if (!prefs.HasKey(kGuidedSpeedUpKey)) prefs.SetInt(kGuidedSpeedUpKey, 1);  // the rebirth step asks for it
    if (IsFreeSpeedUp()) {
        // Cleared before the grant, because GrantSpeedUp ends in Refresh, which must already show
        // the video face.
        freeSpeedUp_ = false;
        GrantSpeedUp();
        return;
    }
    AdService::ShowRewardedVideo(
        [self = engine::Ref<WatchVideoAddCoinWindow>(this)] {
            if (WatchVideoAddCoinWindow* window = self.Get()) window->GrantSpeedUp();
        },
        PlacementIds::SpeedBoost);
}

// Shared end of the free press and the watched video, so both store the time and log the same
// reward event.
void WatchVideoAddCoinWindow::GrantSpeedUp() {
    PlayerProgress::Instance().LastWatchVideoSpeedUpTime.SetValue(engine::WallClock::NowLocal());
    if (WatchVideoAddCoinRateManager* boosts = Boosts()) boosts->CalculateSpeedUpState();
    Analytics::LogEvent(AnalyticsEvents::VideoRewardSpeedUp);
    Refresh();
}

}  // namespace bloomhold
