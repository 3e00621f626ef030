// Zombies: the rise, the walk and its border bounce, freezing and flashing, stopping, death
// timing, and coming back clean from the pool.
#include "battle_test_support.h"

#include <set>

#include "battle/enemy/EnemyMove.h"
#include "engine/render/Renderer.h"

namespace battle_test {
namespace {

using bloomhold::DamageType;
using bloomhold::Enemy;

// Follows single zombies through their life: rising, walking, being frozen, hit or stopped, dying,
// and being reused from the pool. A test edits the mission's table row, begins the mission to
// spawn from it, and then advances game time between checks. Hits go through the enemy manager by
// enemy id, while freezing is called on the zombie itself. The times chosen lie just before and
// just after a change, so altering a duration in the game code is likely to need new times here.
class ZombieTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Guides().GuidedFight.SetValue(true);
        UnlockAllZombies();
        BuildBattle();
        Runner().Step();
    }

    // One zombie of kind 1 with `blood` at mission `m` (boss missions get their boss instead).
    Enemy& One(int m = 1, const std::string& blood = "250") {
        // The row is changed in place and must be ready before BeginMission spawns from it. It
        // stays changed for the rest of the test.
        bloomhold::MissionInfo& row = Tables().missionInfos.At(m);
        row.blood = blood;
        // Multiples of ten are boss missions; they keep their own enemies and only the hit points
        // are replaced.
        if (m % 10 != 0) {
            row.enemyIds = {1};
            row.enemyCounts = {1};
        }
        BeginMission(m);
        // At least one zombie must be alive right after the mission begins, or there is no front
        // element.
        return *AliveZombies().front();
    }

    static engine::Color FillColor(const Enemy& e) { return e.MeshRenderer()->Properties().GetColor("_FillColor"); }
    // The rise moves the display child from below 0 up to 0.
    static float DisplayY(const Enemy& e) { return e.Parts().displayTr->transform().LocalPosition().y; }
};

TEST_F(ZombieTest, ItRisesOverHalfASecondThenWalksLeft) {
    Enemy& zombie = One();
    const float start = DisplayY(zombie);
    EXPECT_LT(start, 0.0f);
    EXPECT_TRUE(zombie.IsRising());
    Runner().RunForGameSeconds(0.25);
    EXPECT_GT(DisplayY(zombie), start);
    EXPECT_LT(DisplayY(zombie), 0.0f);
    // Read in the middle of the rise, this still serves as the start of the walk, because the
    // zombie does not move sideways until it has risen.
    const float x = zombie.transform().Position().x;
    Runner().RunForGameSeconds(0.3);
    EXPECT_FALSE(zombie.IsRising());
    EXPECT_FLOAT_EQ(DisplayY(zombie), 0.0f);
    EXPECT_TRUE(zombie.Parts().bloodCanvas->ActiveSelf());
    EXPECT_EQ(zombie.Skeleton()->CurrentAnimation(0), "walk");
    Runner().RunForGameSeconds(1.0);
    EXPECT_NEAR(zombie.transform().Position().x, x - zombie.Speed() * 0.95f, 0.1f);
}

TEST_F(ZombieTest, AGuideStepHoldsTheRiseAndTheWalk) {
    Enemy& zombie = One();
    // Set before any time has passed, so the whole rise is still to come when the guide step holds
    // it.
    hooks.guiding = true;
    const float y = DisplayY(zombie);
    Runner().RunForGameSeconds(1.0);
    EXPECT_FLOAT_EQ(DisplayY(zombie), y);
    hooks.guiding = false;
    // Long enough for the half-second rise to finish, so that the next hold catches the zombie
    // walking.
    Runner().RunForGameSeconds(0.6);
    const engine::Vec3 p = zombie.transform().Position();
    hooks.guiding = true;
    Runner().RunForGameSeconds(1.0);
    EXPECT_EQ(zombie.transform().Position(), p);
}

// A hit of 250 on 100 hit points is reported as 100. The zombie counts as dead at once but stays
// in the dying count until its animation ends, between 0.8 and 1.0 seconds later.
TEST_F(ZombieTest, AKillingHitTakesOnlyWhatIsLeftAndTheEndIsReportedAfterTheDeathAnimation) {
    Enemy& zombie = One(1, "100");
    Enemies().Hit("250", zombie.EnemyId(), DamageType::Normal);
    EXPECT_EQ(hooks.damages, std::vector<std::string>{"100"});
    EXPECT_TRUE(zombie.IsDeath());
    EXPECT_EQ(Enemies().DyingCount(), 1u);
    EXPECT_EQ(zombie.Skeleton()->CurrentAnimation(2), "died");
    Runner().RunForGameSeconds(0.8);
    EXPECT_EQ(Enemies().DyingCount(), 1u);
    Runner().RunForGameSeconds(0.2);
    EXPECT_EQ(Enemies().DyingCount(), 0u);  // a normal zombie reports at once
}

