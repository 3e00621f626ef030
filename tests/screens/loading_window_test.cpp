/*
 * Drives the app's start headlessly, from the game controller's first frame through the loading
 * screen to the main screen, and checks which windows stand open at the end. StartApp builds the
 * UI scene, the field's outline and the controller, then steps one frame so that the loading
 * window exists. A test that needs stored values calls Prepare, writes them and only then calls
 * StartApp, because the start reads what is stored. Wall-clock time is fake and the store is in
 * memory, while the tests move real or game time forward by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/controller/GameController.h"
#include "battle/field/EdgeContent.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/WallClock.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "screens/loading/LoadingWindow.h"
#include "screens/scene/UiScene.h"

namespace {

using bloomhold::WindowName;

// The UI scene beside a game controller and the field's outline, as at an app start.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR); }

    // A fresh process on fresh stored data (call Prepare, store values, then StartApp).
    void Prepare() {
        // The runner goes first, so the scene is torn down while its store still stands. Resetting
        // the old store before making the new one matters too: assigning directly would construct
        // the second scoped store while the first was still installed.
        runner.reset();
        prefs.reset();
        prefs = std::make_unique<engine::ScopedMemoryPrefs>();
        runner = std::make_unique<engine::HeadlessRunner>();
    }

    void StartApp() {
        // A test that stored values has already called Prepare, and a second call here would wipe
        // them.
        if (!runner) Prepare();
        engine::HeadlessRunner& run = *runner;
        bloomhold::BuildUiScene(run.scene());
        engine::GameObject& edge = run.scene().CreateObject("EdgeContent");
        edge.AddComponent<bloomhold::EdgeContent>();
        // The corners are children of the edge object and span x from -5 to 5 and y from -8 to 2.
        for (engine::Vec3 corner : {engine::Vec3{-5, -8}, engine::Vec3{-5, 2}, engine::Vec3{5, 2}, engine::Vec3{5, -8}})
            run.scene().CreateObject("corner", &edge).transform().SetLocalPosition(corner);
        run.scene().CreateObject("GameController").AddComponent<bloomhold::GameController>();
        run.Step();  // the controller's first frame opens the loading screen
        // Borrowed from the scene: a later Prepare destroys that scene, and the pointer is good
        // again only after StartApp fetches it anew.
        loading = bloomhold::UIManager::Instance()->GetWindow<bloomhold::LoadingWindow>(WindowName::LoadingWindow);
    }

    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }

    void TearDown() override {
        runner.reset();
        prefs.reset();
    }

    // The declaration order counts. The clock must outlive the guard that installs it by
    // reference, and the store must outlive the runner; members are destroyed from the bottom up.
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 12, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    std::unique_ptr<engine::ScopedMemoryPrefs> prefs;
    std::unique_ptr<engine::HeadlessRunner> runner;
    bloomhold::LoadingWindow* loading = nullptr;
};

TEST_F(LoadingTest, FillsTheBarInSixtyOneStepsThenLaysOutTheFieldAndStartsTheGame) {
    StartApp();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(IsOpen(WindowName::LoadingWindow));
    // At 2.9 of about 3 seconds the bar stands near 2.9 / 3 = 0.97, so the bound of 0.9 leaves
    // room for frame rounding.
    runner->RunForRealSeconds(2.9);
    EXPECT_TRUE(IsOpen(WindowName::LoadingWindow));
    EXPECT_GT(loading->Refs().sliderImg->FillAmount(), 0.9f);
    EXPECT_FALSE(loading->Refs().bg->ActiveSelf());
    runner->RunForRealSeconds(0.3);
    EXPECT_EQ(loading->Steps(), 61);  // sixty single-precision steps of 0.05 stay just below 3
    EXPECT_FALSE(IsOpen(WindowName::LoadingWindow));
    EXPECT_TRUE(IsOpen(WindowName::MainWindow));
    // The outline's right side lies at x = 5, so the expected limit is one unit inside it.
    EXPECT_FLOAT_EQ(bloomhold::EdgeContent::Instance()->MaxEdgeX(), 4.0f);
    // A fresh install goes into the first tutorial fight; nothing else opens.
    EXPECT_EQ(bloomhold::PlayerProgress::Instance().CurMission.GetValue(), -3);
    EXPECT_FALSE(IsOpen(WindowName::DailyWindow));
    EXPECT_FALSE(IsOpen(WindowName::OfflineWindow));
    runner->RunForGameSeconds(2.1);
    EXPECT_TRUE(IsOpen(WindowName::FightWindow));
}

TEST_F(LoadingTest, TheBackgroundMusicStartsLoopingWhenLoadingEnds) {
    StartApp();
    runner->RunForRealSeconds(3.3);
    auto sound = bloomhold::SoundController::Instance();
    ASSERT_TRUE(sound);
    engine::AudioSource* music = sound->MusicSource().Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->name, "BGMain");
    EXPECT_TRUE(music->Loop());
    const double length = music->Clip()->length;
    // A length of zero would make the wait below empty, and the last check would prove nothing.
    ASSERT_GT(length, 0.0);
    // Two and a half lengths end in the middle of the third pass, where a clip played once would
    // long be silent.
    runner->RunForRealSeconds(2.5 * length);  // well past the clip's end
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(LoadingTest, AfterTheGuidedRebirthTheDailyRewardWinsOverTheOfflineEarnings) {
    struct Case {
        const char* name;
        bool claimedToday;
        int dailyCount;
        int offlineSeconds;
        bool daily;
        bool offline;
    };
    // With the reward already claimed, 5000 seconds away open the offline window and 3600 do not.
    // The first row has both rewards due, and only the daily one may show.
    for (const Case& c : {Case{"daily due", false, 3, 5000, true, false}, Case{"daily claimed", true, 3, 5000, false, true},
                          Case{"all days claimed", false, 7, 5000, false, true},
                          Case{"little time away", true, 3, 3600, false, false}}) {
        SCOPED_TRACE(c.name);
        // Each row needs its own empty store and runner, or the values of the row before would
        // leak into it.
        Prepare();
        auto& progress = bloomhold::PlayerProgress::Instance();
        // The guide flags and mission 12 take this start out of the tutorial, which a fresh store
        // would enter at mission -3.
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
        bloomhold::GuideProgress::Instance().GuidedFight.SetValue(true);
        progress.CurMission.SetValue(12);
        progress.DailyCount.SetValue(c.dailyCount);
        progress.SetDailyClaimedToday(c.claimedToday ? 1 : 0);
        progress.OfflineSeconds.SetValue(c.offlineSeconds);
        progress.LastPauseTime.SetValue(engine::WallClock::NowLocal());  // no time away on this start
        StartApp();
        runner->RunForRealSeconds(3.3);
        auto& ui = *bloomhold::UIManager::Instance();
        EXPECT_TRUE(ui.IsShowWindow(WindowName::MainWindow));
        EXPECT_EQ(ui.IsShowWindow(WindowName::DailyWindow), c.daily);
        EXPECT_EQ(ui.IsShowWindow(WindowName::OfflineWindow), c.offline);
    }
}

TEST_F(LoadingTest, TheStartScreensButtonClosesItAndStartsTheGame) {
    StartApp();
    auto& ui = *bloomhold::UIManager::Instance();
    ui.ShowWindow(WindowName::StartWindow);  // in place of the loading screen
    runner->RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(WindowName::LoadingWindow));
    engine::GameObject* start = ui.GetWindow(WindowName::StartWindow)->gameObject().FindDeep("BtnStart");
    ASSERT_NE(start, nullptr);
    engine::UiDriver(*runner).Click(*start);
    // About 2 seconds have passed in all, short of the 3 that loading takes, so the game's start
    // must come from the button.
    runner->RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(WindowName::StartWindow));
    EXPECT_TRUE(IsOpen(WindowName::MainWindow));
    EXPECT_EQ(bloomhold::PlayerProgress::Instance().CurMission.GetValue(), -3);  // the first tutorial fight
}

}  // namespace
