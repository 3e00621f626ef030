// Beans, the magazine and the shots: what a pick does, the red bean's buzz, the flight into
// the magazine and what the gun does with a bean that arrives, and the damage of a shot.

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/beans/BulletFlame.h"
#include "battle/drops/DropableManager.h"
#include "battle/drops/Spawners.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/stores/GuideProgress.h"
#include "hero_test_support.h"

namespace {

using bloomhold::Dropable;
using engine::Vec2;
using bloomhold::BeanSpawner;
using bloomhold::Bullet;
using bloomhold::CoinSpawner;
using bloomhold::DropableManager;
using hero_test::HeroTest;

class BeansTest : public HeroTest {};

TEST_F(BeansTest, ATapOnARedBeanAlwaysBuzzesASwipeAtMostOncePerInterval) {
    BuildField();
    Bullet& red1 = BeanAt(-1.0f, -2.0f, true);
    Bullet& red2 = BeanAt(0.0f, -2.0f, true);
    Bullet& normal = BeanAt(1.0f, -2.0f);
    red1.OnTouch();
    red2.OnTouch();  // another red bean at the same moment: a tap buzzes anyway
    normal.OnTouch();
    EXPECT_EQ(Vibrations(), 2u);
    const auto* call = native->Last("startVibrator");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args, (engine::NativeArgs{std::vector<std::int64_t>{0, 10}, std::int32_t{-1}}));  // "VibrationTime" 0.01 s