// The checks fall 1.55, 2.45 and 2.65 seconds after the hit, so the boss must leave the dying
// count between the last two.
TEST_F(ZombieTest, ABossReportsItsEndOneSecondAfterItsDeathAnimation) {
    Enemy& boss = One(10, "500");
    Runner().RunForGameSeconds(2.0);
    Enemies().Hit("500", boss.EnemyId(), DamageType::Normal);
    Runner().RunForGameSeconds(1.55);  // the boss's "died" has ended
    EXPECT_EQ(Enemies().DyingCount(), 1u);
    Runner().RunForGameSeconds(0.9);
    EXPECT_EQ(Enemies().DyingCount(), 1u);
    Runner().RunForGameSeconds(0.2);
    EXPECT_EQ(Enemies().DyingCount(), 0u);
}

// The second freeze comes at 1.5 seconds, which moves the end from 2.0 to 3.5. At 3.4 the zombie
// is still slow, at 3.6 it is back to normal. The halving does not add up: the rate stays 0.5.
TEST_F(ZombieTest, ASecondFreezeExtendsItToTwoSecondsAfterIt) {
    Enemy& zombie = One();
    Runner().RunForGameSeconds(0.6);
    const float speed = zombie.Speed();
    zombie.Frost();
    EXPECT_FLOAT_EQ(zombie.Speed(), speed * 0.5f);
    EXPECT_FLOAT_EQ(zombie.Skeleton()->TimeScale(), 0.5f);
    EXPECT_EQ(FillColor(zombie), zombie.Parts().frostColor);
    Runner().RunForGameSeconds(1.5);
    zombie.Frost();
    Runner().RunForGameSeconds(1.9);
    EXPECT_FLOAT_EQ(zombie.SpeedRate(), 0.5f);
    Runner().RunForGameSeconds(0.2);
    EXPECT_FLOAT_EQ(zombie.SpeedRate(), 1.0f);
    EXPECT_FLOAT_EQ(zombie.Skeleton()->TimeScale(), 1.0f);
    EXPECT_EQ(FillColor(zombie), zombie.Parts().normalColor);
}

// The walking speed and the fill colour stay as they were; only the skeleton's time scale is
// halved.
TEST_F(ZombieTest, OnABossMissionAFreezeOnlySlowsTheAnimation) {
    Enemy& boss = One(10, "500");
    boss.Frost();
    EXPECT_FLOAT_EQ(boss.SpeedRate(), 1.0f);
    EXPECT_FLOAT_EQ(boss.Skeleton()->TimeScale(), 0.5f);
    EXPECT_EQ(FillColor(boss), boss.Parts().normalColor);
}

TEST_F(ZombieTest, AFlashDuringAFreezeReturnsToTheFrostColour) {
    Enemy& zombie = One(1, "1000");
    zombie.Frost();
    Enemies().Hit("1", zombie.EnemyId(), DamageType::Frost);
    EXPECT_EQ(FillColor(zombie), zombie.Parts().hitedColor);
    EXPECT_FLOAT_EQ(zombie.MeshRenderer()->Properties().GetFloat("_FillPhase"), 0.5f);
    // The flash is over by now but the two-second freeze is not, so the colour to return to is the
    // frost colour, not the normal one.
    Runner().RunForGameSeconds(0.25);
    EXPECT_EQ(FillColor(zombie), zombie.Parts().frostColor);
}

// The time scale drops to 0 while stopped. If the second resume started another walk, the zombie
// would cover twice the distance in the last second.
TEST_F(ZombieTest, StopAndResumeRestoreTheWalkAndASecondResumeChangesNothing) {
    Enemy& zombie = One();
    Runner().RunForGameSeconds(0.6);
    Enemies().StopMoveAndIdle();
    const engine::Vec3 p = zombie.transform().Position();
    Runner().RunForGameSeconds(0.5);
    EXPECT_EQ(zombie.transform().Position(), p);
    EXPECT_FLOAT_EQ(zombie.Skeleton()->TimeScale(), 0.0f);
    Enemies().ResumeMove();
    Enemies().ResumeMove();
    EXPECT_FLOAT_EQ(zombie.Skeleton()->TimeScale(), 1.0f);
    Runner().RunForGameSeconds(1.0);
    EXPECT_NEAR(p.x - zombie.transform().Position().x, zombie.Speed() * 1.0f, 0.1f);  // one walk, not two
}

