#include "platform/ads/AdService.h"

#include <utility>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/WindowName.h"
#include "engine/core/Engine.h"
#include "foundation/core/Singleton.h"
#include "foundation/log/Dbg.h"
#include "platform/hooks/PlatformHooks.h"
#include "platform/native/CrossAndroid.h"

namespace bloomhold {
namespace {

// The service's state, fresh with each engine (the game has one engine per run).
class AdServiceState final : public Singleton<AdServiceState> {
public:
    std::function<void()> videoCompleteAction;
    engine::Event<> onVersionReceived;
};

void ToggleLoadingVideoWindow(bool show) {
    if (engine::Engine::IsQuitting()) return;
    engine::Ref<UIManager> ui = UIManager::Instance();
    if (!ui) return;
    if (show)
        ui->ShowWindow(WindowName::LoadingVideoWindow);
    else
        ui->HideWindow(WindowName::LoadingVideoWindow);
}

}  // namespace

void AdService::ShowBanner() { CrossAndroid::ShowBanner(); }

void AdService::HideBanner() { CrossAndroid::HideBanner(); }

void AdService::StopBannerAndInterstitial(bool stop) { CrossAndroid::StopBannerAndInterstitial(stop); }

void AdService::SetOrganicBlockInterstitial(bool block, bool organic) {
    CrossAndroid::SetOrganicBlockInterstitial(block, organic);
}

void AdService::ShowInterstitial(std::int32_t pos) {
    if (PlatformHooks::Instance().IsGuiding()) return;  // no ad over a running guide step
    CrossAndroid::ShowInterstitial(pos);
}

void AdService::ShowRewardedVideo(std::function<void()> action, std::int32_t entry) {
    AdServiceState::Instance().videoCompleteAction = std::move(action);
    CrossAndroid::ShowRewardedVideo(AdServiceState::Instance().videoCompleteAction, entry);
}

void AdService::CancelRewardedVideo() {
    // A video given up must not pay when the native side reports it anyway.
    AdServiceState::Instance().videoCompleteAction = nullptr;
    CrossAndroid::CancelRewardedVideo();
}

void AdService::RequestVersion() { CrossAndroid::GetVersion(); }

engine::Event<>& AdService::OnVersionReceived() { return AdServiceState::Instance().onVersionReceived; }

bool AdService::HasPendingVideoAction() { return static_cast<bool>(AdServiceState::Instance().videoCompleteAction); }

void AdService::NotifyVersionReceived() { AdServiceState::Instance().onVersionReceived.Raise(); }

void AdService::ShowLoadingVideoWindow() { ToggleLoadingVideoWindow(true); }

void AdService::HideLoadingVideoWindow() { ToggleLoadingVideoWindow(false); }

void AdService::OnRewardedVideoComplete() {
    // Taken out before it runs: a second report of the same video grants nothing, and an
    // action that asks for the next video keeps that one's action.
    std::function<void()> action = std::exchange(AdServiceState::Instance().videoCompleteAction, nullptr);
    if (!action) {
        Dbg::Log("AdService: rewarded video completion without a waiting request ignored");
        return;
    }
    action();
}

void AdService::OnInterstitialStarted() {}

void AdService::OnInterstitialClosed() {}

}  // namespace bloomhold
