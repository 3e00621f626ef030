// A placed pet's attack cycle in a running fight: the attack types where they differ, the split
// of the damage, poison, fire and frost, pet bullets through zombies, the attack sound and the
// pet skills on the bonus totals.
#include <gtest/gtest.h>

#include "battle/pets/PetAttackRules.h"
#include "battle/pets/PetBullet.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "foundation/sound/SoundController.h"
#include "pets_test_support.h"

namespace pets_test {
namespace {

namespace rules = bloomhold::pet_rules;
using bloomhold::Enemy;

// Pets of the shipped table by attack type (their rows are tuned by the fixture).
constexpr std::int32_t kType1 = 17;  // frost, countOrDistance 3
constexpr std::int32_t kType2 = 26;  // poison, 2
constexpr std::int32_t kType3 = 27;  // poison, 2
constexpr std::int32_t kType4 = 12;  // normal, 3
constexpr std::int32_t kType5 = 29;  // frost, reach 45
constexpr std::int32_t kType6 = 30;  // fire
constexpr std::int32_t kType7 = 23;  // fire, reach 45
constexpr std::int32_t kType8 = 24;  // normal

class PetAttackTest : public PetsTest {
protected:
    // Every hit a normal one, so amounts are the pet's damage only.
    void Plain(std::int32_t petId) { Row(petId).damageType = 0; }

    std::size_t BulletsOut() { return Scene().FindComponents<bloomhold::PetBullet>().size(); }

