// Skills in the whole game, headless, through the real screens and a finger on them: the
// time-adding skill's button holds the boss countdown and the zombies, then its effect ends
// and its cooldown runs; the speed-up skill doubles the game-time scale, a popup opened during
// it stops game time and closing it brings back the right speed, also when the speed-up ran out
// behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "app/scene/GameScene.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/skills/SkillButton.h"
#include "battle/skills/SkillManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"
#include "screens/fight/FightWindow.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::GameState;
using bloomhold::SkillButton;
using bloomhold::SkillButtonState;
using bloomhold::WindowName;

constexpr int kAddTime = 7;   // 5 s, value 5, cooldown 90
constexpr int kSpeedUp = 12;  // 10 real seconds, value 1

class SkillsAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 11};  // first, so it ends last

    void TearDown() override {
        finger_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // A returning player at `mission` who has learned `skillId`, in the fight.
    void Launch(std::int32_t mission, std::int32_t skillId) {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        bloomhold::GuideProgress::Instance().UnlockAllGuide.SetValue(true);
        bloomhold::GuideProgress::Instance().GuidedFight.SetValue(true);
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
        Progress().CurMission.SetValue(mission);
        Progress().LastPauseTime.SetValue(clock.NowLocal());  // back at once: no offline earnings wait
        std::vector<std::int32_t> met;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        bloomhold::PetCollection::Instance().ActivePets.Clear();
        bloomhold::SkillBook::Instance().SkillPos.Add(0, skillId);
        bloomhold::SkillBook::Instance().SkillLevel.Add(skillId, 1);
        game_ = bloomhold::BuildGameScene(runner_->scene());
        finger_ = std::make_unique<engine::UiDriver>(*runner_);
        runner_->RunForRealSeconds(3.3);
        // The day's login reward comes up after loading; the player closes it.
        bloomhold::UIManager::Instance()->HideWindow(WindowName::DailyWindow);
        runner_->RunForRealSeconds(1.0);
        ASSERT_TRUE(runner_->RunUntil([] { return State() == GameState::Fighting && Enemies().IsSpawnEnded; }, 600));
        // The main screen's first skill button for the learned skill (as the main screen does).
        auto* main = bloomhold::UIManager::Instance()->FindWindow(WindowName::MainWindow);
        ASSERT_NE(main, nullptr);
        std::vector<SkillButton*> buttons = main->gameObject().GetComponentsInChildren<SkillButton>(true);
        ASSERT_FALSE(buttons.empty());
        button_ = buttons.front();
        button_->Init(skillId);
        runner_->Step();
    }

    void TapSkill() { finger_->Click(button_->gameObject()); }

    static bloomhold::EnemyManager& Enemies() { return *bloomhold::EnemyManager::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static GameState State() { return bloomhold::GetGameStateValue(); }
    static bool ZombiesStopped() {
        bool all = Enemies().AliveCount() > 0;
        for (std::int32_t id : Enemies().GetAllEnemyId()) all = all && Enemies().GetEnemy(id)->IsStopped();
        return all;
    }
    static std::string Countdown() {
        auto* fight = bloomhold::UIManager::Instance()->GetWindow<bloomhold::FightWindow>(WindowName::FightWindow);
        return fight->Refs().countDownTxt->GetText();
    }

    engine::HeadlessRunner& Runner() { return *runner_; }
    SkillButton& Button() { return *button_; }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<engine::UiDriver> finger_;
    SkillButton* button_ = nullptr;
};

TEST_F(SkillsAcceptanceTest, TheTimeAddingSkillHoldsTheBossCountdownAndTheZombiesForItsDuration) {
    Launch(10, kAddTime);
    ASSERT_TRUE(bloomhold::UIManager::Instance()->IsShowWindow(WindowName::FightWindow));
    Runner().RunForGameSeconds(1.0);
    TapSkill();
    ASSERT_EQ(Button().State(), SkillButtonState::Duration);
    EXPECT_TRUE(bloomhold::GameSession::Instance().isTimeAdded);
    EXPECT_TRUE(ZombiesStopped());
    const std::string held = Countdown();

    Runner().RunForGameSeconds(4.5);
    EXPECT_EQ(Countdown(), held);
    EXPECT_TRUE(ZombiesStopped());
    EXPECT_EQ(State(), GameState::Fighting);

    Runner().RunForGameSeconds(1.0);  // the duration and the stop are over
    EXPECT_EQ(Button().State(), SkillButtonState::InActive);
    EXPECT_FALSE(bloomhold::GameSession::Instance().isTimeAdded);
    EXPECT_FALSE(bloomhold::SkillManager::Instance()->BossStopPlaying());
    EXPECT_FALSE(ZombiesStopped());
    Runner().RunForGameSeconds(2.0);
    EXPECT_LT(std::stof(Countdown()), std::stof(held) - 1.5f);

    Runner().RunForGameSeconds(89.0);  // the cooldown (the fight itself is long lost by now)
    EXPECT_EQ(Button().State(), SkillButtonState::Active);
}

TEST_F(SkillsAcceptanceTest, ThePopupPauseRestoresTheSpeedUpAndItsEnd) {
    Launch(5, kSpeedUp);
    TapSkill();
    ASSERT_EQ(Button().State(), SkillButtonState::Duration);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);

    bloomhold::UIManager& ui = *bloomhold::UIManager::Instance();
    ui.ShowWindow(WindowName::NewLiveInfoWindow);  // a popup that pauses the game
    Runner().Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    Runner().RunForRealSeconds(2.0);
    ui.HideWindow(WindowName::NewLiveInfoWindow);
    Runner().Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);

    // The speed-up's real seconds run out behind the popup; closing it leaves the normal speed.
    ui.ShowWindow(WindowName::NewLiveInfoWindow);
    Runner().RunForRealSeconds(9.0);
    EXPECT_EQ(Button().State(), SkillButtonState::InActive);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    ui.HideWindow(WindowName::NewLiveInfoWindow);
    Runner().Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
