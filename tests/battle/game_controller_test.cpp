// The game controller: start-up, the three ways into the game, idle after a lost boss fight,
// boss missions, the tilt gravity and the login days.
#include "battle_test_support.h"

#include "battle/pets/PetManager.h"

#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace battle_test {
namespace {

using bloomhold::GameController;
using bloomhold::GameState;
using bloomhold::WindowName;

// Counts the controller's "remove every pet" asks on their way to the pet manager.
class PetRemovalCounter final : public engine::Component, public bloomhold::IBattlePets {
public:
    // `next` must be the seam as it was before this counter is installed, so that calls reach the
    // real manager and do not come back here. `count` belongs to the caller and has to outlive the
    // component's use.
    PetRemovalCounter(int& count, bloomhold::Seam<bloomhold::IBattlePets> next) : count_(&count), next_(std::move(next)) {}
    void DestroyAllPet() override {
        ++*count_;
        next_->DestroyAllPet();
    }
    // The other calls pass straight through uncounted, so the battle behaves as it would without
    // the counter.
    void DestoryAllTempPet(bool openSale) override { next_->DestoryAllTempPet(openSale); }
    void HideAllPet() override { next_->HideAllPet(); }
    bloomhold::Pet* LoadPet(std::int32_t petId) override { return next_->LoadPet(petId); }

private:
    int* count_;
    bloomhold::Seam<bloomhold::IBattlePets> next_;
};

// There is no shared set-up, because each test has to put its saved progress and guide flags in
// place before it builds the battle.
class GameControllerTest : public BattleTest {};

TEST_F(GameControllerTest, AFreshInstallStartsTheTutorialAtMinusThreeTwoSecondsAfterIdle) {
    BuildBattle();
    Runner().Step();
    EXPECT_TRUE(IsOpen(WindowName::LoadingWindow));
    Controller().GameStart();
    EXPECT_TRUE(Guides().GuidedFight.GetValue());
    EXPECT_EQ(Progress().CurMission.GetValue(), -3);
    EXPECT_TRUE(IsOpen(WindowName::MainWindow));
    EXPECT_FALSE(IsOpen(WindowName::LoadingWindow));
    EXPECT_EQ(State(), GameState::Idle);
    // 1.9 seconds and then 0.2 more bracket the two-second delay from both sides.
    Runner().RunForGameSeconds(1.9);
    EXPECT_EQ(State(), GameState::Idle);
    Runner().RunForGameSeconds(0.2);
    EXPECT_EQ(State(), GameState::Fighting);
    EXPECT_TRUE(IsOpen(WindowName::FightWindow));
    // The interval is one over the attack speed; the cast keeps this from being an integer
    // division, which would give 0 for any speed above 1.
    EXPECT_FLOAT_EQ(Controller().PlayerAutoAtttackInterval, 1.0f / static_cast<float>(Tables().gameConfig.playerAutoAttackSpeed1));
    EXPECT_EQ(Enemies().AliveCount(), 3u);  // mission -3: three of zombie 1
}

TEST_F(GameControllerTest, AnInterruptedTutorialRestartsAtMissionOneAndFiresGameStart) {
    Guides().GuidedFight.SetValue(true);
    // The fight guide counts as done while the mission is still a tutorial one, which is the state
    // a broken-off tutorial leaves behind. Level 10 makes the reset to 1 visible.
    Progress().CurMission.SetValue(-1);
    Progress().CurLevel.SetValue(10);
    int petsDestroyed = 0;
    UnlockAllZombies();
    BuildBattle();
    // The current seam is handed over here, before Install replaces it on the next line.
    auto& counter = Scene().CreateObject("PetRemovalCounter").AddComponent<PetRemovalCounter>(petsDestroyed, Controller().Refs().pets);
    Controller().Refs().pets.Install(counter);
    Runner().Step();
    Controller().GameStart();
    EXPECT_EQ(Progress().CurMission.GetValue(), 1);
    EXPECT_EQ(Progress().CurLevel.GetValue(), 1);
    EXPECT_EQ(petsDestroyed, 1);
    EXPECT_NE(std::find(hooks.triggers.begin(), hooks.triggers.end(), "gameStart:0"), hooks.triggers.end());
    EXPECT_EQ(State(), GameState::Fighting);  // at once, no tutorial delay
    // The counter points at a local of this test, so the real manager is put back before that
    // local goes out of scope.
    Controller().Refs().pets.Install(*Battle().pets.manager);  // the counting ends
}

TEST_F(GameControllerTest, GameStartFiresOnlyAtTheFirstIdleAtMissionOne) {
    Guides().GuidedFight.SetValue(true);
    Progress().CurMission.SetValue(57);
    UnlockAllZombies();
    BuildBattle();
    Runner().Step();
    Controller().GameStart();
    EXPECT_EQ(std::count(hooks.triggers.begin(), hooks.triggers.end(), "gameStart:0"), 0);
    // An idle at mission 57 does not use up the first idle, so the trigger can still come once the
    // mission is 1.
    EXPECT_TRUE(Controller().IsFirstIdle());
    Progress().CurMission.SetValue(1);
    Controller().Idle();
    // The second idle shows that the trigger is not sent again.
    Controller().Idle();
    EXPECT_EQ(std::count(hooks.triggers.begin(), hooks.triggers.end(), "gameStart:0"), 1);
}

TEST_F(GameControllerTest, BossMissionsAreTheMultiplesOfTenFromZero) {
    // The range starts in the tutorial to show that negative missions are never bosses, while 0 is
    // one.
    for (int m = -3; m <= 20; ++m) {
        Progress().CurMission.SetValue(m);
        EXPECT_EQ(GameController::IsBossMission(), m == 0 || m == 10 || m == 20) << m;
    }
}

TEST_F(GameControllerTest, IdleAfterALostBossFightShowsTheFailedScreenInsteadOfFighting) {
    Guides().GuidedFight.SetValue(true);
    UnlockAllZombies();
    BuildBattle();
    Runner().Step();
    // The boss goes first on purpose: the idle at mission 9 then also has to clear the flag and
    // the window that mission 10 left behind.
    for (int mission : {10, 9}) {
        Progress().CurMission.SetValue(mission);
        bloomhold::SetGameStateValue(GameState::Failed);
        Controller().Idle();
        const bool boss = mission == 10;
        EXPECT_EQ(Controller().isFightBossFailed, boss) << mission;
        EXPECT_EQ(IsOpen(WindowName::FightFailedWindow), boss) << mission;
        EXPECT_EQ(State(), boss ? GameState::Idle : GameState::Fighting) << mission;
    }
}

TEST_F(GameControllerTest, TheLoginDayIsCountedOncePerDay) {
    BuildBattle();
    Runner().Step();
    EXPECT_EQ(Progress().LoginDayCount.GetValue(), 1);
    // The count and its day have to come back from the save, since a new process on the same day
    // must not add one.
    RestartProcess();
    BuildBattle();
    Runner().Step();
    EXPECT_EQ(Progress().LoginDayCount.GetValue(), 1);  // same day
    clock.AdvanceDays(1);
    RestartProcess();
    BuildBattle();
    Runner().Step();
    EXPECT_EQ(Progress().LoginDayCount.GetValue(), 2);
}

TEST_F(GameControllerTest, OnlineTimeCountsRealSecondsAlsoWhileGameTimeStands) {
    BuildBattle();
    Runner().Step();
    engine::Time::SetTimeScale(0.0f);
    // The clock counts whole seconds, so 3.05 gives exactly 3; the spare part only makes sure that
    // the third is reached.
    Runner().RunForRealSeconds(3.05);
    EXPECT_FLOAT_EQ(Progress().OnlineTime.GetValue(), 3.0f);
}

TEST_F(GameControllerTest, EveryPhysicsStepTurnsTheGravityByTheTilt) {
    BuildBattle();
    engine::InputFeed& feed = engine::InputSystem::Of(Runner().engine()).Feed();
    feed.SetAcceleration({0.0f, -1.0f, 0.0f});
    Runner().Step(2);
    EXPECT_TRUE(engine::Near(engine::PhysicsWorld::Current().Gravity(), {0.0f, -9.8f}, 1e-4f));
    // The device is tilted by 75 degrees but the gravity turns by no more than 60, giving about
    // (8.49, -4.9) at an unchanged strength of 9.8.
    const float a = 75.0f * engine::kDegToRad;
    feed.SetAcceleration({std::sin(a), -std::cos(a), 0.0f});
    Runner().Step();
    const float b = 60.0f * engine::kDegToRad;
    EXPECT_TRUE(engine::Near(engine::PhysicsWorld::Current().Gravity(), {std::sin(b) * 9.8f, -std::cos(b) * 9.8f}, 1e-3f));
    // This reading is only about 0.22 long, too little to give a direction, so the gravity of the
    // step before stays.
    feed.SetAcceleration({0.2f, 0.1f, 0.0f});  // too short: kept
    Runner().Step();
    EXPECT_TRUE(engine::Near(engine::PhysicsWorld::Current().Gravity(), {std::sin(b) * 9.8f, -std::cos(b) * 9.8f}, 1e-3f));
}

TEST_F(GameControllerTest, TheBackgroundIsTheHighestUnlockedOne) {
    Guides().GuidedFight.SetValue(true);
    UnlockAllZombies();
    bloomhold::BattleScene& battle = BuildBattle();
    Runner().Step();
    // 50 and 51 stand on either side of the change from the first picture to the second; the
    // larger missions check that the highest row reached wins.
    const std::vector<std::pair<int, std::string>> cases = {{1, "bg01"}, {50, "bg01"}, {51, "bg02"}, {200, "bg03"}, {2000, "bg08"}};
    for (const auto& [mission, sprite] : cases) {
        Progress().CurMission.SetValue(mission);
        // The picture is chosen on idle, so changing the mission alone would not be enough.
        Controller().Idle();
        ASSERT_TRUE(battle.background->GetSprite()) << mission;
        EXPECT_EQ(battle.background->GetSprite()->name, sprite) << mission;
    }
}

// No background row starts below mission 1: the tutorial fights keep the field's first picture.
TEST_F(GameControllerTest, TheTutorialFightsStandOnTheGardensFirstBackground) {
    bloomhold::BattleScene& battle = BuildBattle();
    Runner().Step();
    Controller().GameStart();
    // Runs past the two-second tutorial delay so that the picture is checked during the fight
    // itself.
    Runner().RunForGameSeconds(2.1);
    ASSERT_EQ(State(), GameState::Fighting);
    ASSERT_EQ(Progress().CurMission.GetValue(), -3);
    ASSERT_TRUE(battle.background->GetSprite());
    EXPECT_EQ(battle.background->GetSprite()->name, "bg01");
}

}  // namespace
}  // namespace battle_test
