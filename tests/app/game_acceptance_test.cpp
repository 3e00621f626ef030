// The whole game, headless, through the real scene and a real preference file: a fresh
// install's tutorial, missions cleared by hits, a boss countdown failing mission 10, the
// failed screen brought back by a restart of the process, and a rebirth to mission 1.
// The tutorial is played by tapping its panels and overlays; the bestiary is not built yet,
// so the test plays its reminder's part.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "app/scene/GameScene.h"
#include "battle/controller/GameController.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hooks/BattleHooks.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/support/RecordingNativeChannel.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "screens/guide/GuideSignals.h"
#include "screens/guide_player.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::GameState;
using bloomhold::WindowName;

class GameAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 20260302};  // first, so it ends last

    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = std::filesystem::temp_directory_path() / ("bloomhold-acceptance-" + std::to_string(stamp));
        std::filesystem::create_directories(dir_);
    }

    void TearDown() override {
        CloseProcess();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // A new process on the stored file, up to the end of its loading screen.
    void Launch() {
        CloseProcess();
        bloomhold::Singletons::ResetAll();
        previousStore_ = engine::Prefs::Install(std::make_unique<engine::SqlitePreferenceStore>(dir_ / "prefs.sqlite"));
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &platform_test::RecordingNativeChannel::Install(runner_->engine());
        bloomhold::BuildGameScene(runner_->scene());
        PlayTheTutorialsPart();
        runner_->RunForRealSeconds(3.3);  // the loading screen, then GameStart
    }

    // The app quits, the process ends and the store file is closed.
    void CloseProcess() {
        if (!runner_) return;
        driver_.reset();
        runner_->Quit();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
        engine::Prefs::Install(std::move(previousStore_));  // the SQLite store is destroyed here
    }

    // The tutorial's panels and overlays are tapped through the input, as a player does.
    void PlayTheTutorialsPart() { driver_ = std::make_unique<engine::UiDriver>(*runner_); }

    // One frame, then what the tutorial and the bestiary would do in it.
    void Frame() {
        runner_->Step();
        auto controller = bloomhold::GameController::Instance();
        if (engine::GameObject* tap = guide_play_test::GuideTapTarget()) driver_->Click(*tap);
        // The pet tutorial ends on the pet screen: the player closes it to fight on.
        if (IsOpen(WindowName::PetWindow) && !bloomhold::GuideSignals::IsGuiding() && guide_play_test::GuideTapTarget() == nullptr)
            if (engine::GameObject* close = bloomhold::UIManager::Instance()->GetWindow(WindowName::PetWindow)->gameObject().Find("BtnClose"))
                driver_->Click(*close);
        if (IsOpen(WindowName::NewChartWindow)) {  // the bestiary announces its new entries
            Progress().NewUnlockEnemyIds.Clear();
            Progress().NewUnlockPlayerIds.Clear();
            bloomhold::UIManager::Instance()->HideWindow(WindowName::NewChartWindow);
            controller->CheckClear();
        }
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Waits for the wave, hits every zombie for its hit points and waits for the next mission.
    void ClearMission(int mission) {
        ASSERT_EQ(Mission(), mission);
        ASSERT_TRUE(RunUntil([&] { return State() == GameState::Fighting && Enemies().AliveCount() > 0; }))
            << "mission " << mission << " never began";
        for (std::int32_t id : Enemies().GetAllEnemyId())
            if (bloomhold::Enemy* e = Enemies().GetEnemy(id)) Enemies().Hit(e->Blood(), id, bloomhold::DamageType::Normal);
        EXPECT_EQ(Enemies().CurBlood(), "0") << "mission " << mission;
        ASSERT_TRUE(RunUntil([&] { return Mission() != mission; })) << "mission " << mission << " never ended";
    }

    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    static bloomhold::EnemyManager& Enemies() { return *bloomhold::EnemyManager::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static std::int32_t Mission() { return Progress().CurMission.GetValue(); }
    static GameState State() { return bloomhold::GetGameStateValue(); }
    std::string EventJson(std::string_view name) const {
        for (auto it = native_->calls.rbegin(); it != native_->calls.rend(); ++it)
            if (it->method == "LogEvent" && std::get<std::string>(it->args.at(0)) == name)
                return std::get<std::string>(it->args.at(1));
        return "<none>";
    }

    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::PreferenceStore> previousStore_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    platform_test::RecordingNativeChannel* native_ = nullptr;
    std::unique_ptr<engine::UiDriver> driver_;
};

TEST_F(GameAcceptanceTest, FromAFreshInstallThroughALostBossFightARestartAndARebirth) {
    // A fresh install starts the tutorial at mission -3.
    Launch();
    EXPECT_TRUE(bloomhold::GuideProgress::Instance().GuidedFight.GetValue());
    EXPECT_EQ(Mission(), -3);
    EXPECT_TRUE(IsOpen(WindowName::MainWindow));

    // The four tutorial fights; the last ends in the hero's death and the scripted rebirth.
    for (int mission = -3; mission <= 0; ++mission) ClearMission(mission);
    EXPECT_EQ(Mission(), 1);
    EXPECT_EQ(Progress().ReloadMissionCount.GetValue(), 0);
    EXPECT_EQ(Progress().CurLevel.GetValue(), 1);

    // Missions 1 to 9 cleared by hits; the boss of mission 10 outlasts its countdown.
    for (int mission = 1; mission <= 9; ++mission) ClearMission(mission);
    ASSERT_EQ(Mission(), 10);
    ASSERT_TRUE(RunUntil([] { return Enemies().IsSpawnEnded; }));  // the boss has risen
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Failed; }, 60 * 40));
    EXPECT_EQ(Enemies().AliveCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(WindowName::FightFailedWindow); }, 60 * 5));
    EXPECT_EQ(Progress().LastFailMission.GetValue(), 10);

    // The player leaves on the failed screen: a new process brings it back.
    Launch();
    EXPECT_EQ(Mission(), 10);
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_TRUE(IsOpen(WindowName::FightFailedWindow));
    EXPECT_FALSE(IsOpen(WindowName::FightWindow));
    EXPECT_EQ(Enemies().AliveCount(), 0u);

    // Restart from the failed screen, win on to mission 57, then take the rebirth there.
    bloomhold::UIManager::Instance()->HideWindow(WindowName::FightFailedWindow);
    bloomhold::GameController::Instance()->FightBegin();
    for (int mission = 10; mission <= 56; ++mission) ClearMission(mission);
    ASSERT_EQ(Mission(), 57);
    Progress().CurLevel.SetValue(12);  // upgrades and a new hero form along the way
    Progress().CurPlayerId.SetValue(3);
    Progress().CurDiamond.SetValue("321");
    Progress().CurStar.SetValue("45");
    EXPECT_NE(Progress().CurCoin.GetValue(), "0");  // the zombies' coins arrived
    bloomhold::GameController::Instance()->StartReborn();
    ASSERT_TRUE(RunUntil([] { return Mission() == 1 && State() == GameState::Fighting; }, 60 * 10));
    EXPECT_EQ(Progress().LastRebornMission.GetValue(), 57);
    EXPECT_EQ(Progress().CurLevel.GetValue(), 1);
    EXPECT_EQ(Progress().CurPlayerId.GetValue(), 1);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "321");
    EXPECT_EQ(Progress().CurStar.GetValue(), "45");
    EXPECT_EQ(Progress().ReloadMissionCount.GetValue(), 1);
    EXPECT_EQ(Progress().RebornCd.GetValue(), bloomhold::ConfigTables::Get().missionInfos.At(57).rebornCd);
    EXPECT_EQ(EventJson("bloomhold_qv_game_rebirth"), R"({"lv":"57"})");

    // And the file holds it for the next run.
    Launch();
    EXPECT_EQ(Mission(), 1);
    EXPECT_EQ(Progress().LastRebornMission.GetValue(), 57);
    EXPECT_EQ(Progress().CurLevel.GetValue(), 1);
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "321");
    EXPECT_EQ(State(), GameState::Fighting);
}

}  // namespace
