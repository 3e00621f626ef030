// The stand-ins of the windows not built yet, in the whole game scene: which ids they still
// serve, and that each one lets the player go (its close button, the back key) without losing
// what its caller waited for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "app/scene/GameScene.h"
#include "battle/enemy/EnemyManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "screens/windows/PlaceholderWindow.h"
#include "screens/windows/WindowCatalog.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::GameState;
using bloomhold::WindowName;
using enum bloomhold::WindowName;

// Every id still served by a stand-in. When you land a real window, delete its id here: the
// test fails while a built window is still listed, and when a listed one goes missing it
// fails too, so the list only ever shrinks.
const std::vector<WindowName> kStillStandIns = {
};

class StandInWindowsTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 5};  // first, so it ends last

    void SetUp() override {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
    }

    void TearDown() override {
        finger_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // A returning player past the tutorial, back at once (no offline earnings), in the fight.
    void Launch() {
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        Progress().CurMission.SetValue(5);
        Progress().LastPauseTime.SetValue(clock.NowLocal());
        std::vector<std::int32_t> met;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        bloomhold::PetCollection::Instance().ActivePets.Clear();
        game_ = bloomhold::BuildGameScene(Runner().scene());
        finger_ = std::make_unique<engine::UiDriver>(Runner());
        Runner().RunForRealSeconds(3.3);
        ASSERT_TRUE(Runner().RunUntil([] { return bloomhold::GetGameStateValue() == GameState::Fighting; }, 600));
    }

    void PressClose(WindowName id) {
        engine::GameObject* button = UI().FindWindow(id)->gameObject().FindDeep("BtnClose");
        ASSERT_NE(button, nullptr) << bloomhold::WindowNameText(id);
        finger_->Click(*button);
    }
    void PressBackKey() { engine::InputSystem::Of(Runner().engine()).Feed().BackKey(); }

    // Closed, its masks down and the game running again.
    void ExpectLetGo(WindowName id) {
        EXPECT_FALSE(UI().IsShowWindow(id));
        EXPECT_FALSE(UI().FindWindow(id)->gameObject().ActiveSelf());
        EXPECT_EQ(bloomhold::UIMaskManager::Instance()->TouchMaskCount(), 0);
        EXPECT_EQ(bloomhold::UIMaskManager::Instance()->PopupMaskCount(), 0);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }

    static bloomhold::UIManager& UI() { return *bloomhold::UIManager::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    engine::HeadlessRunner& Runner() { return *runner_; }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;
    std::unique_ptr<engine::UiDriver> finger_;

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(StandInWindowsTest, TheWindowsStillServedByAStandInAreExactlyTheListedOnes) {
    game_ = bloomhold::BuildGameScene(Runner().scene());
    std::vector<WindowName> served;
    for (const bloomhold::WindowSettings& settings : bloomhold::SceneWindows())
        if (dynamic_cast<bloomhold::PlaceholderWindow*>(UI().FindWindow(settings.id)) != nullptr) served.push_back(settings.id);
    std::vector<WindowName> listed = kStillStandIns;
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> builtButListed, servedButNotListed;
    for (WindowName id : listed)
        if (std::find(served.begin(), served.end(), id) == served.end()) builtButListed.push_back(bloomhold::WindowNameText(id));
    for (WindowName id : served)
        if (std::find(listed.begin(), listed.end(), id) == listed.end()) servedButNotListed.push_back(bloomhold::WindowNameText(id));
    EXPECT_TRUE(builtButListed.empty()) << "built now, remove from kStillStandIns: " << ::testing::PrintToString(builtButListed);
    EXPECT_TRUE(servedButNotListed.empty()) << "a stand-in came back for: " << ::testing::PrintToString(servedButNotListed);
}

TEST_F(StandInWindowsTest, EveryStandInClosesOnItsButtonAndOnTheBackKey) {
    Launch();
    for (const bloomhold::WindowSettings& settings : bloomhold::SceneWindows()) {
        if (dynamic_cast<bloomhold::PlaceholderWindow*>(UI().FindWindow(settings.id)) == nullptr) continue;
        const WindowName id = settings.id;
        SCOPED_TRACE(bloomhold::WindowNameText(id));

        UI().ShowWindow(id);
        Runner().RunForRealSeconds(1.0);
        ASSERT_TRUE(UI().IsShowWindow(id));
        PressClose(id);
        Runner().RunForRealSeconds(1.0);
        ExpectLetGo(id);

        UI().ShowWindow(id);
        Runner().RunForRealSeconds(1.0);
        PressBackKey();
        Runner().RunForRealSeconds(1.0);
        ExpectLetGo(id);
        // Whatever a closing handed on (the daily reward's road) is let go too.
        UI().HideAllPopupWindows();
        Runner().RunForRealSeconds(1.0);
    }
}

TEST_F(StandInWindowsTest, TheCallerWaitingForAStandInGoesOnOnceWhenItCloses) {
    if (kStillStandIns.empty()) GTEST_SKIP() << "every window is built: no stand-in is left to wait for";
    Launch();
    int wentOn = 0;
    bloomhold::SetStandInClosing(WheelWindow, [&wentOn] { ++wentOn; });
    UI().ShowWindow(WheelWindow);
    Runner().RunForRealSeconds(1.0);
    UI().ShowWindow(WheelWindow);  // asked twice while open: still one showing
    PressClose(WheelWindow);
    Runner().RunForRealSeconds(1.0);
    ExpectLetGo(WheelWindow);
    EXPECT_EQ(wentOn, 1);
    UI().ShowWindow(WheelWindow);
    Runner().RunForRealSeconds(1.0);
    PressBackKey();
    Runner().RunForRealSeconds(1.0);
    EXPECT_EQ(wentOn, 2);
    bloomhold::SetStandInClosing(WheelWindow, {});
}

}  // namespace
