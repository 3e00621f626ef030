// The main screen's auto-refill offer: while a fight runs, a returning player whose field is
// nearly out of beans is offered the endless refill for a while (the skeleton plays "start",
// loops "idle", and "end" after the offer's time, counted in real time). Taking it opens the
// refill popup, whose claim asks for the video; its completion starts the endless run.

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/drops/DropableManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/DateRandomUtil.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "screens/main/MainWindow.h"
#include "screens/windows/ClaimActionWindow.h"

namespace bloomhold {

namespace {

constexpr double kRereadSeconds = 1.0;  // how often the stored end time is read again

void PlaySound(SoundType type) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(type);
}

}  // namespace

std::string_view MainWindow::RefillAnimationName(RefillAnimation animation) {
    switch (animation) {
        case RefillAnimation::Start: return "start";
        case RefillAnimation::Idle: return "idle";
        case RefillAnimation::End: return "end";
    }
    return "idle";
}

engine::DateTime MainWindow::LastRefillEnd(bool fresh) {
    const double now = engine::Time::RealtimeSinceStartup();
    if (!fresh && now < nextEndRead_) return lastEnd_;
    nextEndRead_ = now + kRereadSeconds;
    const std::string text = PlayerProgress::Instance().EndlessLastEndTime.GetValue();
    if (text == lastEndText_) return lastEnd_;
    lastEndText_ = text;
    try {
        lastEnd_ = DateRandomUtil::ParseDate(text);
    } catch (const std::exception& e) {
        // A stored time that does not read counts as never: the offer may come.
        Dbg::LogError(std::string("EndlessLastEndTime does not read, taken as never: ") + e.what());
        lastEnd_ = DateRandomUtil::ParseDate("0");
    }
    return lastEnd_;
}

void MainWindow::CheckAutoRefillOffer() {
    if (PlayerProgress::Instance().CurMission.GetValue() <= 0 || !GuideProgress::Instance().GuidedReborn.GetValue()) return;
    const GameConfigForEndless& endless = ConfigTables::Get().endlessConfig;
    if (isRefillShown_) return;
    const engine::DateTime now = engine::WallClock::NowLocal();
    // The stored end is read at most once a second, and again before the offer shows (the
    // endless screen stores it too).
    if (!(now.TotalSecondsSince(LastRefillEnd(false)) > endless.endlessCDTime)) return;
    if (DropableManager::GetBulletCount() > endless.showEndlessConditon || GameSession::Instance().isEndlessActive) return;
    if (!(now.TotalSecondsSince(LastRefillEnd(true)) > endless.endlessCDTime)) return;
    isRefillShown_ = true;
    PlaySound(SoundType::candown);
    SetRefillShown(true);
    refillCountdown_.Stop();
    refillCountdown_ = StartRoutine(RefillCountdown(endless.showEndlessFlagTime));
}

void MainWindow::SetRefillShown(bool show) {
    engine::SkeletonAnimation* ani = refs_.refillAni.Get();
    if (ani == nullptr) return;
    if (ani->gameObject().ActiveSelf() && show) return;
    ani->gameObject().SetActive(show);
    if (!show) return;
    PlayRefillAnimation(RefillAnimation::Start);
    Analytics::LogEvent(AnalyticsEvents::EventAutoRefillShow);
}

void MainWindow::PlayRefillAnimation(RefillAnimation animation) {
    if (engine::SkeletonAnimation* ani = refs_.refillAni.Get())
        ani->SetAnimation(0, RefillAnimationName(animation), animation == RefillAnimation::Idle);
}

void MainWindow::OnRefillAnimationComplete(const engine::TrackEntry& entry) {
    if (entry.animation == RefillAnimationName(RefillAnimation::End))
        ResetRefillOffer();
    else if (entry.animation == RefillAnimationName(RefillAnimation::Start))
        PlayRefillAnimation(RefillAnimation::Idle);
}

engine::Routine MainWindow::RefillCountdown(int seconds) {
    while (seconds > 0) {
        co_await engine::WaitRealSeconds(1.0);
        --seconds;
    }
    PlayRefillAnimation(RefillAnimation::End);
    PlaySound(SoundType::canup);
}

void MainWindow::ResetRefillOffer() {
    refillCountdown_.Stop();
    lastEnd_ = engine::WallClock::NowLocal();
    lastEndText_ = lastEnd_.ToText();
    PlayerProgress::Instance().EndlessLastEndTime.SetValue(lastEndText_);
    SetRefillShown(false);
    isRefillShown_ = false;
}

void MainWindow::OnClickEndlessFlag() {
    // The refill popup runs the claim action it is given once, at its claim.
    SetWindowClaimAction(WindowName::AutoRefillWindow, [self = engine::Ref<MainWindow>(this)] {
        if (MainWindow* main = self.Get()) main->WatchRefillVideo();
    });
    if (auto ui = UIManager::Instance()) ui->ShowWindow(WindowName::AutoRefillWindow);
}

void MainWindow::WatchRefillVideo() {
    AdService::ShowRewardedVideo([self = engine::Ref<MainWindow>(this)] {
        if (MainWindow* main = self.Get()) main->OnRefillVideoDone();
    }, PlacementIds::EndlessOffer);
}

void MainWindow::OnRefillVideoDone() {
    refillCountdown_.Stop();
    isRefillShown_ = false;
    SetRefillShown(false);
    // The endless bonus runs from here; the refill offer stays away meanwhile.
    GameSession::Instance().isEndlessActive = true;
    Dbg::Log("vodeo see complete");
    if (auto ui = UIManager::Instance()) ui->ShowWindow(WindowName::EndlessWindow);
    Analytics::LogEvent(AnalyticsEvents::VideoRewardAutoRefill);
}

}  // namespace bloomhold
