// The damage skills: the flower's throws (each flame with its own damage and target), the
// missile with no zombie, and the damage-over-time series.
#include "battle/paths/FlyAble.h"
#include "battle/skills/DamageOverTime.h"
#include "battle/skills/DamageSkill.h"
#include "battle/skills/PercentageDamage.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::DamageOverTime;
using bloomhold::DamageSkill;
using bloomhold::DamageType;

// Fixture for the damage tests: it builds the battle with its skills and keeps a live count of
// OnEnemyHited events. It starts no mission itself, so a test that skips StartFight runs with no
// zombie to aim at.
class DamageSkillsTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Guides().GuidedFight.SetValue(true);
        UnlockAllZombies();
        BuildSkills();
        Runner().Step();
        // The handler captures this fixture, so the subscription has to end before the fixture
        // does; TearDown cancels it ahead of the base class's own teardown.
        hits_ = Enemies().OnEnemyHited.Subscribe([this](const std::string&, const std::string&) { ++hitCount; });
    }

    void TearDown() override {
        hits_.Cancel();
        SkillsTest::TearDown();
    }

    // Mission 57 with a deep pool, its zombies risen.
    void StartFight() {
        // The row has to be changed before BeginMission, which starts the fight with the blood it
        // finds there.
        Tables().missionInfos.At(57).blood = "100000000";
        BeginMission(57);
        Runner().RunForGameSeconds(2.0);
        // Cleared last, so the count holds only hits made after the rise.
        hitCount = 0;
    }

    // A flower whose flames crawl, so two can be in the air at once.
    DamageSkill& SlowFlower() {
        engine::GameObject& root = Scene().CreateObject("SlowFlower");
        root.transform().SetPosition({28.8f, 2.2f, 0.0f});
        engine::GameObject& figure = Scene().CreateObject("Figure", &root);
        auto data = engine::SkeletonDataBuilder("Flower")
                        .Animation("open", 0.1f)
                        .Animation("attack", 0.2f, {{0.1f, "attack"}})
                        .Animation("back", 0.1f)
                        .Build();
        bloomhold::DamageSkillRefs refs;
        refs.skeleton = &figure.AddComponent<engine::SkeletonAnimation>(data);
        refs.startTransform = &root;
        refs.damageFlamePrefab = "Prefabs/Eff/FlowerFlame";
        refs.damageBombPrefab = "Prefabs/Eff/FlowerBomb";
        // A slow flame with no gain in speed is still in the air when the second throw comes; the
        // test that uses this flower allows up to 3000 steps for both to land.
        refs.speed = 1.0f;
        refs.accletion = 0.0f;
        return root.AddComponent<DamageSkill>(std::move(refs));
    }

    // Looks at direct children only and counts those that carry a FlyAble. The figure and the
    // burst are children too but are not counted, so 0 means that the flames have landed, not that
    // the flower has finished.
    static std::size_t Flames(const DamageSkill& flower) {
        std::size_t n = 0;
        for (engine::GameObject* child : flower.gameObject().Children())
            if (child->GetComponent<bloomhold::FlyAble>() != nullptr) ++n;
        return n;
    }

    int hitCount = 0;

private:
    engine::Subscription hits_;
};

// Follows one whole throw on the scene's own flower: the figure shows at once with "open", one
// flame appears, its hit carries the text given to Play unchanged, and the figure hides again.
TEST_F(DamageSkillsTest, TheFlowerOpensThrowsAtTheFrontZombieAndCloses) {
    StartFight();
    DamageSkill& flower = *Skills().flower;
    // Read before Play, so the target is compared with the zombie that stood in front when the
    // skill began.
    const std::int32_t front = Enemies().GetFrontEnemyId();
    flower.Play("1234");
    engine::GameObject& figure = flower.Refs().skeleton->gameObject();
    EXPECT_TRUE(figure.ActiveSelf());
    EXPECT_EQ(flower.Refs().skeleton->CurrentAnimation(0), "open");
    ASSERT_TRUE(Runner().RunUntil([&] { return Flames(flower) == 1; }, 120));
    EXPECT_EQ(flower.TargetEnemyId(), front);
    ASSERT_TRUE(Runner().RunUntil([&] { return Flames(flower) == 0; }, 300));
    EXPECT_EQ(hooks.damages, (std::vector<std::string>{"1234"}));
    // Time for the closing clip and the burst to finish; the last flame is gone well before the
    // figure hides.
    Runner().RunForGameSeconds(1.5);
    EXPECT_FALSE(figure.ActiveSelf());
    // The burst removes itself.
    for (engine::GameObject* child : flower.gameObject().Children()) EXPECT_EQ(child->Name().find("FlowerBomb"), std::string::npos);
}

// Two throws overlap: "100" at the first zombie and "7" at the one that moves up after it dies. If
// the flower kept a single damage and target for both flames, the first flame would land as a
// second hit.
TEST_F(DamageSkillsTest, EachFlameKeepsTheDamageAndTargetOfItsOwnThrow) {
    StartFight();
    DamageSkill& flower = SlowFlower();
    // Gives the newly added flower its first frame before it is asked to play.
    Runner().Step();
    flower.Play("100");
    ASSERT_TRUE(Runner().RunUntil([&] { return Flames(flower) == 1; }, 120));
    const std::int32_t first = flower.TargetEnemyId();
    // The first target dies before its flame lands; the next throw aims at the new front zombie.
    bloomhold::Enemy* target = Enemies().GetEnemy(first);
    ASSERT_NE(target, nullptr);
    // A hit for all the blood the zombie has left kills it while the first flame is still on its
    // way.
    Enemies().Hit(target->Blood(), first, DamageType::Normal);
    // Drops the killing blow from the record, so that the final comparison sees only what the
    // flames did.
    hooks.damages.clear();
    flower.Play("7");
    ASSERT_TRUE(Runner().RunUntil([&] { return Flames(flower) == 2; }, 120));
    EXPECT_NE(flower.TargetEnemyId(), first);
    // Taken with both flames still in the air, so the one extra bean can only come from the
    // refused hit.
    const int beansBefore = hooks.beans;
    ASSERT_TRUE(Runner().RunUntil([&] { return Flames(flower) == 0; }, 3000));
    EXPECT_EQ(hooks.damages, (std::vector<std::string>{"7"}));  // the first flame's hit is refused
    EXPECT_EQ(hooks.beans, beansBefore + 1);
}

