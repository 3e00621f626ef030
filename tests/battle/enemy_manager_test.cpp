// The enemy manager: waves and their pool, hits and their refusals, queries, ids, the
// damage-over-time tick, kidnap and hormone waves and the boss's box.
#include "battle_test_support.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/session/GameSession.h"

namespace battle_test {
namespace {

using bloomhold::DamageType;
using bloomhold::Enemy;
using bloomhold::GameState;

// The guide flag and the unlocked zombies are set before the battle is built, so the scene's first
// frame already sees them. Tests then shape a table row and begin the mission.
class EnemyManagerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Guides().GuidedFight.SetValue(true);
        UnlockAllZombies();
        BuildBattle();
        Runner().Step();
    }

    // Mission `m`'s wave becomes `counts` of zombie 1 (weight 1) sharing `blood`.
    void SetWave(int m, const std::string& blood, std::vector<std::int32_t> ids, std::vector<std::int32_t> counts) {
        // Edits the shared table row in place, so it has to run before BeginMission for that
        // mission. `ids` and `counts` run in parallel: {3, 5} with {2, 1} is two of zombie 3 and
        // one of zombie 5. Other columns, such as the coin reward, keep their values.
        bloomhold::MissionInfo& row = Tables().missionInfos.At(m);
        row.blood = blood;
        row.enemyIds = std::move(ids);
        row.enemyCounts = std::move(counts);
    }

    // Health is a decimal string, so it is added with BigNumberUtil; an empty list gives "0", the
    // same text an emptied pool has.
    std::string Sum(const std::vector<Enemy*>& zombies) {
        std::string total = "0";
        for (Enemy* e : zombies) total = bloomhold::BigNumberUtil::Add(total, e->Blood());
        return total;
    }
};

TEST_F(EnemyManagerTest, ANormalWaveSharesThePoolByWeight) {
    // The weights add up to 2 x 1 + 1 x 2 = 4, so one share of 1000 is 250 and the heavier zombie
    // gets 500. A coin share is 10 / 4, floored to 2 for the first two, and the last zombie takes
    // the remaining 6 so that nothing is lost.
    Tables().enemyInfos.At(5).bloodWeight = "2";
    Tables().enemyInfos.At(3).bloodWeight = "1";
    SetWave(1, "1000", {3, 5}, {2, 1});
    Tables().missionInfos.At(1).rewardCoin = "10";
    BeginMission(1);
    std::vector<std::string> hp, coins;
    // Ids start at 1 and follow the spawn order, so 1 and 2 are the zombies of kind 3, and 3 is
    // the one of kind 5.
    for (std::int32_t id = 1; id <= 3; ++id) {
        Enemy* e = Enemies().GetEnemy(id);
        ASSERT_NE(e, nullptr);
        hp.push_back(e->Blood());
        coins.push_back(e->CoinReward());
    }
    EXPECT_EQ(hp, (std::vector<std::string>{"250", "250", "500"}));
    EXPECT_EQ(coins, (std::vector<std::string>{"2", "2", "6"}));
    EXPECT_EQ(Enemies().TotalBlood(), "1000");
    EXPECT_TRUE(Enemies().IsSpawnEnded);
    EXPECT_TRUE(Enemies().HasEnemy());
}

