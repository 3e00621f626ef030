// The gun and the hero figures: one bean pays for one attack, the clones share a bean between
// two shots, the tutorial's automatic fire, hit effects, figure changes and the upgrade flash.

#include <map>

#include "battle/hero/PlayerMouthFollow.h"
#include "battle/emotions/EmotionManager.h"
#include "battle/emotions/IEmotions.h"
#include "battle/skills/SkillManager.h"
#include "battle/hero/PosFollow.h"
#include "engine/animation/SkeletonAnimation.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/StoreHooks.h"
#include "hero_test_support.h"

namespace {

using bloomhold::GameState;
using bloomhold::Player;
using engine::Vec3;
using bloomhold::BeanSpawner;
using bloomhold::Bullet;
using bloomhold::CoinSpawner;
using bloomhold::DropableManager;
using hero_test::HeroTest;

// Counts the gun's Strong bubbles on their way to the emotions it stood in front of.
class StrongCounter final : public engine::Component, public bloomhold::IEmotions {
public:
    // The counter stores the address of the caller's int, so that int has to outlive the
    // component. The next seam must be taken while it still points at the real emotions: once the
    // gun's seam leads here, forwarding through it would come straight back to this counter.
    StrongCounter(int& count, bloomhold::Seam<bloomhold::IEmotions> next) : count_(&count), next_(std::move(next)) {}
    void ShowStrive() override { next_->ShowStrive(); }
    void ShowStrong() override {
        ++*count_;
        next_->ShowStrong();
    }
    void ShowLike() override { next_->ShowLike(); }
    void PassMission() override { next_->PassMission(); }

private:
    int* count_;
    bloomhold::Seam<bloomhold::IEmotions> next_;
};

// Pins the hero at level 1, so the expected damages in these tests are multiples of "10": 20 for a
// red bean, 5 for a clone's shot at rate 0.5.
class GunTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Progress().CurLevel.SetValue(1);  // attack "10"
    }

    // Counts the hits that land, with the damage of each.
    void WatchHits() {
        // Each entry is the blood the event reports as left, not the damage itself. The
        // subscription is held by the fixture, so one call before the first shot covers the rest
        // of the test.
        hitSub_ = Enemies().OnEnemyHited.Subscribe([this](const std::string& cur, const std::string&) {
            hitsLeft.push_back(cur);
        });
    }

    // A bean that has reached the magazine while the gun can shoot.
    void LoadBeans(int n, bool red = false) {
        // The beans lie 0.7 apart: three of them start at x = -3.0, -2.3 and -1.6. The wait ends
        // when none is left on the field, which doesn't mean they are still in the magazine, since
        // a running hero may already have fired them. A failed assertion here leaves only this
        // helper, and the test body goes on.
        for (int i = 0; i < n; ++i) BeanAt(-3.0f + 0.7f * static_cast<float>(i), -5.0f, red).OnTouch();
        ASSERT_TRUE(Runner().RunUntil([&] { return BeanCount() == 0; }, 120));
    }

    // Blood left after each hit, oldest first, as decimal strings. The entries are cumulative, so
    // tests compare them with the blood read before the first shot: hits of 20 and 10 on "500"
    // give "480" and "470".
    std::vector<std::string> hitsLeft;

private:
    // Declared after hitsLeft so that it is destroyed first, while the vector its callback appends
    // to still exists.
    engine::ScopedSubscription hitSub_;
};

TEST_F(GunTest, OneLoadedBeanPaysForOneAttackAndItsShotHitsTheFrontZombie) {
    FightWithRisenWave(5);
    WatchHits();
    // Read once the wave has risen and before any bean is touched, because every later expectation
    // subtracts from it.
    const std::string before = Enemies().CurBlood();
    LoadBeans(1);
    Runner().RunForGameSeconds(1.5);
    EXPECT_TRUE(TheGun().LoadedBeans().empty());
    ASSERT_EQ(hitsLeft.size(), 1u);
    EXPECT_EQ(hitsLeft[0], bloomhold::BigNumberUtil::Subtract(before, "10"));
    // One object ever made and none active means a single flame was taken from the pool and given
    // back. A second shot overlapping the first would have raised the total.
    EXPECT_EQ(TheGun().FlamePool().CountAll(), 1);
    EXPECT_EQ(TheGun().FlamePool().ActiveCount(), 0u);  // back in its pool
    EXPECT_EQ(TheGun().MainPlayer()->Skeleton()->CurrentAnimation(0), "idle");
}

