#pragma once
// The whole UI scene (every window, stand-ins for the screens not built yet) on an in-memory
// store, with the main screen open as the game controller's idle leaves it. Presses go through
// UiDriver at the objects' scene names.

#include <functional>
#include <memory>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "screens/main/MainWindow.h"
#include "screens/scene/UiScene.h"

namespace main_screen_test {

class MainScreenFixture {
public:
    MainScreenFixture() {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        bloomhold::Singletons::ResetAll();
    }
    ~MainScreenFixture() {
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // Builds the UI scene and opens the main screen (store values first, then Start).
    // `registerWindows` runs first: higher libraries hand their window builders in there.
    void Start(const std::function<void()>& registerWindows = {}) {
        runner_ = std::make_unique<engine::HeadlessRunner>();
        if (registerWindows) registerWindows();
        scene = bloomhold::BuildUiScene(runner_->scene());
        Ui().ShowWindow(bloomhold::WindowName::MainWindow);
        runner_->RunForRealSeconds(1.0);
        finger_ = std::make_unique<engine::UiDriver>(*runner_);
    }

    engine::HeadlessRunner& Runner() { return *runner_; }
    static bloomhold::UIManager& Ui() { return *bloomhold::UIManager::Instance(); }
    static bool IsOpen(bloomhold::WindowName id) { return Ui().IsShowWindow(id); }
    bloomhold::MainWindow& Main() { return *Ui().GetWindow<bloomhold::MainWindow>(bloomhold::WindowName::MainWindow); }
    // The main screen's object at `path` ("Tabs/BtnPlayer"), or nullptr.
    engine::GameObject* Find(const std::string& path) { return Main().gameObject().Find(path); }

    // A finger tap on the object at `path` of the main screen, then a second for what it starts.
    void Tap(const std::string& path) {
        engine::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->ActiveInHierarchy()) << path;
        finger_->Click(*target);
        runner_->RunForRealSeconds(1.0);
    }
    void TapObject(engine::GameObject& target) {
        finger_->Click(target);
        runner_->RunForRealSeconds(1.0);
    }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::UiScene scene;

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<engine::UiDriver> finger_;
};

}  // namespace main_screen_test
