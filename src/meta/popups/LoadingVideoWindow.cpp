#include "meta/popups/LoadingVideoWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "meta/popups/PopupServices.h"
#include "platform/ads/AdService.h"

namespace bloomhold {

void LoadingVideoWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    StopRoutine(wait_);
    wait_ = StartRoutine(GiveUpLater());
}

engine::Routine LoadingVideoWindow::GiveUpLater() {
    co_await engine::WaitRealSeconds(kGiveUpSeconds);
    if (IsShow()) GiveUp();
}

void LoadingVideoWindow::GiveUp() {
    ShowAdTip();
    AdService::CancelRewardedVideo();
    // The native side closes the wait when it stops loading; this closes it whatever it says.
    if (auto manager = UIManager::Instance()) manager->HideWindow(WindowName::LoadingVideoWindow);
}

}  // namespace bloomhold