// The first life collects everything that could leak into the next: a drop reward, a freeze, a
// pending colour restore and a stop. Clearing must cancel the pending calls, since they would
// otherwise fire on the reused object.
TEST_F(ZombieTest, AReusedZombieComesBackClean) {
    Enemy& zombie = One(1, "1000");
    zombie.RegisterDropBoxInfo(bloomhold::RewardData("coin", "5"));
    Runner().RunForGameSeconds(0.6);
    zombie.Frost();
    Enemies().Hit("1", zombie.EnemyId(), DamageType::Normal);  // a pending colour restore
    Enemies().StopMoveAndIdle();
    const float startY = -1.6f;
    Enemies().ClearEnemy();
    EXPECT_FALSE(zombie.gameObject().ActiveSelf());
    EXPECT_FALSE(zombie.IsInvoking());
    EXPECT_EQ(Enemies().PooledCount(1), 1u);
    Enemy& again = One(1, "1000");
    // The same address proves that the pool handed the object back, without which the checks below
    // would say nothing about reuse.
    EXPECT_EQ(&again, &zombie);
    EXPECT_FLOAT_EQ(again.SpeedRate(), 1.0f);
    EXPECT_FALSE(again.IsStopped());
    EXPECT_FLOAT_EQ(again.Skeleton()->TimeScale(), 1.0f);
    EXPECT_FALSE(again.DropReward());
    EXPECT_FLOAT_EQ(DisplayY(again), startY);
    EXPECT_EQ(FillColor(again), again.Parts().normalColor);
    // Three seconds is longer than the freeze and the flash, so any call left over from the first
    // life would have fired by now.
    Runner().RunForGameSeconds(3.0);  // no stale unfreeze or restore lands on the new life
    EXPECT_EQ(FillColor(again), again.Parts().normalColor);
}

// Each border has a child that marks its point. On touching a border the zombie heads for the
// point of one of the other three, chosen at random.
TEST_F(ZombieTest, ABorderNeverSendsAZombieBackToItself) {
    engine::GameObject& borders = Scene().CreateObject("TestBorders");
    const std::vector<std::pair<std::string, engine::Vec3>> sides = {
        {"Left", {-10, 0, 0}}, {"Right", {10, 0, 0}}, {"Up", {0, 10, 0}}, {"Down", {0, -10, 0}}};
    for (const auto& [name, point] : sides) {
        engine::GameObject& border = Scene().CreateObject(name, &borders);
        Scene().CreateObject("Point", &border).transform().SetPosition(point);
    }
    Enemy& zombie = One();
    bloomhold::EnemyMove& move = *zombie.Parts().enemyMove;
    for (std::size_t from = 0; from < sides.size(); ++from) {
        std::set<std::string> reached;
        // Forty seeds give each of the three allowed sides ample chance to come up, and fixed
        // seeds make the outcome repeatable.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::Global().Seed(seed);
            // Back at the origin every point is 10 away, so the direction towards it is simply the
            // point divided by 10.
            zombie.transform().SetPosition({0, 0, 0});
            move.OnBorderEnter(borders.Child(from));
            const engine::Vec3 dir = move.MoveDir();
            for (const auto& [name, point] : sides)
                if (engine::Near(dir, point / 10.0f, 1e-4f)) reached.insert(name);
        }
        // Three sides reached, with the touched one not among them, means that all the others can
        // be chosen.
        EXPECT_EQ(reached.size(), 3u) << sides[from].first;
        EXPECT_FALSE(reached.contains(sides[from].first)) << sides[from].first;
    }
}

// Three fast zombies walk for 12 seconds, using the borders of the built scene instead of calling
// OnBorderEnter by hand. The row is set directly because One would replace the kind and the count.
TEST_F(ZombieTest, WalkingZombiesTurnAtTheScenesBordersAndStayInTheirRegion) {
    Tables().missionInfos.At(1).enemyIds = {6};  // the fastest kind
    Tables().missionInfos.At(1).enemyCounts = {3};
    BeginMission(1);
    Runner().RunForGameSeconds(12.0);
    for (Enemy* e : AliveZombies()) {
        const engine::Vec3 p = e->transform().Position();
        EXPECT_GT(p.x, 27.6f);
        EXPECT_LT(p.x, 38.4f);
        EXPECT_GT(p.y, 0.6f);
        EXPECT_LT(p.y, 8.4f);
    }
}

}  // namespace
}  // namespace battle_test
