#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/controller/GameController.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/scene/BattleScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "guide_player.h"
#include "screens/fight/FightWindow.h"
#include "screens/scene/UiScene.h"

namespace {

using bloomhold::GameState;
using bloomhold::WindowName;

// The whole game headless: the UI half and the battle half of the scene on one stored state,
// restarted as a new process whenever a test asks.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        engine::Random::Global().Seed(77);
    }
    void TearDown() override { runner.reset(); }

    // A new run of the app on the stored data, up to the end of its loading screen.
    void Launch() {
        runner.reset();
        bloomhold::Singletons::ResetAll();
        runner = std::make_unique<engine::HeadlessRunner>();
        bloomhold::UiScene ui = bloomhold::BuildUiScene(runner->scene());
        bloomhold::BattleSceneOptions options;
        options.coinTr = ui.coinTr;
        options.diamondTr = ui.diamondTr;
        bloomhold::BuildBattleScene(runner->scene(), options);
        runner->RunForRealSeconds(3.3);
    }

    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    bloomhold::EnemyManager& Enemies() { return *bloomhold::EnemyManager::Instance(); }
    static std::int32_t Mission() { return bloomhold::PlayerProgress::Instance().CurMission.GetValue(); }

    // Hits every zombie for its hit points, then lets the clear run its course.
    void ClearWave() {
        for (std::int32_t id : Enemies().GetAllEnemyId())
            if (bloomhold::Enemy* e = Enemies().GetEnemy(id)) Enemies().Hit(e->Blood(), id, bloomhold::DamageType::Normal);
        runner->RunForGameSeconds(3.0);
    }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(GameFlowTest, AFreshInstallFightsTheFirstTutorialWaveOnTheRealScreens) {
    Launch();
    EXPECT_EQ(Mission(), -3);
    EXPECT_TRUE(IsOpen(WindowName::MainWindow));
    runner->RunForGameSeconds(2.5);
    EXPECT_TRUE(IsOpen(WindowName::FightWindow));
    EXPECT_GT(Enemies().AliveCount(), 0u);
    engine::UiDriver driver(*runner);
    EXPECT_GT(guide_play_test::PlayGuide(*runner, driver), 0);  // the tutorial's opening talk
    ClearWave();
    EXPECT_EQ(Mission(), -2);
    EXPECT_TRUE(IsOpen(WindowName::FightWindow));
    EXPECT_EQ(bloomhold::UIManager::Instance()->ShowedWindowNames().size(), 2u);  // main and fight screens
}

TEST_F(GameFlowTest, ABossCountdownFailsTheFightTheFailureSurvivesARestartAndARebirthReturnsToMissionOne) {
    bloomhold::GuideProgress::Instance().GuidedFight.SetValue(true);
    // The tutorial's strong pets leave with the tutorial this stored state skips.
    bloomhold::PetCollection::Instance().ActivePets.Clear();
    auto& progress = bloomhold::PlayerProgress::Instance();
    progress.CurMission.SetValue(9);
    // Every zombie kind already met, so the clear does not stop at the bestiary's reminder.
    std::vector<std::int32_t> met;
    for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
    progress.UnlockEnemyIds.SetValue(met);
    Launch();
    ASSERT_EQ(Mission(), 9);
    ClearWave();
    ASSERT_EQ(Mission(), 10);
    auto* fight = bloomhold::UIManager::Instance()->GetWindow<bloomhold::FightWindow>(WindowName::FightWindow);
    ASSERT_NE(fight, nullptr);
    EXPECT_TRUE(fight->IsCountingDown());
    ASSERT_TRUE(runner->RunUntil([&] { return Enemies().IsSpawnEnded; }, 600));  // the boss rises
    runner->RunForGameSeconds(15.5);  // mission 20's limit is the short one; 10 has 30 s
    EXPECT_EQ(bloomhold::GetGameStateValue(), GameState::Fighting);
    runner->RunForGameSeconds(15.0);
    EXPECT_EQ(bloomhold::GetGameStateValue(), GameState::Failed);
    EXPECT_FALSE(fight->IsCountingDown());
    runner->RunForRealSeconds(4.0);
    EXPECT_TRUE(IsOpen(WindowName::FightFailedWindow));

    Launch();  // the player left on the failed screen
    EXPECT_EQ(Mission(), 10);
    EXPECT_TRUE(IsOpen(WindowName::FightFailedWindow));
    EXPECT_FALSE(IsOpen(WindowName::FightWindow));

    bloomhold::GameController::Instance()->StartReborn();
    runner->RunForGameSeconds(1.5);
    engine::UiDriver driver(*runner);
    guide_play_test::PlayGuide(*runner, driver);  // the first rebirth's talk
    runner->RunForGameSeconds(5.0);
    EXPECT_EQ(Mission(), 1);
    EXPECT_EQ(bloomhold::PlayerProgress::Instance().LastRebornMission.GetValue(), 10);
    EXPECT_TRUE(IsOpen(WindowName::FightWindow));
    EXPECT_FALSE(bloomhold::UIManager::Instance()
                     ->GetWindow<bloomhold::FightWindow>(WindowName::FightWindow)
                     ->IsCountingDown());
}

}  // namespace
