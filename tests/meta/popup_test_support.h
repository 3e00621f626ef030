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
#include "window_fixture_support.h"

namespace meta_test {

class PopupFixture : public WindowFixtureBase {
public:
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

    platform_test::RecordingNativeChannel* native = nullptr;
    engine::Ref<bloomhold::UITipsManager> tips;
    engine::Ref<bloomhold::GuideManager> guide;
    engine::LogCapture log;
};

}  // namespace meta_test