    // Puts the zombies (in GetAllEnemyId order) at these root positions.
    void PlaceZombies(const std::vector<engine::Vec3>& at) {
        const std::vector<std::int32_t> ids = Enemies().GetAllEnemyId();
        ASSERT_GE(ids.size(), at.size());
        for (std::size_t i = 0; i < at.size(); ++i) Enemies().GetEnemy(ids[i])->transform().SetPosition(at[i]);
        Runner().Step();
        hits.clear();
    }
};

TEST(PetAttackRules, SplitByTypeAndMission) {
    struct Case {
        std::int32_t type;
        float countOrDistance;
        bool boss;
        std::size_t inReach, alive;
        std::int32_t n;
    };
    const Case cases[] = {
        {1, 3.0f, false, 0, 1, 3}, {1, 3.0f, true, 0, 1, 1},  {2, 2.7f, false, 0, 5, 2},  {3, 2.0f, true, 0, 5, 1},
        {4, 3.0f, false, 0, 1, 3},  // fewer zombies alive than the count: still a third each
        {4, 0.4f, false, 0, 1, 1},  // the count is at least 1
        {5, 45.0f, false, 2, 5, 2}, {5, 45.0f, true, 2, 5, 1},  {6, 1.0f, false, 0, 5, 1}, {6, 1.0f, true, 0, 5, 1},
        {7, 45.0f, false, 3, 5, 3}, {7, 45.0f, true, 3, 5, 1},  {8, 1.0f, false, 0, 4, 4}, {8, 1.0f, true, 0, 4, 4},
        {9, 3.0f, false, 0, 4, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::SplitCount(c.type, c.countOrDistance, c.boss, c.inReach, c.alive), c.n)
            << "type " << c.type << " boss " << c.boss;
    EXPECT_TRUE(rules::NeedsTargetInReach(5));
    EXPECT_TRUE(rules::NeedsTargetInReach(7));
    EXPECT_FALSE(rules::NeedsTargetInReach(8));
    const std::vector<rules::EnemyX> zombies{{4, 30.0f}, {2, 33.0f}, {9, 28.5f}};
    EXPECT_EQ(rules::InReach(zombies, 28.0f, 2.0f), (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(rules::InReach(zombies, 28.0f, 5.0f), (std::vector<std::int32_t>{4, 2, 9}));  // |dx| == reach counts
}

TEST(PetAttackSound, NameHasTheIdInTwoDigits) {
    EXPECT_EQ(Pet::AttackSoundName(6), "Pet06Hit");
    EXPECT_EQ(Pet::AttackSoundName(12), "Pet12Hit");
}

TEST_F(PetAttackTest, AreaPetHitsEveryZombieOnItsCycleWithAShareEach) {
    BuildPets();
    StartFight(kNormalMission);
    KeepZombies(3);
    Row(kType8).attackSpeed = 2.0f;
    PlaceOnly(kType8);
    ASSERT_TRUE(Runner().RunForGameSeconds(0.45));
    EXPECT_TRUE(hits.empty());  // the first attack waits one interval
    ASSERT_TRUE(Runner().RunForGameSeconds(0.1));
    EXPECT_EQ(Amounts(DamageType::Normal), (std::vector<std::string>{"333", "333", "333"}));
    ASSERT_TRUE(Runner().RunForGameSeconds(1.0));
    EXPECT_EQ(hits.size(), 9u);  // two more cycles

    // No attack while game time stands.
    engine::Time::SetTimeScale(0.0f);
    Runner().RunForRealSeconds(3.0);
    EXPECT_EQ(hits.size(), 9u);
}

TEST_F(PetAttackTest, OnABossMissionTheCountedTypesHitWithTheWholeDamage) {
    for (const bool boss : {true, false}) {
        SCOPED_TRACE(boss ? "boss" : "normal");
        if (!boss) Restart();
        BuildPets(boss ? kBossMission : kNormalMission);
        StartFight(boss ? kBossMission : kNormalMission);
        KeepZombies(1);
        Plain(kType1);
        ASSERT_EQ(Row(kType1).countOrDistance, 3.0f);
        PlaceOnly(kType1);
        ASSERT_TRUE(Runner().RunUntil([this] { return !hits.empty(); }, 300));
        Runner().RunForGameSeconds(0.5);
        EXPECT_EQ(hits.front().amount, boss ? "1000" : "333");
    }
}

TEST_F(PetAttackTest, TypeFourSendsOneBulletPerZombieUpToItsCountAndStillSplitsByTheCount) {
    BuildPets();
    StartFight(kNormalMission);
    KeepZombies(1);
    Plain(kType4);
    Pet& pet = PlaceOnly(kType4);
    ASSERT_TRUE(Runner().RunForGameSeconds(1.0));
    EXPECT_EQ(BulletsOut(), 1u);
    EXPECT_EQ(pet.AttackInterval(), 1.0f);
    ASSERT_TRUE(Runner().RunForGameSeconds(0.9));
    EXPECT_EQ(Amounts(DamageType::Normal), (std::vector<std::string>{"333"}));
}

TEST_F(PetAttackTest, AStraightBulletThatFliesOnHitsEveryZombieOnItsLineOnceUntilTheScreenBorder) {
    BuildPets();
    StartFight(kNormalMission);
    KeepZombies(3);
    PlaceZombies({{31.0f, 2.2f, 0.0f}, {33.0f, 2.2f, 0.0f}, {35.0f, 2.2f, 0.0f}});
    Plain(kType2);
    Row(kType2).attackSpeed = 0.25f;  // one bullet in the time the test looks
    PlaceOnly(kType2, 6);
    ASSERT_TRUE(Runner().RunForGameSeconds(4.05));
    ASSERT_EQ(BulletsOut(), 1u);
    ASSERT_TRUE(Runner().RunUntil([this] { return BulletsOut() == 0; }, 300));  // gone at the right border
    EXPECT_EQ(Amounts(DamageType::Normal), (std::vector<std::string>{"500", "500", "500"}));
}

TEST_F(PetAttackTest, StoppingBulletsHitTheirTargets) {
    struct Case {
        std::int32_t petId;
        std::size_t zombies;
        std::vector<std::string> amounts;
    };
    // Type 3 splits by its count, type 5 by the zombies in reach (one bullet each), type 6 not at all.
    const Case cases[] = {{kType3, 3, {"500"}}, {kType5, 2, {"500", "500"}}, {kType6, 3, {"1000"}}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE("pet " + std::to_string(c.petId));
        if (!first) Restart();
        first = false;
        BuildPets();
        StartFight(kNormalMission);
        KeepZombies(c.zombies);
        // Apart from each other and off every bullet's line to another zombie.
        std::vector<engine::Vec3> at{{31.0f, 2.2f, 0.0f}, {34.0f, 6.5f, 0.0f}, {36.5f, 4.5f, 0.0f}};
        at.resize(c.zombies);
        PlaceZombies(at);
        Plain(c.petId);
        Row(c.petId).attackSpeed = 0.5f;
        PlaceOnly(c.petId, 6);
        ASSERT_TRUE(Runner().RunForGameSeconds(2.05));
        ASSERT_TRUE(Runner().RunUntil([this] { return BulletsOut() == 0; }, 300));
        auto amounts = Amounts(DamageType::Normal);
        EXPECT_EQ(amounts, c.amounts);
    }
}

TEST_F(PetAttackTest, ReachTypesWithNoZombieInReachNeitherAnimateNorSound) {
    BuildPets();
    StartFight(kNormalMission);
    Plain(kType7);
    Row(kType7).countOrDistance = 1.0f;  // the zombies stand beyond the Left border, more than 1 away
    Pet& pet = PlaceOnly(kType7);
    ASSERT_TRUE(Runner().RunForGameSeconds(3.0));
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(pet.Parts().skeletonAnimation->CurrentAnimation(0), "idle");
    EXPECT_EQ(bloomhold::SoundController::Instance()->SourcesInUse(), 0u);

    Row(kType7).countOrDistance = 45.0f;  // the row is read when the pet is placed
    Manager().DownPet(kType7);
    Manager().UpPet(kType7, 3);
    ASSERT_TRUE(Runner().RunUntil([this] { return !hits.empty(); }, 70));
    EXPECT_EQ(pet.Parts().skeletonAnimation->CurrentAnimation(0), "attack");
    EXPECT_EQ(bloomhold::SoundController::Instance()->SourcesInUse(), 1u);
    EXPECT_EQ(hits.size(), AliveZombies().size());
    ASSERT_TRUE(Runner().RunForGameSeconds(0.6));
    EXPECT_EQ(pet.Parts().skeletonAnimation->CurrentAnimation(0), "idle");  // back when "attack" completes
}

TEST_F(PetAttackTest, FireAndPoisonLandFourFifthsAtOnceAndAFiftiethFourTimesOverTwoSeconds) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind == 1 ? "poison" : "fire");
        if (kind == 2) Restart();
        BuildPets();
        StartFight(kNormalMission);
        KeepZombies(1);
        Row(kType8).damageType = kind;
        Row(kType8).attackSpeed = 0.2f;  // one attack in the time the test looks
        PlaceOnly(kType8);
        ASSERT_TRUE(Runner().RunUntil([this] { return !hits.empty(); }, 400));
        ASSERT_TRUE(Runner().RunForGameSeconds(2.2));
        const auto type = static_cast<DamageType>(kind);
        EXPECT_EQ(Amounts(type), (std::vector<std::string>{"800", "50", "50", "50", "50"}));
        ASSERT_EQ(hits.size(), 5u);
        for (std::size_t i = 1; i < hits.size(); ++i)
            EXPECT_NEAR(hits[i].gameTime - hits[0].gameTime, 0.5 * static_cast<double>(i), 0.02);
    }
}

TEST_F(PetAttackTest, TwoFireHitsOnOneZombieRunTwoSeriesSideBySide) {
    BuildPets();
    StartFight(kNormalMission);
    KeepZombies(1);
    Row(kType8).damageType = 2;
    PlaceOnly(kType8);  // one attack per second: the second comes while the first series runs
    ASSERT_TRUE(Runner().RunUntil([this] { return !hits.empty(); }, 400));
    Row(kType8).attackSpeed = 0.01f;  // from the wait after the second attack on
    ASSERT_TRUE(Runner().RunForGameSeconds(3.2));
    const auto amounts = Amounts(DamageType::Fire);
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), "800"), 2);
    EXPECT_EQ(std::count(amounts.begin(), amounts.end(), "50"), 8);
}

