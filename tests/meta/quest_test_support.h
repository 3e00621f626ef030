#pragma once
// The quest manager and the quest window on the UI frame of a headless engine, on the shipped
// tables, an in-memory store that outlives restarts and a fake wall clock. Restart() ends the
// run (engine and every store) and starts a new one on the same stored data.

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
#include "foundation/core/Singleton.h"
#include "meta/reward/RewardWindow.h"
#include "meta/scene/MetaScene.h"
#include "meta/scene/MetaWindows.h"
#include "support/ProcessGuard.h"

namespace quest_test {

class QuestStage {
public:
    // `build` adds the windows under test (besides the reward popup) to the windows root.
    // `stored` writes what the player has before the first run.
    explicit QuestStage(std::function<void(engine::GameObject& windows)> build, std::function<void()> stored = {})
        : build_(std::move(build)) {
        if (stored) stored();
        Launch();
    }
    ~QuestStage() { End(); }

    // Before a run: what the stored data says.
    void Launch() {
        bloomhold::RewardWindow::RewardsData.clear();
        bloomhold::RewardWindow::RegisterClaimAction({});
        runner = std::make_unique<engine::HeadlessRunner>();
        ui = bloomhold::BuildUiRoot(runner->scene());
        engine::GameObject& reward = runner->scene().CreateObject("reward", ui.windows.Get());
        bloomhold::BuildRewardWindow(reward);
        if (build_) build_(*ui.windows.Get());
        bloomhold::BuildMetaScene(runner->scene());
        bloomhold::ActivateUiRoot(ui);
        runner->Step(2);  // the quests are built at the end of the first frame
    }
    void Restart() {
        End();
        Launch();
    }

    bloomhold::UIManager& Manager() { return *bloomhold::UIManager::Instance(); }
    bool IsOpen(bloomhold::WindowName id) { return Manager().IsShowWindow(id); }
    void Open(bloomhold::WindowName id) {
        Manager().ShowWindow(id);
        runner->RunForRealSeconds(1.0);
    }
    // A finger tap on the button, then time for the animations it starts.
    void Click(const engine::GameObject& widget) {
        engine::UiDriver(*runner).Click(widget);
        runner->RunForRealSeconds(1.0);
    }
    void Click(const engine::Ref<engine::Button>& button) { Click(button->gameObject()); }
    // Claims what the reward popup shows.
    void ClaimReward() {
        auto* reward = Manager().GetWindow<bloomhold::RewardWindow>(bloomhold::WindowName::RewardWindow);
        Click(reward->Refs().btnClaim);
    }

    process_test::ProcessGuard guard;  // first, so it ends last
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    std::unique_ptr<engine::HeadlessRunner> runner;
    bloomhold::UiRoot ui;

private:
    void End() {
        runner.reset();
        bloomhold::Singletons::ResetAll();
        bloomhold::RewardWindow::RewardsData.clear();
        bloomhold::RewardWindow::RegisterClaimAction({});
    }

    std::function<void(engine::GameObject&)> build_;
};

}  // namespace quest_test
