// The drop manager: the field's caps, the row layout, the walls, the automatic bean, the
// endless side beans and the tutorial's six red beans.

#include <algorithm>
#include <cmath>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "hero_test_support.h"

namespace {

using engine::Vec2;
using bloomhold::BeanSpawner;
using bloomhold::Bullet;
using bloomhold::CoinSpawner;
using bloomhold::DropableManager;
using hero_test::HeroTest;

// Adds quick ways to fill and empty the field, so a test can set exact bean and coin counts before
// it asks the manager for more.
class DropManagerTest : public HeroTest {
protected:
    // Coins stand 0.4 apart from x = -4, so twenty of them end at x = 3.6. Each is worth 1, which
    // sets them apart from the shares that CreateCoins hands out.
    void Coins(int n) {
        for (int i = 0; i < n; ++i) CoinSpawner::Instance().Spawn(-4.0f + 0.4f * static_cast<float>(i), -5.0f, "1", {});
    }
    // Goes through the normal hand-back, so the drops return to their pools and later spawns can
    // reuse them.
    void ClearField() {
        for (auto* bean : BeanSpawner::Instance().ActiveItems()) DropableManager::Release(*bean);
        for (auto* coin : CoinSpawner::Instance().ActiveItems()) DropableManager::Release(*coin);
    }
    // Returns its own list, which stays as it is while beans come and go.
    std::vector<bloomhold::Bullet*> BeansOut() { return BeanSpawner::Instance().ActiveItems(); }
};

TEST_F(DropManagerTest, BatchesCountBeansAndCoinsTogetherSingleBeansCountBeansOnly) {
    BuildField();
    struct Case {
        int beans, coins, request, made;
    };
    // The room is 80 minus beans and coins together, and a request gets at most that. With 70
    // beans and 5 coins, a request for 20 makes 5; with 10 and 20, a request for 100 makes 50.
    for (const Case c : {Case{70, 5, 20, 5}, Case{80, 0, 20, 0}, Case{0, 0, 20, 20}, Case{79, 1, 5, 0}, Case{10, 20, 100, 50}}) {
        ClearField();
        FillBeans(c.beans);
        Coins(c.coins);
        Drops().CreateBullets(c.request);
        EXPECT_EQ(BeanCount(), c.beans + c.made) << c.beans << " beans, " << c.coins << " coins, asked " << c.request;
    }
    // A single bean looks at the beans only.
    ClearField();
    // 79 beans and 20 coins are already past 80 together, yet one more single bean is let in
    // because coins are left out of this count.
    FillBeans(79);
    Coins(20);
    Drops().TryCreateOneBulllet(0.0f, {});
    EXPECT_EQ(BeanCount(), 80);
    // At 80 beans both ways of making a single bean do nothing.
    Drops().TryCreateOneBulllet(0.0f, {});
    Drops().RandomCreateOneBulllet();
    EXPECT_EQ(BeanCount(), 80);
}

TEST_F(DropManagerTest, ACoinBatchAlwaysFillsTheFieldToTwentyCoinsSharingTheTotal) {
    BuildField();
    Coins(15);
    Drops().CreateCoins("100");
    ASSERT_EQ(CoinCount(), 20);
    const auto coins = CoinSpawner::Instance().ActiveItems();
    // The fifteen old coins come first in the list, so the new ones start at index 15. They share
    // the total among themselves: 100 over 5 new coins is 20 each, while on an empty field 100
    // over 20 is 5 each.
    for (std::size_t i = 15; i < coins.size(); ++i) EXPECT_EQ(coins[i]->CoinValue(), "20");

    ClearField();
    Drops().CreateCoins("100");
    ASSERT_EQ(CoinCount(), 20);
    for (auto* coin : CoinSpawner::Instance().ActiveItems()) EXPECT_EQ(coin->CoinValue(), "5");
    Drops().CreateCoins("100");  // no room: nothing, without a word
    EXPECT_EQ(CoinCount(), 20);
}

TEST_F(DropManagerTest, TheTutorialFightsGetNoBeansAtAll) {
    // Fight 0 is a tutorial fight. Each way to a bean is tried in turn, including the first Idle,
    // which fills the field to 80 in other fights.
    BuildField(0);
    Drops().CreateBullets(20);
    Drops().TryCreateOneBulllet(1.0f, {});
    Drops().RandomCreateOneBulllet();
    Drops().Create6RedBullet();
    bloomhold::FightStateHub::Instance().Idle();
    EXPECT_EQ(BeanCount(), 0);
    Drops().CreateCoins("40");  // coins are not held back
    EXPECT_EQ(CoinCount(), 20);
}

TEST_F(DropManagerTest, ASingleBeanIsKeptInsideTheFieldAtHeightTwo) {
    BuildField();
    // An x outside the field is moved to the nearest limit, so 99 lands on MaxX and -99 on MinX.
    // This form uses height 2, while the one with two numbers takes its own height.
    Drops().TryCreateOneBulllet(99.0f, {});
    Drops().TryCreateOneBulllet(-99.0f, {});
    Drops().TryCreateOneBulllet(1.25f, 0.5f, {});
    const auto beans = BeansOut();
    ASSERT_EQ(beans.size(), 3u);
    EXPECT_TRUE(engine::Near(beans[0]->transform().Position(), {MaxX(), 2.0f, 0.0f}));
    EXPECT_TRUE(engine::Near(beans[1]->transform().Position(), {MinX(), 2.0f, 0.0f}));
    EXPECT_TRUE(engine::Near(beans[2]->transform().Position(), {1.25f, 0.5f, 0.0f}));
    // Named after the count before them.
    EXPECT_EQ(beans[0]->gameObject().Name(), "0");
    EXPECT_EQ(beans[2]->gameObject().Name(), "2");
}

TEST_F(DropManagerTest, SixRedBeansIgnoreTheCapsAndGlow) {
    BuildField();
    // The field is full before the call, so any cap applied to the red beans would leave the count
    // at 80.
    FillBeans(80);
    Drops().Create6RedBullet();
    ASSERT_EQ(BeanCount(), 86);
    const auto beans = BeansOut();
    for (std::size_t i = 0; i < 6; ++i) {
        // New beans are listed after the 80 already there, so the six are at indexes 80 to 85.
        // Their x comes from redDropPoints, while the height is the usual 2.
        const bloomhold::Bullet& bean = *beans[80 + i];
        EXPECT_TRUE(bean.IsReadBeen());
        EXPECT_TRUE(bean.HasRedEffect());
        EXPECT_TRUE(engine::Near(bean.transform().Position(), {BeanSpawner::redDropPoints[i].x, 2.0f, 0.0f}, 0.05f));
    }
}

TEST_F(DropManagerTest, RowsComeInMirroredPairsThatWidenToTheEdgeThenRise) {
    BuildField();
    // The spread is kept between calls, so it is set to zero to give the layout a known start.
    Drops().SetLayoutX(0.0f);
    const std::vector<Vec2> points = Drops().LayoutPositions(0.38f, 0.38f, 80);
    ASSERT_EQ(points.size(), 80u);
    EXPECT_EQ(points[0], Vec2(0.0f, 2.0f));
    int rows = 1;
    std::size_t rowStart = 0;
    // Runs one step past the last point so that the final row is checked too. Each read of
    // points[i] is therefore guarded by a size check.
    for (std::size_t i = 1; i <= points.size(); ++i) {
        if (i < points.size()) {
            EXPECT_LE(std::fabs(points[i].x), MaxX()) << i;
            EXPECT_GE(points[i].y, points[i - 1].y) << i;
        }
        // A row ends where the height goes up or the points run out; rowStart then marks the first
        // point of the next one.
        if (i == points.size() || points[i].y > points[i - 1].y) {
            // One row: its first point, then (-L, +L) pairs widening outwards.
            for (std::size_t k = rowStart + 1; k + 1 < i; k += 2) {
                // Only whole pairs are compared. For a row with indexes 0 to 5, the pairs are 1
                // with 2 and 3 with 4, and point 5 is left alone because the batch or row ended
                // before its partner.
                EXPECT_FLOAT_EQ(points[k].x, -points[k + 1].x) << k;
                EXPECT_LT(points[k].x, 0.0f) << k;
                if (k + 2 < i) {
                    EXPECT_LT(points[k + 2].x, points[k].x) << k;
                }
            }
            if (i < points.size()) {
                ++rows;
                const float rise = points[i].y - points[i - 1].y;
                // The gap between rows varies from 1.2 to 1.6 bean sizes, here 0.456 to 0.608. The
                // extra 1e-4 allows for float rounding.
                EXPECT_GE(rise, 1.2f * 0.38f - 1e-4f);
                EXPECT_LE(rise, 1.6f * 0.38f + 1e-4f);
            }
            rowStart = i;
        }
    }
    // Makes sure the 80 points really spread over several rows, so that the checks on row changes
    // have run.
    EXPECT_GT(rows, 3);
    // The spread carries over: the next batch starts where this one left off.
    const float kept = Drops().LayoutX();
    EXPECT_EQ(Drops().LayoutPositions(0.38f, 0.38f, 1).front(), Vec2(kept, 2.0f));
}

TEST_F(DropManagerTest, TheFirstIdleBuildsBothClosedWallsAndFillsTheField) {
    BuildField();
    EXPECT_FALSE(Drops().EdgesReady());
    bloomhold::FightStateHub::Instance().Idle();
    EXPECT_TRUE(Drops().EdgesReady());
    EXPECT_EQ(BeanCount(), 80);
    const auto& inner = Drops().Refs().inEdgeCollider2D->Points();
    const auto& outer = Drops().Refs().outEdgeCollider2D->Points();
    const auto& outline = Battle().edges->EdgePositions();
    // One point more than the outline, because the first is repeated at the end to close the wall.
    ASSERT_EQ(inner.size(), outline.size() + 1);
    ASSERT_EQ(outer.size(), outline.size() + 1);
    EXPECT_EQ(inner.back(), inner.front());
    EXPECT_EQ(outer.back(), outer.front());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(inner[i], outline[i]);
        const Vec2 p = outline[i];
        // The outer wall moves each coordinate 0.5 away from zero, so (-5, -8) would become (-5.5,
        // -8.5). Exactly zero counts as negative and goes to -0.5.
        EXPECT_EQ(outer[i], Vec2(p.x > 0 ? p.x + 0.5f : p.x - 0.5f, p.y > 0 ? p.y + 0.5f : p.y - 0.5f)) << i;
    }
    // The beans fall into the field and stay in it.
    Runner().RunForGameSeconds(4.0);
    // After the fall the beans must be above the outline's first point and within the side walls,
    // with a hundredth of tolerance for contact.
    for (auto* bean : BeansOut()) {
        const engine::Vec3 p = bean->transform().Position();
        EXPECT_GT(p.y, outline[0].y - 0.01f);
        EXPECT_LT(std::fabs(p.x), 5.41f);
    }
    EXPECT_EQ(BeanCount(), 80);
}

