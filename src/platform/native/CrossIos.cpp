/*
 * Offers the operations of the Android bridge without a native channel behind them: outgoing calls
 * write a debug line and return, so they lead to no answer. Messages that do arrive are matched by
 * name in OnNativeMessage and take the same routes into AdService and NativeCallbacks, so an
 * answer has the same effect through either bridge.
 */
#include "platform/native/CrossIos.h"

#include "engine/native/NativeChannel.h"
#include "foundation/log/Dbg.h"
#include "platform/ads/AdService.h"
#include "platform/native/NativeCallbacks.h"

namespace bloomhold {

void CrossIos::QueryAppsflyerStatus() { Dbg::Log("CrossIos.QueryAppsflyerStatus"); }

void CrossIos::LogEvent(std::string_view eventName, std::string_view jsonStr) {
    (void)jsonStr;
    // Only the event name reaches the log; the parameters are dropped.
    Dbg::LogFormat("CrossIos.LogEvent {0}", eventName);
}

void CrossIos::StopBannerAndInterstitial(bool bStop) { Dbg::LogFormat("CrossIos.StopBannerAndInterstitial {0}", bStop); }

void CrossIos::ShowBanner() { Dbg::Log("CrossIos.ShowBanner"); }

void CrossIos::HideBanner() { Dbg::Log("CrossIos.HideBanner"); }

void CrossIos::ShowRewardedVideo(std::int32_t entry) { Dbg::LogFormat("CrossIos.ShowRewardedVideo {0}", entry); }

void CrossIos::ReqHideLoadingRewardVideoWindow() { Dbg::Log("CrossIos.ReqHideLoadingRewardVideoWindow"); }

void CrossIos::ShowInterstitial(std::int32_t pos) { Dbg::LogFormat("CrossIos.ShowInterstitial {0}", pos); }

void CrossIos::StartVibrator(const std::vector<std::int64_t>& pattern, std::int32_t type) {
    Dbg::LogFormat("CrossIos.StartVibrator {0}", engine::DescribeNativeArgs({pattern, type}));
}

void CrossIos::GetVersion() { Dbg::Log("CrossIos.GetVersion"); }

void CrossIos::OnGetVersionName(const std::string& versionName) { NativeCallbacks::VersionName(versionName); }

void CrossIos::OnAppsFlyerReturnStatus(const std::string& status) { NativeCallbacks::AttributionStatus(status); }

void CrossIos::ShowLoadingRewardVideoWindow(const std::string&) { AdService::ShowLoadingVideoWindow(); }

void CrossIos::HideLoadingRewardVideoWindow(const std::string&) { AdService::HideLoadingVideoWindow(); }

void CrossIos::WatchRewardVideoComplete(const std::string&) { AdService::OnRewardedVideoComplete(); }

// The message name differs from CrossAndroid's "OnInterstitialAdStarted", but both end in the same
// AdService call.
void CrossIos::InterstitialAdOpen() { AdService::OnInterstitialStarted(); }

void CrossIos::InterstitialAdClose() { AdService::OnInterstitialClosed(); }

void CrossIos::applicationDidEnterBackground() { Dbg::Log("CrossIos.applicationDidEnterBackground"); }

engine::Routine CrossIos::PlaySoungType(std::int64_t time, std::int32_t type) {
    (void)type;
    // `time` is in milliseconds, so 1500 waits 1.5 seconds; `type` has no influence on the wait.
    co_await engine::WaitRealSeconds(static_cast<double>(time) / 1000.0);
}

void CrossIos::OnNativeMessage(std::string_view method, const std::string& argument) {
    // Each match returns, so the error line at the end is reached only when no name fits. A new
    // callback needs its own line here, or its message is logged as unknown.
    if (method == "OnGetVersionName") return OnGetVersionName(argument);
    if (method == "OnAppsFlyerReturnStatus") return OnAppsFlyerReturnStatus(argument);
    if (method == "ShowLoadingRewardVideoWindow") return ShowLoadingRewardVideoWindow(argument);
    if (method == "HideLoadingRewardVideoWindow") return HideLoadingRewardVideoWindow(argument);
    if (method == "WatchRewardVideoComplete") return WatchRewardVideoComplete(argument);
    if (method == "InterstitialAdOpen") return InterstitialAdOpen();
    if (method == "InterstitialAdClose") return InterstitialAdClose();
    if (method == "applicationDidEnterBackground") return applicationDidEnterBackground();
    Dbg::LogErrorFormat("CrossIos: native message for unknown method '{0}' ignored", method);
}

}  // namespace bloomhold
