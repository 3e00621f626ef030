#pragma once
// What the meta window fixtures share: a clean process (the guard), a headless engine on an
// in-memory store and a fake wall clock (2026-03-02 10:00), and presses made with a finger on
// the screen. A fixture derived from it builds its UI root and windows in its own constructor.

#include <functional>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "support/ProcessGuard.h"

namespace meta_test {

class WindowFixtureBase {
public:
    using Builder = std::function<void(engine::GameObject&)>;

    WindowFixtureBase(const WindowFixtureBase&) = delete;
    WindowFixtureBase& operator=(const WindowFixtureBase&) = delete;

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
    bloomhold::UiRoot ui;

protected:
    WindowFixtureBase() = default;
    ~WindowFixtureBase() = default;

    // A window's object under the UI root's window layer, built by `build`.
    void Add(const Builder& build) {
        engine::GameObject& root = runner.scene().CreateObject("window", ui.windows.Get());
        build(root);
    }
};

}  // namespace meta_test
