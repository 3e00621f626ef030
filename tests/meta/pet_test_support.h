#pragma once
// The pet screens on the UI frame of a headless engine, with the real pet manager (its slots
// in a bare battle object), the reward popup, the toast, the sale and cage popups, the recording native
// side for videos, an in-memory store and a fake wall clock. Each test sets the pets it owns.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "battle/pets/PetManager.h"
#include "battle/scene/PetScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "meta/pets/PetDetailEnsureWindow.h"
#include "meta/pets/PetDetailWindow.h"
#include "meta/pets/PetNewWindow.h"
#include "meta/pets/PetTemplates.h"
#include "meta/reward/RewardWindow.h"
#include "meta/scene/MetaWindows.h"
#include "platform/support/RecordingNativeChannel.h"
#include "screens/scene/WindowTemplates.h"
#include "screens/tips/TipsScene.h"
#include "screens/windows/WindowCatalog.h"
#include "support/ProcessGuard.h"

namespace meta_pets_test {

using bloomhold::WindowName;

class PetFixture {
public:
    // Which pet screen stands under the id PetWindow: the grid (as in the game) or the list.
    enum class PetScreen { Grid, List };
    explicit PetFixture(PetScreen screen = PetScreen::Grid) {
        native = &platform_test::RecordingNativeChannel::Install(runner.engine());
        Pets().UnlockPets.Clear();
        Pets().PetLevel.Clear();
        Pets().ActivePets.Clear();
        ui = bloomhold::BuildUiRoot(runner.scene());
        bloomhold::RegisterPetShowTemplates();
        Add([](engine::GameObject& root) { bloomhold::BuildRewardWindow(root); });
        if (screen == PetScreen::List)
            Add([](engine::GameObject& root) { bloomhold::BuildPetListWindow(root); });
        else
            Add([](engine::GameObject& root) { bloomhold::BuildPetNewWindow(root); });
        Add([](engine::GameObject& root) { bloomhold::BuildPetDetailWindow(root); });
        Add([](engine::GameObject& root) { bloomhold::BuildPetDetailEnsureWindow(root); });
        Add([](engine::GameObject& root) { bloomhold::BuildPetOnSaleWindow(root); });
        Add([](engine::GameObject& root) { bloomhold::BuildPetCageOpenWindow(root); });
        Add([](engine::GameObject& root) { bloomhold::BuildSlideToastWindow(root); });
        engine::GameObject& battle = runner.scene().CreateObject("Battle");
        battle.SetActive(false);
        pets = bloomhold::BuildPetScene(battle).manager;
        battle.SetActive(true);
        bloomhold::ActivateUiRoot(ui);
        runner.Step();
    }

    // Owns `pets` (id, level, slot; slot 0 for none) and nothing else.
    static void Own(const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>& owned) {
        for (const auto& [id, level, slot] : owned) {
            Pets().UnlockPets.Add(id);
            Pets().PetLevel.Add(id, level);
            if (slot > 0) Pets().ActivePets.Add(id, slot);
        }
    }

    static bloomhold::PetCollection& Pets() { return bloomhold::PetCollection::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static bloomhold::GameSession& Session() { return bloomhold::GameSession::Instance(); }
    bloomhold::UIManager& Manager() { return *bloomhold::UIManager::Instance(); }
    bool IsOpen(WindowName id) { return Manager().IsShowWindow(id); }
    engine::GameObject& WindowObject(WindowName id) { return Manager().GetWindow(id)->gameObject(); }
    bloomhold::PetNewWindow& Screen() { return *Manager().GetWindow<bloomhold::PetNewWindow>(WindowName::PetWindow); }
    bloomhold::PetDetailWindow& Detail() { return *Manager().GetWindow<bloomhold::PetDetailWindow>(WindowName::PetDetailWindow); }

    // The object at `path` in the window, or a test failure naming it.
    engine::GameObject& At(WindowName id, const std::string& path) {
        engine::GameObject* found = WindowObject(id).Find(path);
        if (found == nullptr) throw std::invalid_argument("no " + path);
        return *found;
    }
    bool Shown(WindowName id, const std::string& path) {
        engine::GameObject* found = WindowObject(id).Find(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    // The pet screen opens as the pet tab opens it, and its animation ends.
    void OpenScreen() {
        Manager().ShowWindow(WindowName::PetWindow);
        runner.RunForRealSeconds(1.0);
    }
    // A finger tap on the object, then time for the animations it starts.
    void Tap(WindowName id, const std::string& path) {
        engine::UiDriver(runner).Click(At(id, path));
        runner.RunForRealSeconds(1.0);
    }
    // A finger drag from one object's centre to another's.
    void DragBetween(WindowName id, const std::string& from, const std::string& to) {
        engine::UiDriver finger(runner);
        finger.Drag(engine::UiDriver::ScreenPointOf(At(id, from)), engine::UiDriver::ScreenPointOf(At(id, to)), 8);
        runner.RunForRealSeconds(0.5);
    }
    // A finger drag from an object's centre by `offset` screen points (a drag that stays on it).
    void DragBy(WindowName id, const std::string& from, engine::Vec2 offset) {
        engine::UiDriver finger(runner);
        const engine::Vec2 start = engine::UiDriver::ScreenPointOf(At(id, from));
        finger.Drag(start, start + offset, 8);
        runner.RunForRealSeconds(0.5);
    }
    void CompleteVideo() {
        native->CompleteVideo();
        runner.RunForRealSeconds(0.5);
    }
    // Slot -> pet of the stored table.
    static std::int32_t PetOn(std::int32_t slot) {
        for (const auto& [pet, at] : Pets().ActivePets.GetValue())
            if (at == slot) return pet;
        return -1;
    }

    process_test::ProcessGuard guard;  // first, so it ends last
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    engine::HeadlessRunner runner;
    platform_test::RecordingNativeChannel* native = nullptr;
    bloomhold::UiRoot ui;
    engine::Ref<bloomhold::PetManager> pets;

private:
    template <class F>
    void Add(F build) {
        engine::GameObject& root = runner.scene().CreateObject("window", ui.windows.Get());
        build(root);
    }
};

}  // namespace meta_pets_test
