// The drops and their spawners: pick tests, hand-backs, drops lost below the field, the
// drops' own flight, coins collecting themselves, and what boxes and cages open.

#include "UIFrameWork/manager/UIManager.h"
#include "battle/drops/Box.h"
#include "battle/drops/Coin.h"
#include "battle/drops/DropProtect.h"
#include "battle/drops/PetCage.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/PetCollection.h"
#include "hero_test_support.h"

namespace {

using bloomhold::Box;
using bloomhold::BoxSpawner;
using bloomhold::Coin;
using bloomhold::Dropable;
using bloomhold::PetCage;
using bloomhold::PetCageSpawner;
using bloomhold::RewardData;
using bloomhold::WindowName;
using engine::Vec3;
using bloomhold::BeanSpawner;
using bloomhold::Bullet;
using bloomhold::CoinSpawner;
using bloomhold::DropableManager;
using hero_test::HeroTest;

// Adds coin and pick helpers to the shared hero fixture, so the tests can place drops at chosen
// points and ask what a tap there would hit.
class DropItemsTest : public HeroTest {
protected:
    // The spawner hands back a general drop, hence the cast. The check is an EXPECT because
    // gtest's ASSERT macros return without a value and do not compile in a function that returns a
    // reference.
    Coin& CoinAt(float x, float y, std::string value = "7") {
        auto* coin = dynamic_cast<Coin*>(CoinSpawner::Instance().Spawn(x, y, value, {}));
        EXPECT_NE(coin, nullptr);
        Hold(*coin);
        return *coin;
    }
    // Folds the bool and the out parameter into one pointer, so a miss reads as nullptr whatever
    // was written to drop.
    Dropable* PickAt(Vec3 point) {
        Dropable* drop = nullptr;
        return Drops().GetDropable(point, drop) ? drop : nullptr;
    }
    static Vec3 At(const Dropable& drop) { return drop.transform().Position(); }
};

TEST_F(DropItemsTest, PicksTakeBeansFirstThenTheOldestUntouchedDropEdgesIncluded) {
    BuildField();
    // The coin is made first on purpose: if age alone decided, it would win the first pick.
    Coin& coin = CoinAt(1.0f, -3.0f);
    Bullet& older = BeanAt(1.0f, -3.0f);
    Bullet& newer = BeanAt(1.1f, -3.0f);
    EXPECT_EQ(PickAt({1.05f, -3.0f, 5.0f}), &older);  // beans before coins, older first, z ignored
    // A touched drop no longer counts for picking. Marking the winners one by one uncovers the
    // next in line at the same point: older bean, newer bean, coin.
    older.SetIsTouched(true);
    EXPECT_EQ(PickAt({1.05f, -3.0f}), &newer);
    newer.SetIsTouched(true);
    EXPECT_EQ(PickAt({1.05f, -3.0f}), &coin);
    EXPECT_GT(coin.extenX, 0.0f);
    // extenX and extenY are half sizes, so this point is the exact lower right corner.
    EXPECT_EQ(PickAt({1.0f + coin.extenX, -3.0f - coin.extenY}), &coin);  // the box's edge counts
    // Both beans are still marked as touched, so a step of 0.01 past the coin's edge leaves
    // nothing to pick.
    EXPECT_EQ(PickAt({1.0f + coin.extenX + 0.01f, -3.0f}), nullptr);
}

TEST_F(DropItemsTest, EveryHandBackThatLeavesThirtyNineBeansTellsTheTutorial) {
    BuildField();
    FillBeans(40);
    // Counts afresh from the recorded triggers on each call, so the numbers below are running
    // totals.
    auto count = [&] { return std::count(hooks.triggers.begin(), hooks.triggers.end(), "firstLessBean40:0"); };
    DropableManager::Release(*Beans().ActiveItems().front());
    EXPECT_EQ(count(), 1);
    DropableManager::Release(*Beans().ActiveItems().front());  // 38 left: no
    EXPECT_EQ(count(), 1);
    // 38 and 2 make 40 again, so the next hand-back crosses to 39 a second time. The trigger
    // belongs to the count and is not a one-time event.
    FillBeans(2);
    DropableManager::Release(*Beans().ActiveItems().back());  // 39 again
    EXPECT_EQ(count(), 2);
}

TEST_F(DropItemsTest, ADropHandedBackTwiceIsNeverHandedOutTwice) {
    BuildField();
    Bullet& bean = BeanAt(0.0f, -2.0f);
    EXPECT_TRUE(DropableManager::Release(bean));
    // The second hand-back is refused. If it put the bean on the free list again, the two spawns
    // below would both receive the same object.
    EXPECT_FALSE(DropableManager::Release(bean));
    EXPECT_EQ(BeanCount(), 0);
    Bullet& first = BeanAt(0.0f, -2.0f);
    Bullet& second = BeanAt(1.0f, -2.0f);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&first, &bean);  // the freed one is reused once
    EXPECT_EQ(BeanCount(), 2);
}