TEST_F(DropManagerTest, AfterTheFirstIdleABeanDropsEveryFillIntervalInEveryState) {
    BuildField();
    bloomhold::FightStateHub::Instance().Idle();
    // Idle has just filled the field to its cap of 80, and no bean would drop until there is room.
    ClearField();
    // Measures the growth during the run and not the total, so the steps below build on each other
    // without clearing the field.
    auto countAfter = [&](double seconds) {
        const int before = BeanCount();
        Runner().RunForGameSeconds(seconds);
        return BeanCount() - before;
    };
    EXPECT_EQ(countAfter(2.9), 0);
    // 2.9 s and then 3.1 s lie on both sides of the 3 s interval. The timer keeps running from
    // step to step: the next beans come at 6, 9 and 12 s, and the change to fighting does not
    // restart it.
    EXPECT_EQ(countAfter(0.2), 1);  // one full interval after the walls went up
    EXPECT_EQ(countAfter(3.0), 1);
    bloomhold::FightStateHub::Instance().FightBegin();
    EXPECT_EQ(countAfter(6.0), 2);
    // The bonus is taken off the interval and works on the timer already running: after the bean
    // at 12 s, the next ones come at 14, 16 and 18 s.
    Session().fillIntervalPlus = 1.0f;  // 2 s
    EXPECT_EQ(countAfter(6.05), 3);
    engine::Time::SetTimeScale(0.0f);
    Runner().RunForRealSeconds(10.0);
    EXPECT_EQ(countAfter(0.0), 0);
    engine::Time::SetTimeScale(1.0f);
    // About 0.15 s of the current interval had passed before the stop, so 2.1 s more brings one
    // bean and not two.
    EXPECT_EQ(countAfter(2.1), 1);
}

