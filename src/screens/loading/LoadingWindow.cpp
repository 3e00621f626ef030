/*
 * Runs the hand-over from loading to play as a single routine, started once the window has
 * finished opening. After the bar it prepares the field and the music, starts the game and only
 * then opens a reward window, because GameStart hides the windows open at that moment.
 */
#include "screens/loading/LoadingWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "battle/controller/GameController.h"
#include "battle/field/EdgeContent.h"
#include "battle/hooks/PlatformCalls.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "screens/adapt/ScreenController.h"

namespace bloomhold {

void LoadingWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    StartRoutine(LoadingRoutine());
}

engine::Routine LoadingWindow::LoadingRoutine() {
    if (engine::GameObject* bg = refs_.bg.Get()) bg->SetActive(false);
    steps_ = 0;
    float t = 0.0f;  // single precision on purpose: 3 s takes 61 steps, not 60
    if (engine::Image* fill = refs_.sliderImg.Get()) fill->SetFillAmount(0.0f);
    // A loadingTime of zero or less skips the loop, so the division by it below never sees zero.
    while (t < refs_.loadingTime) {
        co_await engine::WaitRealSeconds(0.05);
        // Adds the nominal step, not the time measured, so late wake-ups make the loading longer
        // instead of skipping steps.
        t += 0.05f;
        ++steps_;
        if (engine::Image* fill = refs_.sliderImg.Get()) fill->SetFillAmount(t / refs_.loadingTime);
    }
    if (auto screen = ScreenController::Instance()) screen->SetADView(false);
    if (auto edges = EdgeContent::Instance()) edges->CalculateEdge();
    // The background music loops on its own source for the whole game.
    if (auto sound = SoundController::Instance()) sound->PlayMusic(SoundType::BGMain);
    // GameStart closes this window (its idle hides every window); the steps below still run.
    if (auto controller = GameController::Instance()) controller->GameStart();
    OpenDailyOrOffline();
    if (QuestData::Instance().GetQuestMaxMission() > 200) platform_calls::ShowInterstitial(0);
}

// Opens one window at most, the daily reward first: a count of 6 not claimed today wins over two
// hours offline. Exactly 3600 offline seconds open nothing.
void LoadingWindow::OpenDailyOrOffline() {
    if (!GuideProgress::Instance().GuidedReborn.GetValue()) return;
    auto manager = UIManager::Instance();
    if (!manager) return;
    PlayerProgress& progress = PlayerProgress::Instance();
    if (progress.DailyCount.GetValue() <= 6 && !progress.IsDailyClaimedToday())
        manager->ShowWindow(WindowName::DailyWindow);
    else if (progress.OfflineSeconds.GetValue() > 3600)
        manager->ShowWindow(WindowName::OfflineWindow);
}

}  // namespace bloomhold
