#pragma once
// AdService: the one place through which the game asks for ads. Requests go to the native
// bridge (CrossAndroid) and are fire and forget; the bridge's callbacks come back here on the
// main thread and become game actions (the video-loading popup, the reward, the version).
//
// Rewarded video: ShowRewardedVideo stores the action (replacing any earlier one) and asks
// for the video; when the native side reports the video watched to the end, the stored action
// runs once and is cleared, so a repeated report grants nothing more. No failure or
// cancellation is reported back: an unfinished video never runs its action. An action should
// hold weak handles (engine::Ref) to the window that asked, which may be closed or destroyed
// by the time it runs.
// Interstitials are dropped while a guide step runs (PlatformHooks::IsGuiding).
// Main thread only. The stored action and OnVersionReceived belong to the current engine.

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"

namespace bloomhold {

class AdService {
public:
    AdService() = delete;

    // ---- Requests.
    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAndInterstitial(bool stop);
    static void SetOrganicBlockInterstitial(bool block, bool organic);
    // Nothing while a guide runs; otherwise forwarded with `pos` unchanged.
    static void ShowInterstitial(std::int32_t pos);
    // `entry` is a PlacementIds number; it reaches the native side unchanged.
    static void ShowRewardedVideo(std::function<void()> action, std::int32_t entry);
    // The native side stops loading the video (the video-loading popup gave up waiting); the
    // waiting action is dropped, so a completion reported after this pays nothing.
    static void CancelRewardedVideo();
    // Asks the native side for the version name (answer: OnVersionReceived).
    static void RequestVersion();

    // Argument-less callbacks raised when the version name arrived (it is in
    // GameSession.versionName by then).
    static engine::Event<>& OnVersionReceived();
    // True while a rewarded-video action waits for its completion report.
    static bool HasPendingVideoAction();

    // ---- Callbacks of the native bridge.
    static void NotifyVersionReceived();
    // Opens / closes the video-loading popup (WindowName::LoadingVideoWindow).
    static void ShowLoadingVideoWindow();
    static void HideLoadingVideoWindow();
    // Runs the stored action once, if one is stored.
    static void OnRewardedVideoComplete();
    static void OnInterstitialStarted();
    static void OnInterstitialClosed();
};

}  // namespace bloomhold