TEST_F(DropManagerTest, AnEndlessRunAlternatesSideBeansOnRealTimeThenReports) {
    BuildField();
    // One bean a second over a run of ten seconds gives the ten beans expected below.
    Tables().endlessConfig.endlessCreatBulletInterval = 1.0f;
    engine::GameObject& left = Scene().CreateObject("Left");
    // The markers get different heights, which shows whose height the beans take.
    left.transform().SetPosition({-4.0f, 1.0f, 0.0f});
    engine::GameObject& right = Scene().CreateObject("Right");
    right.transform().SetPosition({4.0f, 3.0f, 0.0f});
    int done = 0;
    Drops().EnterEndless(10.0f, &left, &right, [&] { ++done; });
    engine::Time::SetTimeScale(0.0f);  // real time: the run goes on while the game stands
    std::vector<float> xs;
    std::vector<Vec2> velocities;
    // Bounded at 720 frames, so a run that does not report ends in a failed check instead of a
    // hang.
    for (int frame = 0; frame < 60 * 12 && done == 0; ++frame) {
        const int before = BeanCount();
        Runner().Step();
        if (BeanCount() > before) {
            auto* bean = BeansOut().back();
            xs.push_back(bean->transform().Position().x);
            velocities.push_back(bean->Body()->Velocity());
            EXPECT_FLOAT_EQ(bean->transform().Position().y, 1.0f);  // only the left marker's height
        }
    }
    // The first comes at once, then one a second: ten in all.
    xs.insert(xs.begin(), BeansOut().front()->transform().Position().x);
    // The first bean came out inside EnterEndless, before the loop could see it, so it is put in
    // front afterwards. With the time scale at zero it has neither moved nor changed speed since.
    velocities.insert(velocities.begin(), BeansOut().front()->Body()->Velocity());
    ASSERT_EQ(xs.size(), 10u);
    EXPECT_EQ(done, 1);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_FLOAT_EQ(xs[i], i % 2 == 0 ? -4.0f : 4.0f) << i;
        // Both sides throw inwards: beans from the left go right at 10, beans from the right go
        // left at 10, and each drops at 2.
        EXPECT_TRUE(engine::Near(velocities[i], i % 2 == 0 ? Vec2(10.0f, -2.0f) : Vec2(-10.0f, -2.0f))) << i;
    }
    EXPECT_TRUE(Drops().NextFromLeft());  // ten beans: the next run starts on the left again
}

