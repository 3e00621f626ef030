#pragma once
// The meta popups (drop boxes, refill offer, video wait, rating, offline earnings, endless
// overlay, video boosts) with the reward popup on the UI frame of a headless engine, on an
// in-memory store and a fake wall clock, with the recording native side: a video is
// completed the way the phone reports it, by a native message to "CrossAndroidObject".

#include <cstddef>
#include <functional>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "foundation/time/TimeController.h"
#include "meta/reward/RewardWindow.h"
#include "meta/scene/MetaWindows.h"
#include "platform/native/CrossAndroid.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/GuideScene.h"
#include "screens/tips/TipsScene.h"
#include "screens/tips/UITipsManager.h"
#include "engine/log/Log.h"
#include "platform/support/RecordingNativeChannel.h"
#include "support/ProcessGuard.h"

namespace meta_test {

class PopupFixture {
public:
    using Builder = std::function<void(engine::GameObject&)>;

    explicit PopupFixture(std::initializer_list<Builder> windows) {
        native = &platform_test::RecordingNativeChannel::Install(runner.engine());
        (void)bloomhold::CrossAndroid::Instance();
        ui = bloomhold::BuildUiRoot(runner.scene());
        Add([](engine::GameObject& root) { bloomhold::BuildRewardWindow(root); });
        for (const Builder& build : windows) Add(build);
        tips = bloomhold::BuildTipsLayer(ui);
        guide = bloomhold::BuildGuideScene(ui);  // the tutorial, idle until a trigger starts a guide
        bloomhold::ActivateUiRoot(ui);
    }

    bloomhold::UIManager& Manager() { return *bloomhold::UIManager::Instance(); }
    bool IsOpen(bloomhold::WindowName id) { return Manager().IsShowWindow(id); }
    template <class W>
    W& Window(bloomhold::WindowName id) {
        return *Manager().GetWindow<W>(id);
    }
    // Opens a window and lets its opening animation end.
    void Open(bloomhold::WindowName id) {
        Manager().ShowWindow(id);
        runner.RunForRealSeconds(1.0);
    }
    // A finger tap on the button, then time for the animations it starts.
    void Click(const engine::Ref<engine::Button>& button) {
        engine::UiDriver(runner).Click(button->gameObject());
        runner.RunForRealSeconds(1.0);
    }
    // The phone reports the video watched to the end; its answer arrives at the next frame.
    void CompleteVideo() {
        native->CompleteVideo();
        runner.RunForRealSeconds(1.0);
    }
    std::size_t VideoRequests() const { return native->CountOf("showRewardVideo"); }
    // The placement of the last video asked for, or -1.
    int LastPlacement() const {
        const platform_test::RecordedCall* call = native->Last("showRewardVideo");
        if (call == nullptr || call->args.empty()) return -1;
        const auto* entry = std::get_if<std::int32_t>(&call->args.front());
        return entry != nullptr ? *entry : -1;
    }
    // The reward popup's claim, pressed as a player does.
    void ClaimReward() {
        Click(Window<bloomhold::RewardWindow>(bloomhold::WindowName::RewardWindow).Refs().btnClaim);
    }
    static std::size_t Pauses() { return bloomhold::TimeController::Instance()->OpenPauses(); }
    // Nothing left open: no window, no blocker, no dim, game time running.
    bool Idle() {
        auto& masks = *bloomhold::UIMaskManager::Instance();
        return Manager().ShowedWindowNames().empty() && masks.TouchMaskCount() == 0 && masks.PopupMaskCount() == 0 &&
               engine::Time::TimeScale() == 1.0f && Pauses() == 0;
    }

    process_test::ProcessGuard guard;  // first, so it ends last
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    engine::HeadlessRunner runner;
    platform_test::RecordingNativeChannel* native = nullptr;
    bloomhold::UiRoot ui;
    engine::Ref<bloomhold::UITipsManager> tips;
    engine::Ref<bloomhold::GuideManager> guide;
    engine::LogCapture log;

private:
    void Add(const Builder& build) {
        engine::GameObject& root = runner.scene().CreateObject("window", ui.windows.Get());
        build(root);
    }
};

}  // namespace meta_test
