/*
 * Carries the game's requests to the engine's native channel by method name and brings the answers
 * back as named messages with one string. The outgoing wrappers end in Call, which sends nothing
 * until IsInited has found the channel; that search also sees to the receiver component the
 * answers need. Incoming messages go through a fixed name table to small callbacks, which pass
 * them on to AdService or NativeCallbacks. The found flag lives in a singleton of its own, so the
 * static calls work before the component exists.
 */
#include "platform/native/CrossAndroid.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/native/NativeService.h"
#include "foundation/core/Singleton.h"
#include "foundation/log/Dbg.h"
#include "platform/ads/AdService.h"
#include "platform/native/NativeCallbacks.h"

namespace bloomhold {
namespace {

// Whether the native side was found in this run (fresh with each engine).
class CrossAndroidState final : public Singleton<CrossAndroidState> {
public:
    // Once this is true TryInit is not run again, so the channel's availability is not asked a
    // second time.
    bool inited = false;
};

using Callback = void (CrossAndroid::*)(const std::string&);

// Pairs a message name, compared exactly and with its case, with the member to run on the
// receiving component.
struct CallbackEntry {
    std::string_view method;
    Callback callback;
};

// The only methods a native message may name.
constexpr CallbackEntry kCallbacks[] = {
    {"OnGetVersionName", &CrossAndroid::OnGetVersionName},
    {"OnAppsFlyerReturnStatus", &CrossAndroid::OnAppsFlyerReturnStatus},
    {"ShowLoadingRewardVideoWindow", &CrossAndroid::ShowLoadingRewardVideoWindow},
    {"HideLoadingRewardVideoWindow", &CrossAndroid::HideLoadingRewardVideoWindow},
    {"WatchRewardVideoComplete", &CrossAndroid::WatchRewardVideoComplete},
    {"OnInterstitialAdStarted", &CrossAndroid::OnInterstitialAdStarted},
    {"OnInterstitialAdClosed", &CrossAndroid::OnInterstitialAdClosed},
};

}  // namespace

void CrossAndroid::Init() {
    SingletonComponent<CrossAndroid>::Init();
    gameObject().SetName(std::string(kObjectName));
    // A component that exists before the first outgoing call starts the search here; when TryInit
    // created it, the flag is already set and this returns at once.
    IsInited();
}

bool CrossAndroid::IsInited() {
    if (!CrossAndroidState::Instance().inited) TryInit();
    return CrossAndroidState::Instance().inited;
}

void CrossAndroid::TryInit() {
    try {
        engine::NativeService* service = engine::NativeService::Current();
        if (service == nullptr || !service->Channel().IsAvailable()) return;  // looked for again on the next call
        // Set before the receiver is created: Init calls IsInited, and with the flag still false
        // that would lead back into TryInit.
        CrossAndroidState::Instance().inited = true;
        // Answers need a receiver in the scene.
        engine::Engine& engine = engine::Engine::Current();
        // An existing receiver is kept rather than doubled, and none is created while the engine
        // quits; the bridge counts as initialised either way.
        if (!engine::Engine::IsQuitting() && engine.scene().FindComponent<CrossAndroid>() == nullptr)
            (void)CrossAndroid::Instance();
    } catch (const std::exception& e) {
        // Takes back the early set, so the next call searches again instead of sending requests
        // whose answers might find no receiver.
        CrossAndroidState::Instance().inited = false;
        Dbg::LogErrorFormat("CrossAndroid: the native side could not be initialised: {0}", e.what());
    }
}

void CrossAndroid::Call(std::string_view method, const engine::NativeArgs& args) {
    if (!IsInited()) return;
    // The flag only says that a service was found earlier, so the current one is fetched and
    // checked for each call.
    if (engine::NativeService* service = engine::NativeService::Current()) service->Channel().Call(method, args);
}

void CrossAndroid::StartVibrator(const std::vector<std::int64_t>& pattern, std::int32_t type) {
    Dbg::LogFormat("CrossAndroid.StartVibrator {0}", engine::DescribeNativeArgs({pattern, type}));
    // Arguments travel by position, without names: the pattern comes first, then the repeat index.
    // The native side must read them in this order.
    Call("startVibrator", {pattern, type});
}

void CrossAndroid::GetVersion() {
    Dbg::Log("CrossAndroid.GetVersion");
    Call("StartVersionName", {});
}

void CrossAndroid::QueryAppsflyerStatus() { Call("queryAppsflyerStatus", {}); }

void CrossAndroid::LogEvent(std::string_view eventName, std::string_view jsonStr) {
    Call("LogEvent", {std::string(eventName), std::string(jsonStr)});
}

void CrossAndroid::StopBannerAndInterstitial(bool bStop) {
    Dbg::LogFormat("CrossAndroid.StopBannerAndInterstitial {0}", bStop);
    Call("stopBannerAndInterstitial", {bStop});
}

void CrossAndroid::SetOrganicBlockInterstitial(bool bBlock, bool bOrganic) {
    Dbg::LogFormat("CrossAndroid.SetOrganicBlockInterstitial {0} {1}", bBlock, bOrganic);
    Call("setOrganicBlockInterstitial", {bBlock, bOrganic});
}

void CrossAndroid::ShowBanner() {
    Dbg::Log("CrossAndroid.ShowBanner");
    Call("showBanner", {});
}

void CrossAndroid::HideBanner() {
    Dbg::Log("CrossAndroid.HideBanner");
    Call("hideBanner", {});
}

void CrossAndroid::ShowInterstitial(std::int32_t pos) {
    Dbg::LogFormat("CrossAndroid.ShowInterstitial {0}", pos);
    Call("showInterstitial", {pos});
}

void CrossAndroid::ShowRewardedVideo(const std::function<void()>& watchCompletedAction, std::int32_t entry) {
    (void)watchCompletedAction;  // kept by AdService; the native side only learns the placement
    Dbg::LogFormat("CrossAndroid.ShowRewardedVideo {0}", entry);
    Call("showRewardVideo", {entry});
}

void CrossAndroid::CancelRewardedVideo() {
    Dbg::Log("CrossAndroid.CancelRewardedVideo");
    // The desktop side answers this by stopping a running video as well as hiding the popup, so no
    // completion follows.
    Call("hideLoadingVideo", {});
}

void CrossAndroid::OnGetVersionName(const std::string& versionName) { NativeCallbacks::VersionName(versionName); }

void CrossAndroid::OnAppsFlyerReturnStatus(const std::string& status) { NativeCallbacks::AttributionStatus(status); }

void CrossAndroid::ShowLoadingRewardVideoWindow(const std::string&) { AdService::ShowLoadingVideoWindow(); }

void CrossAndroid::HideLoadingRewardVideoWindow(const std::string&) { AdService::HideLoadingVideoWindow(); }

void CrossAndroid::WatchRewardVideoComplete(const std::string&) { AdService::OnRewardedVideoComplete(); }

void CrossAndroid::OnInterstitialAdStarted(const std::string&) { AdService::OnInterstitialStarted(); }

void CrossAndroid::OnInterstitialAdClosed(const std::string&) { AdService::OnInterstitialClosed(); }

void CrossAndroid::OnNativeMessage(std::string_view method, const std::string& argument) {
    // For example, "WatchRewardVideoComplete" with "0" matches the fifth entry and ends in
    // AdService::OnRewardedVideoComplete; the "0" is not used.
    for (const CallbackEntry& entry : kCallbacks) {
        if (entry.method == method) {
            (this->*entry.callback)(argument);
            return;
        }
    }
    Dbg::LogErrorFormat("CrossAndroid: native message for unknown method '{0}' ignored", method);
}

}  // namespace bloomhold