TEST_F(DropManagerTest, AnEndlessIntervalOfZeroStillEndsTheRun) {
    BuildField();
    // With no time between beans, the run can only end by its own length of 0.5 s, which the 0.6
    // real seconds below cover.
    Tables().endlessConfig.endlessCreatBulletInterval = 0.0f;
    engine::GameObject& left = Scene().CreateObject("Left");
    engine::GameObject& right = Scene().CreateObject("Right");
    bool done = false;
    Drops().EnterEndless(0.5f, &left, &right, [&] { done = true; });
    Runner().RunForRealSeconds(0.6);
    EXPECT_TRUE(done);
}

TEST_F(DropManagerTest, TheTurnRedEffectShowsForItsGameSeconds) {
    BuildField();
    engine::GameObject& effect = *Drops().Refs().TurnRedEffect;
    Drops().ShowTurnRedEffect(2.0f);
    EXPECT_TRUE(effect.ActiveSelf());
    // 1.9 s and then 2.1 s lie on both sides of the requested 2 s, so the effect must neither end
    // early nor stay on.
    Runner().RunForGameSeconds(1.9);
    EXPECT_TRUE(effect.ActiveSelf());
    Runner().RunForGameSeconds(0.2);
    EXPECT_FALSE(effect.ActiveSelf());
}

}  // namespace
