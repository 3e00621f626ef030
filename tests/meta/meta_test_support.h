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
#include "support/ProcessGuard.h"

namespace meta_test {

struct ControllerCalls {
    int startReborn = 0;
    int checkClear = 0;
};

class MetaFixture {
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

    process_test::ProcessGuard guard;  // first, so it ends last
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    engine::HeadlessRunner runner;
    std::shared_ptr<ControllerCalls> calls = std::make_shared<ControllerCalls>();
    std::function<void()> onCheckClear;  // what the controller's CheckClear does next
    bloomhold::UiRoot ui;

private:
    void Add(const std::function<void(engine::GameObject&)>& build) {
        engine::GameObject& root = runner.scene().CreateObject("window", ui.windows.Get());
        build(root);
    }
};

}  // namespace meta_test