TEST_F(DropItemsTest, ADropLostBelowTheFieldGoesBackToItsSpawner) {
    BuildField();
    // Placed at -10.5, below the line where drops are lost; the bean at -9.5 is above it and has
    // to survive the same frame.
    Bullet& bean = BeanAt(0.0f, -10.5f, true);
    ASSERT_TRUE(bean.HasRedEffect());
    Coin& coin = CoinAt(1.0f, -10.5f);
    ASSERT_TRUE(coin.IsCollectPending());
    BeanAt(2.0f, -9.5f);  // still above the line
    Runner().Step();
    EXPECT_EQ(BeanCount(), 1);
    EXPECT_EQ(CoinCount(), 0);
    EXPECT_FALSE(bean.gameObject().ActiveSelf());
    EXPECT_FALSE(bean.HasRedEffect());  // its next life may be a normal bean
    // The lost coin's collection is called off: it never adds its value later.
    EXPECT_FALSE(coin.IsCollectPending());
    const std::string coins = Progress().CurCoin.GetValue();
    // Eleven game seconds outlast the ten after which a coin collects itself, so a collection
    // still pending would change the total by now.
    Runner().RunForGameSeconds(11.0);
    EXPECT_EQ(Progress().CurCoin.GetValue(), coins);
}

TEST_F(DropItemsTest, APickedBeanWhoseRecoilDipsBelowTheFieldStillReachesTheMagazine) {
    BuildField();
    const engine::Vec2 clip = Battle().hero.magazine->ClipPosition();
    Bullet& bean = BeanAt(clip.x, -7.7f);  // on the floor, right below the clip
    bean.OnTouch();
    // The lowest height is tracked in every check of the condition, because the dip is over by the
    // time the bean is gone.
    float lowest = At(bean).y;
    ASSERT_TRUE(Runner().RunUntil([&] {
        lowest = std::min(lowest, At(bean).y);
        return !bean.gameObject().ActiveSelf();
    }, 120));
    // Makes sure the recoil really went below -10. Without that dip the test would pass without
    // trying the case it is meant for.
    EXPECT_LT(lowest, -10.0f);
    // An inactive bean keeps its last position, which tells arrival at the clip apart from being
    // taken back below the field.
    EXPECT_TRUE(engine::Near(At(bean).xy(), clip));
}