TEST_F(EnemyManagerTest, RefusedHitsGiveOneBeanBackAndChangeNothing) {
    SetWave(1, "300", {1}, {3});
    BeginMission(1);
    const std::string pool = Enemies().CurBlood();
    const std::string first = Enemies().GetEnemy(1)->Blood();
    struct Case {
        const char* label;
        std::function<void()> hit;
    };
    // Each case breaks one condition of a hit and leaves the others as they were.
    const std::vector<Case> cases = {
        {"no target", [&] { Enemies().Hit("10", -1, DamageType::Normal); }},
        {"unknown id", [&] { Enemies().Hit("10", 999, DamageType::Normal); }},
        {"state not fighting", [&] {
             // The target here is a living zombie, so the state alone causes the refusal. Fighting
             // is restored at once because the checks and the next steps rely on it.
             bloomhold::SetGameStateValue(GameState::Succeed);
             Enemies().Hit("10", 1, DamageType::Normal);
             bloomhold::SetGameStateValue(GameState::Fighting);
         }},
    };
    for (const Case& c : cases) {
        const int before = hooks.beans;
        c.hit();
        EXPECT_EQ(hooks.beans, before + 1) << c.label;
        EXPECT_EQ(Enemies().CurBlood(), pool) << c.label;
        EXPECT_EQ(Enemies().GetEnemy(1)->Blood(), first) << c.label;
    }
    // An emptied pool (every zombie dead, still dying): a hit on a dying one is refused too.
    KillAll();
    EXPECT_EQ(Enemies().CurBlood(), "0");
    const int before = hooks.beans;
    // Both forms of the call are tried, with a target id and without one; each is refused on its
    // own and gives its bean back, hence two.
    Enemies().Hit("10", 1, DamageType::Normal);
    Enemies().Hit("10", DamageType::Normal);
    EXPECT_EQ(hooks.beans, before + 2);
}

TEST_F(EnemyManagerTest, AHitTakesAtMostWhatTheZombieHas) {
    SetWave(1, "200", {1}, {2});
    BeginMission(1);
    std::vector<std::pair<std::string, std::string>> raised;
    auto sub = Enemies().OnEnemyHited.Subscribe([&](const std::string& cur, const std::string& total) { raised.emplace_back(cur, total); });
    Enemies().Hit("60", 1, DamageType::Fire);  // 40 left
    // The zombie started with 100 and has 40 left, so 100 damage is cut to 40. The pool falls by
    // the same 40, from 140 to 100; taking the full 100 would leave 40 while the other zombie
    // still has 100.
    Enemies().Hit("100", 1, DamageType::Normal);
    EXPECT_EQ(Enemies().CurBlood(), "100");
    // The damage reported is what was really taken, 40 for the second hit, not the 100 asked for.
    EXPECT_EQ(hooks.damages, (std::vector<std::string>{"60", "40"}));
    // The event carries the current pool first and the wave's total second; the total stays at 200
    // throughout.
    EXPECT_EQ(raised.back(), std::make_pair(std::string("100"), std::string("200")));
    EXPECT_EQ(Enemies().GetEnemy(1), nullptr);  // dead: no second hit
    EXPECT_EQ(Enemies().DyingCount(), 1u);
    // The handler writes into a local vector, so the subscription is ended before that vector
    // goes.
    sub.Cancel();
}

TEST_F(EnemyManagerTest, APercentageHitSplitsAShareOfThePoolOverEveryZombie) {
    SetWave(1, "1000", {1}, {4});
    BeginMission(1);
    // A tenth of the pool is 100, split over four zombies as 25 each: 250 becomes 225 and the pool
    // 900.
    Enemies().Hit(0.1f, DamageType::Normal);
    for (Enemy* e : AliveZombies()) EXPECT_EQ(e->Blood(), "225");
    EXPECT_EQ(Enemies().CurBlood(), "900");
}

TEST_F(EnemyManagerTest, ThePoolIsNeverSmallerThanTheZombiesSoTheMissionEnds) {
    SetWave(1, "2", {1}, {4});  // floors give 1, 1, 1 and the last nothing
    BeginMission(1);
    // The fourth zombie would have no health and is not spawned. Three zombies with 1 each hold
    // more than the row's 2, so the pool is raised to their sum; otherwise it would reach zero
    // with a zombie still standing.
    EXPECT_EQ(Enemies().AliveCount(), 3u);
    EXPECT_EQ(Enemies().CurBlood(), Sum(AliveZombies()));
    KillAll();
    EXPECT_EQ(Enemies().CurBlood(), "0");
    EXPECT_TRUE(Runner().RunUntil([&] { return Progress().CurMission.GetValue() == 2; }, 300));
}

TEST_F(EnemyManagerTest, AWaveThatSpawnsNothingIsLoggedAndSucceeds) {
    // The capture has to exist before the mission begins, because the message is written while the
    // wave is being spawned.
    engine::LogCapture log;
    SetWave(1, "0", {1}, {1});
    BeginMission(1);
    EXPECT_EQ(Enemies().AliveCount(), 0u);
    EXPECT_TRUE(log.Contains("spawned no zombie"));
    // With no zombie there is no death to end the mission, so the empty wave has to succeed by
    // itself; two frames later mission 2 is already being fought.
    Runner().Step(2);
    EXPECT_EQ(Progress().CurMission.GetValue(), 2);
    EXPECT_EQ(State(), GameState::Fighting);
}