TEST_F(PetAttackTest, FrostSlowsTheZombieAndHitsWithTheWholeDamage) {
    BuildPets();
    StartFight(kNormalMission);
    KeepZombies(1);
    Enemy& zombie = *AliveZombies().front();
    ASSERT_EQ(zombie.SpeedRate(), 1.0f);
    Row(kType8).damageType = 3;
    PlaceOnly(kType8);
    ASSERT_TRUE(Runner().RunUntil([this] { return !hits.empty(); }, 400));
    EXPECT_EQ(Amounts(DamageType::Frost), (std::vector<std::string>{"1000"}));
    EXPECT_EQ(zombie.SpeedRate(), 0.5f);
}

TEST_F(PetAttackTest, AnAttackRateOfZeroSkipsTheAttackAndTheCycleGoesOnWhenTheRateComesBack) {
    BuildPets();
    StartFight(kNormalMission);
    Plain(kType8);
    Row(kType8).attackSpeed = 1.0f;
    Session().petAttackSpeedPlus = -1.0f;  // a total taken below zero
    Pet& pet = PlaceOnly(kType8);
    ASSERT_TRUE(Runner().RunForGameSeconds(3.0));
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(pet.IsAttackLoopRunning());
    EXPECT_EQ(pet.AttackInterval(), 0.0f);

    Session().petAttackSpeedPlus = 0.0f;
    ASSERT_TRUE(Runner().RunForGameSeconds(1.1));
    EXPECT_EQ(hits.size(), AliveZombies().size());
}