TEST_F(DropItemsTest, EveryReuseOfAPooledDropStartsWithContinuousCollisionForOneSecond) {
    BuildField();
    Bullet& bean = BeanAt(0.0f, -2.0f);
    EXPECT_EQ(bean.Body()->CollisionDetectionMode(), engine::CollisionDetection::Continuous);
    // The second is measured in real time, and 1.1 s is just past it.
    Runner().RunForRealSeconds(1.1);
    EXPECT_EQ(bean.Body()->CollisionDetectionMode(), engine::CollisionDetection::Discrete);
    DropableManager::Release(bean);
    Bullet& again = BeanAt(0.0f, -2.0f);
    // The rest only means something if this is the same object, whose body was left on Discrete by
    // its first life.
    ASSERT_EQ(&again, &bean);
    EXPECT_EQ(again.Body()->CollisionDetectionMode(), engine::CollisionDetection::Continuous);
    Runner().RunForRealSeconds(1.1);
    EXPECT_EQ(again.Body()->CollisionDetectionMode(), engine::CollisionDetection::Discrete);
}

TEST_F(DropItemsTest, TheFlightSnapsOntoItsTargetAndItsOwnPlaceArrivesAtOnce) {
    BuildField();
    Bullet& bean = BeanAt(0.0f, 0.0f);
    // With the body out of the simulation, gravity cannot add to the movement that the flight
    // makes.
    bean.Body()->SetSimulated(false);
    int arrivals = 0;
    bean.Fly({0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, [&](Dropable&) { ++arrivals; });
    EXPECT_EQ(arrivals, 1);  // inside Fly

    // 3 units at 10 units/s: the frame whose step passes the target puts it on the target.
    bean.Fly({3.0f, 0.0f, 0.0f}, 10.0f, 0.0f, [&](Dropable&) { ++arrivals; });
    // 0.25 s at 10 units/s is 2.5 of the 3 units, so it is close but not there. The next 0.1 s
    // would carry it to 3.5, and it must stop at exactly 3.
    Runner().RunForGameSeconds(0.25);
    EXPECT_EQ(arrivals, 1);
    EXPECT_GT(At(bean).x, 2.0f);
    Runner().RunForGameSeconds(0.1);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(At(bean), Vec3(3.0f, 0.0f, 0.0f));

    // A negative start speed first moves it away; farther than the target means it is there.
    bean.Fly({3.5f, 0.0f, 0.0f}, -100.0f, 0.0f, [&](Dropable&) { ++arrivals; });
    // The target is 0.5 away and the bean moves off at 100 units/s, so any frame longer than 0.005
    // s takes it farther away than the whole distance.
    Runner().Step();
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(At(bean), Vec3(3.5f, 0.0f, 0.0f));
}

TEST_F(DropItemsTest, ACoinCollectsItselfTenGameSecondsAfterItLanded) {
    BuildField();
    Coin& coin = CoinAt(1.0f, -3.0f, "7");
    // 9.9 s and then 10.1 s lie on both sides of the ten-second wait.
    Runner().RunForGameSeconds(9.9);
    EXPECT_FALSE(coin.IsTouched());
    Runner().RunForGameSeconds(0.2);
    EXPECT_TRUE(coin.IsTouched());
    EXPECT_TRUE(coin.IsFlying());
    // The value is added on arrival, not at the pick, so the total is still zero while the coin
    // flies.
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");
    Runner().RunForGameSeconds(3.0);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "7");
    EXPECT_EQ(CoinCount(), 0);
    EXPECT_EQ(At(coin).xy(), Controller().CoinPos());
}

TEST_F(DropItemsTest, ATappedCoinFliesAtOnceAndASecondPickAddsNothing) {
    BuildField();
    Coin& coin = CoinAt(1.0f, -3.0f, "7");
    // One second short of collecting itself. The 3 s run further down passes the ten-second mark,
    // so a timer left running would have its chance to pay twice.
    Runner().RunForGameSeconds(9.0);
    coin.OnTouch();
    EXPECT_FALSE(coin.IsCollectPending());
    EXPECT_EQ(coin.Body()->Simulated(), false);
    Runner().Step();
    coin.OnMove();  // a swipe over it in flight
    coin.OnMove();
    Runner().RunForGameSeconds(3.0);
    // Tap, swipes and timer together pay once; a second payment would read 14.
    EXPECT_EQ(Progress().CurCoin.GetValue(), "7");
}