// StartFight is left out on purpose. The target id is then -1, yet the flame still flies and
// lands; the refused hit records no damage and gives one bean.
TEST_F(DamageSkillsTest, WithNoZombieTheFlowerStillThrowsAndTheHitIsRefused) {
    DamageSkill& flower = *Skills().flower;
    flower.Play("50");
    ASSERT_TRUE(Runner().RunUntil([&] { return Flames(flower) == 1; }, 120));
    EXPECT_EQ(flower.TargetEnemyId(), -1);
    ASSERT_TRUE(Runner().RunUntil([&] { return Flames(flower) == 0; }, 600));
    EXPECT_EQ(hooks.beans, 1);
    EXPECT_TRUE(hooks.damages.empty());
}

// ClearEnemy empties the field after the mission has begun, so the missile has nothing to hit. The
// 3 seconds cover its flight, and one bean comes back.
TEST_F(DamageSkillsTest, AMissileWithNoZombieGivesItsBeanBack) {
    StartFight();
    Enemies().ClearEnemy();
    Manager().Apply(bloomhold::SkillEffectType::Blood, 0.2f, {0.0f, -5.0f});
    Runner().RunForGameSeconds(3.0);
    EXPECT_EQ(hooks.beans, 1);
}

// Checks the timing of a series: hits at 0.5, 1.0, 1.5 and 2.0 seconds after Init, each within
// 0.02 to allow for the frame step. The run lasts 2.5 seconds, long enough for a fifth hit to show
// up if there were one.
TEST_F(DamageSkillsTest, DamageOverTimeHitsFourTimesHalfASecondApartThenGoes) {
    StartFight();
    bloomhold::Enemy* zombie = AliveZombies().front();
    DamageOverTime& dot = zombie->gameObject().AddComponent<DamageOverTime>();
    dot.Init("0", zombie->Id(), DamageType::Poison);
    // A damage of "0" is raised to "1", so a tick never does nothing.
    EXPECT_EQ(dot.Damage(), "1");
    std::vector<double> times;
    auto sub = Enemies().OnEnemyHited.Subscribe([&](const std::string&, const std::string&) { times.push_back(engine::Time::GameTime()); });
    const double start = engine::Time::GameTime();
    Runner().RunForGameSeconds(2.5);
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - start, 0.5 * static_cast<double>(i + 1), 0.02);
    EXPECT_EQ(hooks.damages, (std::vector<std::string>(4, "1")));
    // The series removes only its own component; the zombie's object stays active.
    EXPECT_EQ(zombie->gameObject().GetComponent<DamageOverTime>(), nullptr);
    EXPECT_TRUE(zombie->gameObject().ActiveSelf());
}

// The second series starts 0.75 seconds after the first, so the ticks interleave: 0.5, 1.0, 1.5,
// 2.0 for "10" and 1.25, 1.75, 2.25, 2.75 for "20". Each component keeps its own clock and damage,
// which gives eight hits in all.
TEST_F(DamageSkillsTest, TwoSeriesOnOneZombieRunApart) {
    StartFight();
    bloomhold::Enemy* zombie = AliveZombies().front();
    zombie->gameObject().AddComponent<DamageOverTime>().Init("10", zombie->Id(), DamageType::Fire);
    Runner().RunForGameSeconds(0.75);
    zombie->gameObject().AddComponent<DamageOverTime>().Init("20", zombie->Id(), DamageType::Fire);
    Runner().RunForGameSeconds(3.0);
    EXPECT_EQ(hitCount, 8);
    EXPECT_EQ(std::count(hooks.damages.begin(), hooks.damages.end(), "10"), 4);
    EXPECT_EQ(std::count(hooks.damages.begin(), hooks.damages.end(), "20"), 4);
}

// A series does not stop early when its zombie dies: all four ticks are still sent, each is
// refused and gives a bean, and the component then removes itself. The test reads the zombie's
// object after the kill, so it relies on that object outliving the death.
TEST_F(DamageSkillsTest, TicksOnAZombieThatIsGoneAreRefusedAndTheSeriesStillEnds) {
    StartFight();
    bloomhold::Enemy* zombie = AliveZombies().front();
    DamageOverTime& dot = zombie->gameObject().AddComponent<DamageOverTime>();
    dot.Init("5", zombie->Id(), DamageType::Poison);
    Enemies().Hit(zombie->Blood(), zombie->Id(), DamageType::Normal);
    const int beansBefore = hooks.beans;
    Runner().RunForGameSeconds(2.5);
    EXPECT_EQ(hooks.beans, beansBefore + 4);
    EXPECT_EQ(zombie->gameObject().GetComponent<DamageOverTime>(), nullptr);
}

}  // namespace
}  // namespace battle_test