TEST_F(PetAttackTest, APetWithoutASoundIdIsLoggedAndStillAttacks) {
    Tables().petInfos.Add(31, Tables().petInfos.At(kType8));
    Row(31).id = 31;
    Row(31).damageType = 0;
    BuildPets();
    StartFight(kNormalMission);
    KeepZombies(1);
    engine::LogCapture log;
    PlaceOnly(31);
    ASSERT_TRUE(Runner().RunForGameSeconds(1.05));
    EXPECT_TRUE(log.Contains("can't find :Pet31Hit"));
    EXPECT_EQ(Amounts(DamageType::Normal), (std::vector<std::string>{"1000"}));
}

TEST_F(PetAttackTest, APetWhoseSoundHasNoRowStillAttacks) {
    BuildPets();
    StartFight(kNormalMission);
    KeepZombies(1);
    Plain(kType8);
    // A sound controller that reads a sound table without pet sounds.
    engine::TextAssets::SetRoot(std::string(BLOOMHOLD_TEST_FIXTURES) + "/sound");
    engine::Destroy(&bloomhold::SoundController::Instance()->gameObject());
    engine::LogCapture log;
    PlaceOnly(kType8);
    ASSERT_TRUE(Runner().RunForGameSeconds(1.05));
    EXPECT_TRUE(log.Contains("doesn't contains soundType :Pet24Hit"));
    EXPECT_EQ(Amounts(DamageType::Normal), (std::vector<std::string>{"1000"}));
}

TEST_F(PetAttackTest, NoAttackOutsideAFightOrWhileAGuideStepRuns) {
    BuildPets();
    StartFight(kNormalMission);
    Plain(kType8);
    PlaceOnly(kType8);
    hooks.guiding = true;
    ASSERT_TRUE(Runner().RunForGameSeconds(2.5));
    EXPECT_TRUE(hits.empty());
    hooks.guiding = false;
    bloomhold::SetGameStateValue(bloomhold::GameState::Succeed);
    ASSERT_TRUE(Runner().RunForGameSeconds(2.5));
    EXPECT_TRUE(hits.empty());
}

TEST_F(PetAttackTest, ALevelTwentyFivePetAddsTheFirstTwoGrowthSteps) {
    Row(kType8).baseAttack = 0.5f;
    Row(kType8).baseGrownAttack = 0.01f;
    Row(kType8).superGrownAttack = {0.25f, 2.0f, 8.0f};
    BuildPets();
    Own(kType8, 25);
    Manager().UpPet(kType8, 1);
    EXPECT_FLOAT_EQ(Manager().GetLoadedPet(kType8)->AttackRatio(), 0.5f + 0.01f * 24 + 0.25f + 2.0f);
}

TEST_F(PetAttackTest, PlacedRaisedAndTakenOffLeavesEveryBonusAsItWas) {
    constexpr std::int32_t kPet = 1;  // three PetDamagePlus skills
    bloomhold::PetInfo& row = Row(kPet);
    row.skillUnlockLevel1 = 5;
    row.skillUnlockLevel2 = 10;
    row.skillUnlockLevel3 = 15;
    row.skillValue1 = 0.25f;
    row.skillValue2 = 0.5f;
    row.skillValue3 = 1.0f;
    BuildPets();
    Session().petDamagePlus = 0.125f;
    Own(kPet, 9);
    Manager().UpPet(kPet, 2);
    Pet& pet = *Manager().GetLoadedPet(kPet);
    EXPECT_FLOAT_EQ(Session().petDamagePlus, 0.375f);
    EXPECT_TRUE(pet.SkillApplied(1));
    EXPECT_FALSE(pet.SkillApplied(2));

    Manager().UpgradePet(kPet);  // level 10: the second skill joins
    EXPECT_FLOAT_EQ(Session().petDamagePlus, 0.875f);
    bloomhold::FightStateHub::Instance().Idle();  // placing again adds nothing twice
    EXPECT_FLOAT_EQ(Session().petDamagePlus, 0.875f);

    Manager().DownPet(kPet);
    EXPECT_FLOAT_EQ(Session().petDamagePlus, 0.125f);
    EXPECT_FALSE(pet.SkillApplied(1));
    EXPECT_FALSE(pet.SkillApplied(2));
}

}  // namespace
}  // namespace pets_test
