#pragma once
// CrossIos: the iOS counterpart of CrossAndroid with the same operations. It is inert in this
// game: every call only writes a debug line and CheckInited() is false. Its callbacks behave
// as CrossAndroid's (the interstitial ones take no argument); nothing in the game calls it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/NativeMessageReceiver.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class CrossIos final : public SingletonComponent<CrossIos>, public engine::NativeMessageReceiver {
public:
    static bool CheckInited() { return false; }

    static void QueryAppsflyerStatus();
    static void LogEvent(std::string_view eventName, std::string_view jsonStr);
    static void StopBannerAndInterstitial(bool bStop);
    static void ShowBanner();
    static void HideBanner();
    static void ShowRewardedVideo(std::int32_t entry);
    static void ReqHideLoadingRewardVideoWindow();
    static void ShowInterstitial(std::int32_t pos);
    static void StartVibrator(const std::vector<std::int64_t>& pattern, std::int32_t type);
    static void GetVersion();

    // ---- Callbacks.
    void OnGetVersionName(const std::string& versionName);
    void OnAppsFlyerReturnStatus(const std::string& status);
    void ShowLoadingRewardVideoWindow(const std::string& returnCode);
    void HideLoadingRewardVideoWindow(const std::string& returnCode);
    void WatchRewardVideoComplete(const std::string& returnCode);
    void InterstitialAdOpen();
    void InterstitialAdClose();
    void applicationDidEnterBackground();

    // A routine that waits `time` / 1000 seconds of real time and ends.
    engine::Routine PlaySoungType(std::int64_t time, std::int32_t type);

    void OnNativeMessage(std::string_view method, const std::string& argument) override;
};

}  // namespace bloomhold
