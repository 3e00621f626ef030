#pragma once
// The meta windows on the UI frame of a headless engine, on an in-memory store and a fake
// wall clock, with stand-ins for the windows they open and a recorder of the controller calls.

#include <functional>
#include <memory>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "meta/chart/NewChartWindow.h"
#include "meta/reward/RewardWindow.h"
#include "meta/scene/MetaWindows.h"
#include "screens/scene/WindowTemplates.h"
#include "screens/windows/WindowCatalog.h"
#include "window_fixture_support.h"

namespace meta_test {

struct ControllerCalls {
    int startReborn = 0;
    int checkClear = 0;
};

class MetaFixture : public WindowFixtureBase {
public:
    MetaFixture() {
        ui = bloomhold::BuildUiRoot(runner.scene());
        Add([](engine::GameObject& root) { bloomhold::BuildRewardWindow(root); });
        Add([this](engine::GameObject& root) { bloomhold::BuildNewLiveInfoWindow(root, [this] { ++calls->startReborn; }); });
        Add([](engine::GameObject& root) { bloomhold::BuildNewLiveRewardWindow(root); });
        Add([](engine::GameObject& root) { bloomhold::BuildWatchVideoRebornWindow(root); });
        Add([this](engine::GameObject& root) {
            bloomhold::BuildNewChartWindow(root, [this] {
                ++calls->checkClear;
                if (onCheckClear) onCheckClear();
            });
        });
        engine::GameObject& player = runner.scene().CreateObject("player", ui.windows.Get());
        bloomhold::BuildPlaceholderWindow(player, *bloomhold::FindWindowSettings(bloomhold::WindowName::PlayerWindow));
        bloomhold::ActivateUiRoot(ui);
    }

    std::shared_ptr<ControllerCalls> calls = std::make_shared<ControllerCalls>();
    std::function<void()> onCheckClear;  // what the controller's CheckClear does next
};

}  // namespace meta_test