TEST_F(GunTest, BeansQueueInOrderAndEachRedOneHitsTwiceAsHard) {
    FightWithRisenWave(5);
    WatchHits();
    const std::string before = Enemies().CurBlood();
    {
        // With the skeletons held still no attack reaches its shot, so the first bean can't be
        // spent before the second arrives. The block ends the pause before the shots are waited
        // for.
        hero_test::SkeletonPause pause;
        BeanAt(-3.0f, -5.0f, true).OnTouch();
        // The short gap lets the red bean reach the magazine first, which the order of the ids
        // below depends on: 2 is the red one, 1 the plain one.
        Runner().RunForGameSeconds(0.05);
        BeanAt(-2.0f, -5.0f, false).OnTouch();
        ASSERT_TRUE(Runner().RunUntil([&] { return TheGun().LoadedBeans().size() == 2; }, 120));
        EXPECT_EQ(TheGun().LoadedBeans()[0].id, 2);
        EXPECT_EQ(TheGun().LoadedBeans()[1].id, 1);
    }
    Runner().RunForGameSeconds(2.0);
    ASSERT_EQ(hitsLeft.size(), 2u);
    // The red bean takes 2 x 10 = 20. The plain one adds 10, so the second entry is 30 below the
    // start. Fired in the other order, the first entry would be only 10 below.
    EXPECT_EQ(hitsLeft[0], bloomhold::BigNumberUtil::Subtract(before, "20"));
    EXPECT_EQ(hitsLeft[1], bloomhold::BigNumberUtil::Subtract(before, "30"));
}

TEST_F(GunTest, WithTheClonesOneBeanGivesTwoShotsAtTheReplicationRate) {
    FightWithRisenWave(5);
    WatchHits();
    // The rate is set before the clones come out. Each of their shots then does 10 x 0.5 = 5, so a
    // bean shared by two shots still does 10 in all.
    Session().replicationRate = 0.5f;
    TheGun().Replication();
    EXPECT_TRUE(Session().isReplicationActive);
    EXPECT_FALSE(TheGun().MainPlayer()->gameObject().ActiveSelf());
    EXPECT_TRUE(TheGun().ReplicaPlayer1()->gameObject().ActiveSelf());
    EXPECT_TRUE(TheGun().ReplicaPlayer2()->gameObject().ActiveSelf());
    const std::string before = Enemies().CurBlood();
    {
        // Both beans have to be waiting before the first attack, otherwise the count of one left
        // over after it would depend on when each arrived.
        hero_test::SkeletonPause pause;
        LoadBeans(2);
    }
    Runner().RunForGameSeconds(0.4);  // the first attack's event and its two shots
    // Two hits with one bean still loaded shows that the pair of shots was paid for by a single
    // bean.
    EXPECT_EQ(hitsLeft.size(), 2u);
    EXPECT_EQ(TheGun().LoadedBeans().size(), 1u);
    Runner().RunForGameSeconds(1.0);
    ASSERT_EQ(hitsLeft.size(), 4u);
    EXPECT_EQ(hitsLeft.back(), bloomhold::BigNumberUtil::Subtract(before, "20"));  // 4 x 10 x 0.5
    TheGun().CancelReplication();
    EXPECT_TRUE(TheGun().MainPlayer()->gameObject().ActiveSelf());
    EXPECT_FALSE(TheGun().ReplicaPlayer1()->gameObject().ActiveSelf());
}

TEST_F(GunTest, AnAttackWaitingForItsShotIgnoresFurtherAttacks) {
    FightWithRisenWave(5);
    Player& hero = *TheGun().MainPlayer();
    hero.Attack();
    EXPECT_TRUE(hero.IsAttacking());
    EXPECT_EQ(hero.Skeleton()->CurrentAnimation(0), "attack");
    Runner().RunForGameSeconds(0.15);
    // No frame runs between this reading and the one after the second call, so the two must match
    // exactly. A restarted animation would have put the track time back to its beginning.
    const double trackTime = hero.Skeleton()->Current(0)->trackTime;
    hero.Attack();  // before the "attack" event: nothing restarts
    EXPECT_EQ(hero.Skeleton()->Current(0)->trackTime, trackTime);
    Runner().RunForGameSeconds(0.15);
    EXPECT_FALSE(hero.IsAttacking());  // the event came
    hero.Attack();
    EXPECT_TRUE(hero.IsAttacking());
}