TEST_F(EnemyManagerTest, AWaveTheFirstDamageOverTimeTickEndsAtOnceIsNoEmptyWave) {
    engine::LogCapture log;
    SetWave(1, "1", {1}, {1});
    // Set before BeginMission because the first tick comes inside it. The only zombie has 1 health
    // and is dead when the call returns.
    bloomhold::GameSession::Instance().damageOverTimePlus = 1.0f;
    BeginMission(1);
    EXPECT_EQ(Enemies().AliveCount(), 0u);  // fell to the first tick
    // An alive count of 0 looks the same as a wave that spawned nothing, so the log is what tells
    // the two apart.
    EXPECT_FALSE(log.Contains("spawned no zombie"));
    EXPECT_TRUE(Runner().RunUntil([&] { return Progress().CurMission.GetValue() == 2; }, 300));
}

TEST_F(EnemyManagerTest, BeforeTheFirstRebirthTheSpecialMissionsUseTheirOwnPool) {
    const bloomhold::GameConfig& config = Tables().gameConfig;
    BeginMission(config.BeforeRebornMission1);
    EXPECT_EQ(Enemies().TotalBlood(), config.BeforeRebornBlood1);
    EXPECT_EQ(AliveZombies().front()->Blood(), config.BeforeRebornBlood1);  // the boss
    // One rebirth is enough to switch the same mission from the pool in the config to the one in
    // its own table row.
    Progress().ReloadMissionCount.SetValue(1);
    BeginMission(config.BeforeRebornMission1);
    EXPECT_EQ(Enemies().TotalBlood(), Tables().missionInfos.At(config.BeforeRebornMission1).blood);
}