TEST_F(DropItemsTest, BoxesShowTheirRewardTypeAndOpenTheirWindowWhenTapped) {
    BuildField();
    struct Case {
        const char* type;
        const char* dropEvent;  // empty: none
        const char* entry;
        const char* icon;
        bool redEffect;
        WindowName window;
    };
    // The last row is the fallback: an unknown type gets the coin's entry, icon and window but no
    // drop event of its own.
    const Case cases[] = {
        {"coin", "bloomhold_qv_event_dropcoin", "1", "boxIcon0", false, WindowName::DropBoxWindow},
        {"star", "bloomhold_qv_event_dropstar", "2", "boxIcon1", false, WindowName::DropBoxWindow},
        {"diamond", "bloomhold_qv_event_dropsun", "3", "boxIcon2", false, WindowName::DropBoxWindow},
        {"hormone", "", "4", "boxIcon3", true, WindowName::DropBoxSpecialWindow},
        {"other", "", "1", "boxIcon0", false, WindowName::DropBoxWindow},
    };
    for (const Case& c : cases) {
        // Calls recorded for the previous case would otherwise be counted again here.
        native->calls.clear();
        auto* box = dynamic_cast<Box*>(BoxSpawner::Instance().Spawn(31.0f, 4.0f, RewardData(c.type, "12"), {}));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(engine::Near(At(*box), {1.0f, 4.0f, 0.0f}, 0.3f));  // 30 left of the zombie, on its way
        EXPECT_EQ(box->Entry(), c.entry) << c.type;
        EXPECT_EQ(box->GetComponent<engine::SpriteRenderer>()->GetSprite()->name, c.icon) << c.type;
        EXPECT_EQ(box->gameObject().FindChild("RedEffect")->ActiveSelf(), c.redEffect) << c.type;
        const auto events = EventNames();
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string(c.dropEvent)), *c.dropEvent ? 1 : 0) << c.type;
        EXPECT_EQ(LastEventJson("bloomhold_qv_box_get"), std::string(R"({"entry":")") + c.entry + "\"}") << c.type;

        box->OnMove();  // swipes leave boxes alone
        EXPECT_FALSE(box->IsTouched());
        box->OnTouch();
        EXPECT_TRUE(IsOpen(c.window)) << c.type;
        EXPECT_EQ(Session().boxRewardType, c.type);
        EXPECT_EQ(Session().boxRewardValue, "12");
        EXPECT_EQ(LastEventJson("bloomhold_qv_box_show"), std::string(R"({"entry":")") + c.entry + "\"}") << c.type;
        // Opening hands the box back at once. Its reward lives on in the session, where it was
        // just checked.
        EXPECT_EQ(BoxSpawner::Instance().Count(), 0);
        // Most cases share one window, so a window left open would make the next case pass without
        // opening anything.
        bloomhold::UIManager::Instance()->HideAll();
    }
}

TEST_F(DropItemsTest, ABoxComesInOnItsArcAndFallsOntoTheField) {
    BuildField();
    bloomhold::FightStateHub::Instance().Idle();  // the walls
    Drops().CreateBox(RewardData("star", "3"), {32.0f, 5.0f, 0.0f});
    Box& box = *BoxSpawner::Instance().ActiveItems().front();
    // The body stays out of the simulation during the arc, and its being switched on is the sign
    // that the arc has ended.
    EXPECT_FALSE(box.Body()->Simulated());
    float top = At(box).y;
    ASSERT_TRUE(Runner().RunUntil([&] {
        top = std::max(top, At(box).y);
        return box.Body()->Simulated();
    }, 600));
    // Asked for at x = 32, the box is let go at x = 0 and at the height it was given. The peak
    // above 5 checked next shows that it came on an arc and not on a straight line.
    EXPECT_TRUE(engine::Near(At(box), {0.0f, 5.0f, 0.0f}, 0.05f));
    EXPECT_GT(top, 5.0f);
    Runner().RunForGameSeconds(3.0);
    EXPECT_LT(At(box).y, 1.5f);  // down on the field, inside the walls
    EXPECT_GT(At(box).y, -8.0f);
}

