#pragma once
// CrossAndroid: the game's only contact with the phone's native side. Calls go out through the
// engine's native channel (engine::NativeService) by method name; answers come back as native
// messages to the scene object "CrossAndroidObject", which carries this component.
//
// - Every call first writes a debug line (except QueryAppsflyerStatus and LogEvent), then, if
//   IsInited(), calls the native method; otherwise it does nothing and no answer comes.
// - IsInited(): on the first call that finds the native side available the bridge becomes
//   initialised for the rest of the run and makes sure a receiver exists in the scene; until
//   then every call looks again.
// - Inbound messages are dispatched through a fixed table of the seven callback names; an
//   unknown name is logged and ignored. The attribution status must be the decimal text of
//   -1, 0 or 1; anything else is logged and ignored.
// Main thread only. The initialised flag belongs to the current engine.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/NativeChannel.h"
#include "engine/native/NativeMessageReceiver.h"
#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class CrossAndroid final : public SingletonComponent<CrossAndroid>, public engine::NativeMessageReceiver {
public:
    // The scene object name native answers are addressed to.
    static constexpr std::string_view kObjectName = "CrossAndroidObject";

    // True once the native side was found; looks for it while it was not.
    static bool IsInited();

    // ---- Calls to the native side.
    // `pattern` in milliseconds, off then on; `type` the repeat index (-1: play once).
    static void StartVibrator(const std::vector<std::int64_t>& pattern, std::int32_t type);
    static void GetVersion();             // answer: OnGetVersionName
    static void QueryAppsflyerStatus();   // answer: OnAppsFlyerReturnStatus
    // `jsonStr`: a JSON object of text parameters, or "" without parameters.
    static void LogEvent(std::string_view eventName, std::string_view jsonStr);
    static void StopBannerAndInterstitial(bool bStop);
    static void SetOrganicBlockInterstitial(bool bBlock, bool bOrganic);
    static void ShowBanner();
    static void HideBanner();
    static void ShowInterstitial(std::int32_t pos);  // answers: OnInterstitialAdStarted / Closed
    // The action stays on the game side (AdService keeps it); only `entry` goes out.
    // Answers: ShowLoadingRewardVideoWindow, HideLoadingRewardVideoWindow, WatchRewardVideoComplete.
    static void ShowRewardedVideo(const std::function<void()>& watchCompletedAction, std::int32_t entry);
    static void CancelRewardedVideo();

    // ---- Callbacks from the native side (each takes one string).
    void OnGetVersionName(const std::string& versionName);
    void OnAppsFlyerReturnStatus(const std::string& status);
    void ShowLoadingRewardVideoWindow(const std::string& returnCode);
    void HideLoadingRewardVideoWindow(const std::string& returnCode);
    void WatchRewardVideoComplete(const std::string& returnCode);
    void OnInterstitialAdStarted(const std::string& returnCode);
    void OnInterstitialAdClosed(const std::string& returnCode);

    // Dispatches a native message by method name (engine::NativeMessageReceiver).
    void OnNativeMessage(std::string_view method, const std::string& argument) override;

protected:
    // Renames its object "CrossAndroidObject", then IsInited().
    void Init() override;

private:
    static void TryInit();
    static void Call(std::string_view method, const engine::NativeArgs& args);
};

}  // namespace bloomhold