TEST_F(GunTest, TheTutorialHeroFiresByItselfAndItsTimerCountsInEveryState) {
    FightWithRisenWave(-3);
    WatchHits();
    EXPECT_FLOAT_EQ(Controller().PlayerAutoAtttackInterval, 0.5f);  // 2 a second at mission -3
    // Three seconds at one shot each 0.5 s make about six. The bounds of 4 and 7 leave room for
    // the first interval and for a shot still on its way at the end.
    Runner().RunForGameSeconds(3.0);
    EXPECT_GE(hitsLeft.size(), 4u);  // about one each 0.5 s
    EXPECT_LE(hitsLeft.size(), 7u);
    // Nothing was loaded during the test, so these shots don't draw on the magazine.
    EXPECT_TRUE(TheGun().LoadedBeans().empty());

    bloomhold::SetGameStateValue(GameState::Idle);
    const std::size_t hits = hitsLeft.size();
    // Leaving the fight stops the hits but not the timer. After 2 s it stands far beyond the 0.5 s
    // interval, so the first fighting frame below attacks without a new wait.
    Runner().RunForGameSeconds(2.0);
    EXPECT_EQ(hitsLeft.size(), hits);
    EXPECT_GT(TheGun().AutoAttackTimer(), 1.9f);
    bloomhold::SetGameStateValue(GameState::Fighting);
    Runner().Step();
    EXPECT_TRUE(TheGun().MainPlayer()->IsAttacking());  // at once: the timer kept counting
}

TEST_F(GunTest, EachHitLeavesTheEffectOfItsBeanForHalfASecond) {
    FightWithRisenWave(5);
    LoadBeans(1, true);
    // The clock for the effect starts at the hit, so the test waits for the effect itself and not
    // for a fixed time. From there 0.45 s is still inside its half second and 0.55 s is past it.
    ASSERT_TRUE(Runner().RunUntil([&] { return TheGun().RedBombPool().ActiveCount() == 1; }, 120));
    EXPECT_EQ(TheGun().BombPool().ActiveCount(), 0u);
    Runner().RunForGameSeconds(0.45);
    EXPECT_EQ(TheGun().RedBombPool().ActiveCount(), 1u);
    Runner().RunForGameSeconds(0.1);
    EXPECT_EQ(TheGun().RedBombPool().ActiveCount(), 0u);
}

TEST_F(GunTest, ABeanArrivingAfterTheLastZombieDiedComesBackAsANewBean) {
    FightWithRisenWave(5);
    UnlockAllZombies();
    Bullet& bean = BeanAt(-3.0f, -5.0f);
    bean.OnTouch();
    // The zombies die while the bean is still flying to the magazine. When it gets there it goes
    // inactive without being loaded, and the one bean counted at the end is its replacement on the
    // field.
    KillAll();
    ASSERT_TRUE(Runner().RunUntil([&] { return !bean.gameObject().ActiveSelf(); }, 120));
    EXPECT_TRUE(TheGun().LoadedBeans().empty());
    EXPECT_EQ(BeanCount(), 1);
}

TEST_F(GunTest, ChangingTheFigureDuringAFightKeepsTheLoadedBeans) {
    FightWithRisenWave(5);
    // Keeps the three beans from being fired, so a changed count could only come from the figure
    // change.
    hero_test::SkeletonPause pause;
    LoadBeans(3);
    ASSERT_EQ(TheGun().LoadedBeans().size(), 3u);
    // Kept only to compare addresses. The old figure is replaced below, so this pointer must not
    // be followed afterwards.
    Player* old = TheGun().MainPlayer();
    Progress().CurPlayerId.SetValue(2);
    bloomhold::StoreHooks::Instance().heroFigure->ChangePlayerDisplay();  // as a rebirth does
    EXPECT_NE(TheGun().MainPlayer(), old);
    EXPECT_EQ(TheGun().MainPlayer()->gameObject().Name(), "Player02");
    EXPECT_EQ(TheGun().LoadedBeans().size(), 3u);
    EXPECT_NE(TheGun().Refs().mainPlayerTr->FindChild("ChangeDisplay"), nullptr);
}

TEST_F(GunTest, FiguresSitOnTheirAnchorsAndTheMouthFollowsTheBoneAndTheScale) {
    BuildField();
    Player& hero = *TheGun().MainPlayer();
    Player& clone = *TheGun().ReplicaPlayer1();
    const Vec3 heroAt = TheGun().Refs().mainPlayerTr->transform().Position();
    const Vec3 cloneAt = TheGun().Refs().replicationPlayerTr1->transform().Position();
    EXPECT_TRUE(engine::Near(hero.MouthBonePos(), heroAt + Vec3(0.45f, 1.0f, 0.0f)));
    // The clones are drawn at 0.8 of the hero's size, so the mouth's offset shrinks with them,
    // from (0.45, 1.0) to (0.36, 0.8) from the anchor.
    EXPECT_TRUE(engine::Near(clone.MouthBonePos(), cloneAt + Vec3(0.45f * 0.8f, 1.0f * 0.8f, 0.0f)));
    EXPECT_TRUE(engine::Near(TheGun().MouthBonePos(), hero.MouthBonePos()));
    EXPECT_EQ(clone.LinkedPlayer(), TheGun().ReplicaPlayer2());
    EXPECT_EQ(hero.Skeleton()->CurrentAnimation(0), "idle");

    // The mouth effect of an attack hangs under the figure and sits on its mouth.
    hero.Attack();
    Runner().Step();
    auto* mouth = hero.gameObject().GetComponentInChildren<bloomhold::PlayerMouthFollow>();
    ASSERT_NE(mouth, nullptr);
    EXPECT_TRUE(engine::Near(mouth->transform().Position(), hero.MouthBonePos()));
    Runner().RunForGameSeconds(0.5);
    EXPECT_EQ(hero.gameObject().GetComponentInChildren<bloomhold::PlayerMouthFollow>(), nullptr);  // gone
}