TEST_F(DropItemsTest, ACageOpensItsWindowOnlyForAPetNotYetOwnedAndStopsCallingForHelp) {
    BuildField();
    const std::int32_t owned = 6;  // owned from the start
    const std::int32_t stranger = 3;
    // Both preconditions are asserted, since the two halves of the test differ only in whether the
    // pet is owned.
    ASSERT_TRUE(bloomhold::PetCollection::Instance().IsPetOwned(owned));
    ASSERT_FALSE(bloomhold::PetCollection::Instance().IsPetOwned(stranger));
    auto sound = bloomhold::SoundController::Instance();

    auto* cage = dynamic_cast<PetCage*>(PetCageSpawner::Instance().Spawn(30.0f, 4.0f, RewardData("pet", "3"), {}));
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->GetComponent<engine::SpriteRenderer>()->GetSprite()->name, Tables().petInfos.At(stranger).spriteName);
    EXPECT_EQ(LastEventJson("bloomhold_qv_box_get"), R"({"entry":"5"})");
    EXPECT_EQ(sound->LoopSoundType(), bloomhold::SoundType::help);
    EXPECT_TRUE(sound->IsLoopRepeatPending());
    cage->OnTouch();
    EXPECT_TRUE(IsOpen(WindowName::PetCageOpenWindow));
    EXPECT_EQ(Session().cagePetId, stranger);
    // Both parts of the call must end: the repeat still waiting and the source now playing.
    EXPECT_FALSE(sound->IsLoopRepeatPending());
    EXPECT_FALSE(sound->LoopSource());
    bloomhold::UIManager::Instance()->HideAll();

    auto* again = dynamic_cast<PetCage*>(PetCageSpawner::Instance().Spawn(30.0f, 4.0f, RewardData("pet", "6"), {}));
    // The same object comes back, so the opened cage had been returned to its pool.
    ASSERT_EQ(again, cage);
    again->OnTouch();
    EXPECT_FALSE(IsOpen(WindowName::PetCageOpenWindow));  // an owned pet gives nothing
    // The session takes the cage's pet id even when no window opens.
    EXPECT_EQ(Session().cagePetId, owned);

    // A value that is no pet id makes a plain cage.
    auto* odd = dynamic_cast<PetCage*>(PetCageSpawner::Instance().Spawn(30.0f, 4.0f, RewardData("pet", "x7"), {}));
    ASSERT_NE(odd, nullptr);
    // "x7" does not parse as an id, so the cage falls back to this sprite, and a tap opens
    // nothing.
    EXPECT_EQ(odd->GetComponent<engine::SpriteRenderer>()->GetSprite()->name, "protagonist_1");
    odd->OnTouch();
    EXPECT_FALSE(IsOpen(WindowName::PetCageOpenWindow));
}

TEST_F(DropItemsTest, ABoxReusedFromThePoolReportsItsNewEntry) {
    BuildField();
    auto* star = dynamic_cast<Box*>(BoxSpawner::Instance().Spawn(31.0f, 4.0f, RewardData("star", "1"), {}));
    star->OnTouch();
    auto* coin = dynamic_cast<Box*>(BoxSpawner::Instance().Spawn(31.0f, 4.0f, RewardData("coin", "1"), {}));
    // Only a reused object can carry over the touched flag and entry 2 of the star box, so the
    // checks below need this to hold.
    ASSERT_EQ(coin, star);
    EXPECT_FALSE(coin->IsTouched());
    EXPECT_EQ(coin->Entry(), "1");
    EXPECT_FALSE(coin->gameObject().FindChild("RedEffect")->ActiveSelf());
}

}  // namespace