    clock.Advance(std::chrono::milliseconds(400));
    std::vector<Bullet*> swiped;
    for (int i = 0; i < 3; ++i) swiped.push_back(&BeanAt(-2.0f + static_cast<float>(i), -4.0f, true));
    for (Bullet* bean : swiped) {
        bean->OnMove();
        clock.Advance(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(Vibrations(), 3u);  // three red beans within 0.3 s: once
    clock.Advance(std::chrono::milliseconds(50));
    Bullet& late = BeanAt(3.0f, -4.0f, true);
    late.OnMove();  // 0.35 s after that buzz
    EXPECT_EQ(Vibrations(), 4u);
}

TEST_F(BeansTest, AClockSetBackDoesNotHoldTheSwipeBuzz) {
    BuildField();
    BeanAt(-1.0f, -2.0f, true).OnTouch();
    clock.AdvanceHours(-2);
    BeanAt(0.0f, -2.0f, true).OnMove();
    EXPECT_EQ(Vibrations(), 2u);
}

TEST_F(BeansTest, APickedBeanLosesItsGlowShowsItsTrailAndLeavesThePhysics) {
    BuildField();
    Bullet& bean = BeanAt(0.0f, -2.0f, true);
    ASSERT_TRUE(bean.HasRedEffect());
    bean.OnTouch();
    EXPECT_FALSE(bean.HasRedEffect());
    EXPECT_TRUE(bean.IsTouched());
    EXPECT_TRUE(bean.IsLoading());
    EXPECT_TRUE(bean.Trail()->ActiveSelf());
    EXPECT_FALSE(bean.Body()->Simulated());
    bean.OnMove();  // already on its way: nothing more
    EXPECT_EQ(Vibrations(), 1u);
}

TEST_F(BeansTest, ABeanGetsAnImpulseOnlyForAForce) {
    BuildField();
    auto* thrown = dynamic_cast<Bullet*>(Beans().Spawn(0.0f, 2.0f, false, {10.0f, -2.0f}));
    auto* dropped = dynamic_cast<Bullet*>(Beans().Spawn(1.0f, 2.0f, false, {}));
    ASSERT_NE(thrown, nullptr);
    ASSERT_NE(dropped, nullptr);
    EXPECT_TRUE(engine::Near(thrown->Body()->Velocity(), {10.0f, -2.0f}));
    EXPECT_EQ(dropped->Body()->Velocity(), Vec2());
    EXPECT_FALSE(dropped->Trail()->ActiveSelf());
}

TEST_F(BeansTest, RedBeansComeByTheCriticalChanceOnceUnlockedAndGlowInRedMode) {
    BuildField();
    Session().criticalChancePlus = 0.95f;  // a chance of 1
    BeanAt(0.0f, -2.0f);
    EXPECT_FALSE(Beans().ActiveItems().back()->IsReadBeen()) << "red beans are still locked";
    Guides().UnlockRedBean.SetValue(true);
    Bullet& red = BeanAt(0.5f, -2.0f);
    EXPECT_TRUE(red.IsReadBeen());
    EXPECT_FALSE(red.HasRedEffect());
    Beans().CheckCreateRedEffect();
    EXPECT_TRUE(red.HasRedEffect());
    EXPECT_TRUE(BeanAt(1.0f, -2.0f).HasRedEffect());
    Beans().CheckDestroyRedEffect();
    EXPECT_FALSE(red.HasRedEffect());
    EXPECT_FALSE(BeanAt(1.5f, -2.0f).HasRedEffect());
    Session().criticalChancePlus = -0.05f;  // a chance of 0
    EXPECT_FALSE(BeanAt(2.0f, -2.0f).IsReadBeen());
}

TEST_F(BeansTest, APickedBeanFliesIntoTheMagazineAndIsQueuedWhileTheGunCanShoot) {
    BuildField();
    hero_test::SkeletonPause pause;  // the gun keeps its queue: no attack plays out
    FightWithRisenWave(5);
    Bullet& bean = BeanAt(-2.0f, -5.0f, true);
    const Vec2 clip = Battle().hero.magazine->ClipPosition();
    bean.OnTouch();
    float farthest = 0.0f;
    ASSERT_TRUE(Runner().RunUntil([&] {
        farthest = std::max(farthest, (bean.transform().Position().xy() - clip).Length());
        return !bean.gameObject().ActiveSelf();
    }, 120));
    EXPECT_GT(farthest, (Vec2(-2.0f, -5.0f) - clip).Length());  // the recoil first
    ASSERT_EQ(TheGun().LoadedBeans().size(), 1u);
    EXPECT_EQ(TheGun().LoadedBeans().front().id, 2);
    EXPECT_EQ(BeanCount(), 0);
    EXPECT_TRUE(engine::Near(bean.transform().Position().xy(), clip));
    engine::Animator* suction = Battle().hero.magazine->Refs().suctionAni.Get();
    ASSERT_NE(suction, nullptr);
    EXPECT_EQ(suction->CurrentStateName(), "Play");
}

// A player tapping faster than the hero fires: the queue stops at the field's bean cap and
// every bean past it goes back to the field, so nothing grows without end and nothing is lost.
TEST_F(BeansTest, TheGunsQueueHoldsNoMoreThanTheBeanCap) {
    BuildField();
    hero_test::SkeletonPause pause;  // the hero fires nothing: every bean waits in the queue
    FightWithRisenWave(5);
    const int cap = bloomhold::DropableManager::GetMaxBullectCount();
    for (int batch = 0; batch < 3; ++batch) {
        std::vector<Bullet*> picked;
        for (int i = 0; i < 30; ++i) picked.push_back(&BeanAt(-3.0f + 0.2f * static_cast<float>(i), -5.0f));
        for (Bullet* bean : picked) bean->OnTouch();
        ASSERT_TRUE(Runner().RunUntil([&] {
            return std::none_of(picked.begin(), picked.end(), [](Bullet* b) { return b->IsTouched() && b->gameObject().ActiveSelf(); });
        }, 240));
        Runner().RunForGameSeconds(0.2);
    }
    EXPECT_EQ(TheGun().LoadedBeans().size(), static_cast<std::size_t>(cap));
    EXPECT_EQ(BeanCount(), 90 - cap);  // the rest lie on the field again
}

TEST_F(BeansTest, ABeanThatArrivesWhenTheGunCannotShootDropsAReplacement) {
    BuildField();  // idle: no fight, no zombie
    Bullet& bean = BeanAt(-2.0f, -5.0f);
    bean.OnTouch();
    Runner().RunForGameSeconds(0.5);
    EXPECT_TRUE(TheGun().LoadedBeans().empty());
    ASSERT_EQ(BeanCount(), 1);
    Bullet* replacement = Beans().ActiveItems().front();
    EXPECT_FALSE(replacement->IsTouched());
    EXPECT_GE(replacement->transform().Position().x, MinX());
    EXPECT_LE(replacement->transform().Position().x, MaxX());
}

TEST_F(BeansTest, AShotDealsTheHerosAttackTimesTheMultipliers) {
    BuildField();
    Progress().CurLevel.SetValue(1);  // attack "10"
    struct Case {
        int bean;
        float playerPlus, criticalPlus, replicationRate;
        bool replication;
        const char* damage;
    };
    const Case cases[] = {
        {1, 0.0f, 0.0f, 0.0f, false, "10"},  {2, 0.0f, 0.0f, 0.0f, false, "20"},  {2, 0.0f, 0.5f, 0.0f, false, "30"},
        {1, 1.0f, 0.0f, 0.0f, false, "20"},  {1, 0.0f, 0.0f, 0.5f, true, "5"},    {2, 0.0f, 0.0f, 0.5f, true, "10"},
        {1, 0.0f, 0.0f, 0.0f, true, "1"},  // a multiply never gives less than "1"
    };
    for (const Case& c : cases) {
        Session().playerDamagePlus = c.playerPlus;
        Session().criticalDamagePlus = c.criticalPlus;
        Session().replicationRate = c.replicationRate;
        Session().isReplicationActive = c.replication;
        EXPECT_EQ(bloomhold::BulletFlame::DamageOf(Tables().bulletInfos.At(c.bean)), c.damage) << "bean " << c.bean << " player " << c.playerPlus << " critical "
                                           << c.criticalPlus << " rate " << c.replicationRate;
    }
}

}  // namespace
