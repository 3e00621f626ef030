#include "meta/popups/LoadingVideoWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "platform/ads/AdService.h"
#include "screens/tips/UITipsManager.h"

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
    if (UITipsManager* tips = ExistingInstance<UITipsManager>()) tips->ShowAdTips();
    AdService::CancelRewardedVideo();
    // The native side closes the wait when it stops loading; this closes it whatever it says.
    if (auto manager = UIManager::Instance()) manager->HideWindow(WindowName::LoadingVideoWindow);
}

}  // namespace bloomhold