TEST_F(GunTest, AnUpgradeWithTheClonesFlashesBothOfThem) {
    BuildField();
    int strong = 0;
    // Order matters: the counter is built from the gun's present seam, and only then is that seam
    // pointed at the counter.
    auto& counter = Scene().CreateObject("StrongCounter").AddComponent<StrongCounter>(strong, TheGun().Refs().emotions);
    TheGun().Refs().emotions.Install(counter);
    TheGun().Replication();
    TheGun().Upgrade();
    EXPECT_EQ(strong, 1);
    // The flash starts near 1 and fades evenly over a second: about 0.5 after half a second, and
    // nothing left after 1.1 s. The hidden hero keeps 0, so only the figures on show flash.
    EXPECT_GT(TheGun().ReplicaPlayer1()->FillPhase(), 0.95f);
    EXPECT_GT(TheGun().ReplicaPlayer2()->FillPhase(), 0.95f);
    EXPECT_EQ(TheGun().MainPlayer()->FillPhase(), 0.0f);
    Runner().RunForGameSeconds(0.5);
    EXPECT_NEAR(TheGun().ReplicaPlayer1()->FillPhase(), 0.5f, 0.05f);
    Runner().RunForGameSeconds(0.6);
    EXPECT_LE(TheGun().ReplicaPlayer2()->FillPhase(), 0.0f);
}

TEST_F(GunTest, TheSkillsReachTheHeroAndTheDropsThroughTheirSeams) {
    BuildField();
    const bloomhold::SkillManagerRefs& skills = Battle().skills.skillManager->Refs();
    const bloomhold::Seam<bloomhold::IHeroMouth>& mouth = Battle().skills.emotions->Refs().heroMouth;
    ASSERT_TRUE(mouth);
    // The seam is asked again after the clones come out and then answers with the first clone's
    // mouth, so callers should read the position when they need it and not keep an old one.
    EXPECT_TRUE(engine::Near(mouth->MouthBonePos(), TheGun().MainPlayer()->MouthBonePos()));
    skills.heroClones->Replication();
    EXPECT_TRUE(Session().isReplicationActive);
    EXPECT_TRUE(engine::Near(mouth->MouthBonePos(), TheGun().ReplicaPlayer1()->MouthBonePos()));
    skills.heroClones->CancelReplication();
    EXPECT_FALSE(Session().isReplicationActive);
    skills.skillDrops->CreateCoins("40");
    // The string is a value and not a number of pieces: "40" comes out as 20 coins.
    EXPECT_EQ(CoinCount(), 20);
    skills.skillDrops->CheckCreateRedEffect();
    EXPECT_TRUE(Beans().RedGlowOn());
    skills.skillDrops->CheckDestroyRedEffect();
    EXPECT_FALSE(Beans().RedGlowOn());
}

TEST(PosFollowTest, CopiesItsTargetWithTheTabletSpreadAndOffset) {
    engine::HeadlessRunner runner;
    engine::GameObject& target = runner.scene().CreateObject("Target");
    target.transform().SetPosition({2.0f, 4.0f, 0.0f});
    auto& follow = runner.scene().CreateObject("Follower").AddComponent<bloomhold::PosFollow>();
    follow.target = &target;
    runner.Step(2);
    EXPECT_EQ(follow.transform().Position(), Vec3(2.0f, 4.0f, 0.0f));
    follow.usOffset = true;
    follow.bUsOffPos = true;
    follow.layout = {true, 0.5f, 1.0f};
    runner.Step();
    // The copied position is multiplied first and the offset added after: x is 2 x 1.25 + 30 =
    // 32.5 and y is 4 x 1.5 = 6. With both flags off, as above, the target's position is taken
    // unchanged.
    EXPECT_TRUE(engine::Near(follow.transform().Position(), {2.0f * 1.25f + 30.0f, 4.0f * 1.5f, 0.0f}));
}

}  // namespace