TEST_F(EnemyManagerTest, TargetingQueriesAndTheirTies) {
    SetWave(1, "400", {1}, {4});
    BeginMission(1);
    // Nothing moves between the two calls, so they must agree.
    EXPECT_EQ(Enemies().GetCenterEnemyId(), Enemies().GetCenterEnemyId());
    // The places are chosen to force a tie and a clear centre: 2 and 3 share the smallest x, and
    // the mean of the four is (32.75, 4.25), to which zombie 1 at (33, 4) is nearest.
    const std::vector<engine::Vec3> places = {{33, 4, 0}, {31, 3, 0}, {31, 6, 0}, {36, 4, 0}};
    for (std::int32_t id = 1; id <= 4; ++id) Enemies().GetEnemy(id)->transform().SetPosition(places[id - 1]);
    EXPECT_EQ(Enemies().GetFrontEnemyId(), 2);  // x 31 twice: the first id wins
    // The list runs from the smallest x to the largest and equal x keeps id order, so it starts
    // with the front zombie.
    EXPECT_EQ(Enemies().GetAllEnemyId(), (std::vector<std::int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(Enemies().GetCenterEnemyId(), 1);
    EXPECT_EQ(Enemies().GetEnemyPos(4), places[3]);
    KillAll();
    // With no living zombie an id query gives -1, and a position query gives a fixed point on the
    // field, so callers that aim without checking still get usable coordinates.
    EXPECT_EQ(Enemies().GetFrontEnemyId(), -1);
    EXPECT_EQ(Enemies().GetCenterEnemyId(), -1);
    EXPECT_EQ(Enemies().GetFrontEnemyPos(), engine::Vec3(38.19f, 5.52f, 0.0f));
    EXPECT_EQ(Enemies().GetHitFootPos(0), engine::Vec3(38.19f, 5.52f, 0.0f));
}

TEST_F(EnemyManagerTest, InstanceIdsStaySmall) {
    SetWave(1, "100", {1}, {1});
    // 61 is past the last id, so numbering goes back to 11. 60 is still handed out as it is, which
    // pins the limit between the two.
    Enemies().SetNextEnemyId(61);
    BeginMission(1);
    EXPECT_NE(Enemies().GetEnemy(11), nullptr);
    Enemies().SetNextEnemyId(60);
    BeginMission(1);
    EXPECT_NE(Enemies().GetEnemy(60), nullptr);
}

TEST_F(EnemyManagerTest, OneDamageOverTimeTickASecondAcrossChainedMissions) {
    // The pools are large so that the ticks cannot kill a zombie and end a mission in the middle
    // of the count.
    SetWave(1, "100000", {1}, {1});
    SetWave(2, "100000", {1}, {1});
    bloomhold::GameSession::Instance().damageOverTimePlus = 1.0f;
    BeginMission(1);
    BeginMission(2);  // begun in the same frame, as a clear does
    const std::size_t atStart = hooks.damages.size();
    EXPECT_EQ(atStart, 2u);  // one tick at each begin
    // The extra hundredth puts the third tick safely inside the run.
    Runner().RunForGameSeconds(3.01);
    // Three ticks, not six: beginning mission 2 must not leave the timer of mission 1 running
    // beside its own.
    EXPECT_EQ(hooks.damages.size(), atStart + 3);
}

TEST_F(EnemyManagerTest, DepthOrderDrawsLowerZombiesOver) {
    SetWave(1, "300", {1}, {3});
    BeginMission(1);
    Enemies().GetEnemy(1)->transform().SetPosition({31, 5, 0});
    Enemies().GetEnemy(2)->transform().SetPosition({32, 3, 0});
    Enemies().GetEnemy(3)->transform().SetPosition({33, 5, 0});  // as high as 1: by id
    Runner().Step();
    // The orders are compared with zombie 1's and not with fixed numbers. Zombies 1 and 3 tie at y
    // 5, so the higher id is drawn later, and zombie 2 at y 3 comes over both.
    const int base = Enemies().GetEnemy(1)->MeshRenderer()->SortingOrder();
    EXPECT_EQ(Enemies().GetEnemy(3)->MeshRenderer()->SortingOrder(), base + 1);
    EXPECT_EQ(Enemies().GetEnemy(2)->MeshRenderer()->SortingOrder(), base + 2);
}

// The reborn guide is marked as seen only after the base has built the battle and run its first
// frame, but before any mission of these tests begins.
class EnemyWavesTest : public EnemyManagerTest {
protected:
    void SetUp() override {
        EnemyManagerTest::SetUp();
        Guides().GuidedReborn.SetValue(true);
    }
};

TEST_F(EnemyWavesTest, TheFirstKidnapComesAtMission95AndCarriesAPet) {
    BeginMission(95);
    ASSERT_EQ(Enemies().AliveCount(), 1u);
    Enemy* kidnapper = AliveZombies().front();
    EXPECT_EQ(kidnapper->Id(), Tables().kidnapConfig.kidnapEnemyID);
    EXPECT_TRUE(kidnapper->IsReverse);
    ASSERT_TRUE(kidnapper->DropReward());
    EXPECT_EQ(kidnapper->DropReward()->rewardType, "pet");
    // For a pet reward the count field holds the pet's id as text, not an amount.
    EXPECT_EQ(kidnapper->DropReward()->rewardCount, std::to_string(Enemies().KidnapPetId()));
    // The kidnapper's health is the mission's ordinary pool times the kidnap rate, and as the only
    // zombie it makes up the whole pool.
    const std::string hp = bloomhold::BigNumberUtil::Multiply(Tables().missionInfos.At(95).blood,
                                                              std::to_string(Tables().kidnapConfig.bloodRateForKidnap));
    EXPECT_EQ(kidnapper->Blood(), hp);
    EXPECT_EQ(Enemies().TotalBlood(), hp);
    EXPECT_TRUE(Progress().SeeFirstKidnapEnemy.GetValue());
    BeginMission(95);  // from now on the ordinary schedule
    EXPECT_GT(Enemies().AliveCount(), 1u);
}

TEST_F(EnemyWavesTest, TheKidnapTimerCountsEachRealSecondOnce) {
    Progress().CurMission.SetValue(95);
    // A timer is already running when the mission starts another count. If both kept counting, ten
    // seconds would read as 20.
    Enemies().StartKidnapTimer(true);
    BeginMission(95);  // the forced kidnap starts the count again
    Runner().RunForRealSeconds(10.01);
    EXPECT_EQ(Enemies().KidnapSeconds(), 10);
    EXPECT_EQ(Enemies().NextKidnapSeconds(), Tables().kidnapConfig.secondSpawnKidnapTime);
}

TEST_F(EnemyWavesTest, TheHormoneMissionNeverFallsOnABossMission) {
    // The mission is drawn at random, so many seeds are tried; each is set just before the draw,
    // which makes a failure repeatable.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Global().Seed(seed);
        BeginMission(21);
        const int m = Progress().SpawnHormoneEnemyMission.GetValue();
        EXPECT_GE(m, 21);
        // The upper bound stops at 29 because 30 is the next boss mission.
        EXPECT_LE(m, 29);
    }
}

TEST_F(EnemyWavesTest, TheHormoneZombieComesWhenItsCooldownIsOverAndAnUnreadableDateCountsAsNever) {
    for (const char* last : {"0", "not a date"}) {
        // The capture is made anew in each round, so a message from one date cannot count for the
        // other.
        engine::LogCapture log;
        Progress().SpawnHormoneEnemyMission.SetValue(23);
        Progress().HormoneMissionLastTime.SetValue(last);
        BeginMission(23);
        ASSERT_EQ(Enemies().AliveCount(), 1u) << last;
        Enemy* carrier = AliveZombies().front();
        EXPECT_EQ(carrier->Id(), Tables().hormoneConfig.hormoneEnemyID) << last;
        ASSERT_TRUE(carrier->DropReward());
        EXPECT_EQ(carrier->DropReward()->rewardType, "hormone");
        // Both values let the carrier come, but only the unreadable one is logged; "0" is the
        // ordinary way to say never.
        EXPECT_EQ(log.Contains("counted as never"), std::string(last) != "0");
    }
    // Its box stamps the time; within the cooldown the ordinary wave comes.
    KillAll();
    EXPECT_EQ(Progress().HormoneMissionLastTime.GetValue(), clock.NowLocal().ToText());
    // The loop spawned two carriers, but only the second was killed, so there is one box.
    ASSERT_EQ(hooks.boxes.size(), 1u);
    // The hormone mission is set to 23 again so that the cooldown is the only thing left to hold
    // the carrier back.
    Progress().SpawnHormoneEnemyMission.SetValue(23);
    BeginMission(23);
    EXPECT_GT(Enemies().AliveCount(), 1u);
}

TEST_F(EnemyWavesTest, ABossNeverDropsDiamondsWhenNoneAreLeft) {
    Progress().CanSpawnDiamondEnemyCount.SetValue(0);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Global().Seed(seed);
        const auto reward = Enemies().RollDropBoxReward();
        // With no diamonds left the roll still has to give something, only of another kind.
        ASSERT_TRUE(reward);
        EXPECT_NE(reward->rewardType, "diamond");
    }
    Progress().CanSpawnDiamondEnemyCount.SetValue(1000);
    int diamonds = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Global().Seed(seed);
        if (Enemies().RollDropBoxReward()->rewardType == "diamond") ++diamonds;
    }
    EXPECT_GT(diamonds, 0);
    // The allowance goes down by one at each diamond roll, not when the box is opened. It starts
    // at 1000, so 200 rolls cannot use it up.
    EXPECT_EQ(Progress().CanSpawnDiamondEnemyCount.GetValue(), 1000 - diamonds);
}

TEST_F(EnemyWavesTest, ABossCarriesItsBox) {
    BeginMission(30);
    ASSERT_EQ(Enemies().AliveCount(), 1u);
    EXPECT_TRUE(AliveZombies().front()->IsBoss());
    EXPECT_TRUE(AliveZombies().front()->DropReward());
    // Unlike an ordinary wave, which ends its spawn within BeginMission, a boss holds this flag
    // back while it rises.
    EXPECT_FALSE(Enemies().IsSpawnEnded);  // until its rise ends
    Runner().RunForGameSeconds(1.6);
    EXPECT_TRUE(Enemies().IsSpawnEnded);
}

}  // namespace
}  // namespace battle_test
