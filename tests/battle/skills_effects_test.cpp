// The skill manager: every adding effect on its total and back, the per-pet totals, the player's
// extras, the one-shot effects, the speed-up on the time controller, the boss stop and learning.
#include <utility>

#include "battle/skills/DamageSkill.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/SkillBook.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::GameSession;
using bloomhold::SkillEffectType;

// Fixture for the skill manager's tests. No mission runs after SetUp, so tests on totals work
// without zombies, and those that need some call StartMission first.
class SkillEffectsTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Guides().GuidedFight.SetValue(true);
        UnlockAllZombies();
        BuildSkills();
        // Runs the first frames of the new scene before a test applies anything to the manager.
        Runner().Step();
    }

    // The returned list is a snapshot of the zombies alive after the rise; a later check should
    // ask AliveZombies again, as AllStopped does.
    std::vector<bloomhold::Enemy*> StartMission(int mission) {
        BeginMission(mission);
        Runner().RunForGameSeconds(2.0);  // the rise is over
        return AliveZombies();
    }

    // True for an empty field as well, so a test that expects true should first know that zombies
    // are there. A false result means that at least one zombie moves, not that all do.
    bool AllStopped() {
        bool all = true;
        for (bloomhold::Enemy* e : AliveZombies()) all = all && e->IsStopped();
        return all;
    }
};

TEST_F(SkillEffectsTest, EveryAddingEffectMovesItsOwnTotalAndBack) {
    // Pairs each effect with a pointer to the session member it must change, so one loop can check
    // them all. A new effect that simply adds to a float total needs only a row here.
    const std::vector<std::pair<SkillEffectType, float GameSession::*>> cases = {
        {SkillEffectType::GlobalDamagePlus, &GameSession::globalDamagePlus},
        {SkillEffectType::PlayerDamagePlus, &GameSession::playerDamagePlus},
        {SkillEffectType::PetDamagePlus, &GameSession::petDamagePlus},
        {SkillEffectType::PetAttackSpeedPlus, &GameSession::petAttackSpeedPlus},
        {SkillEffectType::CriticalChancePlus, &GameSession::criticalChancePlus},
        {SkillEffectType::CriticalDamagePlus, &GameSession::criticalDamagePlus},
        {SkillEffectType::FillIntervalPlus, &GameSession::fillIntervalPlus},
        {SkillEffectType::CoinRewardPlus, &GameSession::coinRewardPlus},
        {SkillEffectType::BossCoinRewardPlus, &GameSession::bossCoinRewardPlus},
        {SkillEffectType::CoinCostSubPlus, &GameSession::coinCostSubPlus},
        {SkillEffectType::DiamondRewardPlus, &GameSession::diamondRewardPlus},
        {SkillEffectType::SkillCDSubPlus, &GameSession::skillCdSubPlus},
        {SkillEffectType::SkillDurationPlus, &GameSession::skillDurationPlus},
        {SkillEffectType::SubBlood, &GameSession::subBlood},
        {SkillEffectType::DamageOverTime, &GameSession::damageOverTimePlus},
    };
    for (const auto& [type, total] : cases) {
        // Names the effect in a failure message, since every case fails on the same lines.
        SCOPED_TRACE(bloomhold::SkillEffectTypeText(type));
        Manager().Apply(type, 0.2f);
        Manager().Apply(type, 0.5f);
        // Two different values show that effects add up: 0.2 + 0.5 = 0.7. An effect that replaced
        // the total would leave 0.5.
        EXPECT_FLOAT_EQ(Session().*total, 0.7f);
        Manager().UnApply(type, 0.2f);
        Manager().UnApply(type, 0.5f);
        // Compared with a tolerance because adding and subtracting floats can leave a tiny rest,
        // which EXPECT_FLOAT_EQ would not accept against zero.
        EXPECT_NEAR(Session().*total, 0.0f, 1e-6f);
        // Totals are never clamped.
        Manager().UnApply(type, 0.1f);
        EXPECT_FLOAT_EQ(Session().*total, -0.1f);
        // The session is shared by all cases, so the -0.1 must not stay behind to influence the
        // next effect.
        Session().*total = 0.0f;
    }
}

// The per-pet effects add to an entry keyed by pet id. UnApply creates the entry when it is
// absent, so taking 0.25 from an unused id leaves -0.25. The multiplier is one plus the pet's
// total: 1 + 0.3 = 1.3.
TEST_F(SkillEffectsTest, PerPetTotalsNeedAPetId) {
    Manager().Apply(SkillEffectType::PetDamagePlusDic, 0.3f, {}, 7);
    Manager().UnApply(SkillEffectType::PetAttackSpeedPlusDic, 0.25f, 7);
    EXPECT_FLOAT_EQ(Session().petDamagePlusById.at(7), 0.3f);
    EXPECT_FLOAT_EQ(Session().petAttackSpeedPlusById.at(7), -0.25f);
    EXPECT_FLOAT_EQ(Session().GetPetDamageMultiplier(7), 1.3f);

    engine::LogCapture log;
    // Without an id the call logs an error and adds no entry; the map still holds pet 7 alone.
    Manager().Apply(SkillEffectType::PetDamagePlusDic, 0.3f);
    EXPECT_TRUE(log.Contains("PetDamagePlusDic needs a pet id"));
    EXPECT_EQ(Session().petDamagePlusById.size(), 1u);
}

// Effect names must match exactly, case included: "CoinRewardplus" is refused and "CoinRewardPlus"
// is accepted. A number in text form is no name either. A refused call returns false, logs the
// name and leaves the totals as they were.
TEST_F(SkillEffectsTest, AnUnknownEffectNameAppliesNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(Manager().ApplyPlayerSkill("CoinRewardplus", 0.5f, {}));
    EXPECT_FALSE(Manager().ApplyPetSkill("9", 0.5f, {}));
    EXPECT_FALSE(Manager().UnApplyPlayerSkill("", 0.5f));
    EXPECT_TRUE(log.Contains("no skill effect named \"CoinRewardplus\""));
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.0f);
    EXPECT_TRUE(Manager().ApplyPlayerSkill("CoinRewardPlus", 0.5f, {}));
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.5f);
}

// ApplyPlayerSkill and UnApplyPlayerSkill do more than change totals: critical damage also reaches
// the drops and pet attack speed the pets, once at the start and once at the end. The recorder in
// the manager's seams counts those calls.
TEST_F(SkillEffectsTest, PlayerSkillsAlsoLightTheBeansAndSpeedThePets) {
    Manager().ApplyPlayerSkill("CriticalDamagePlus", 0.5f, {});
    Manager().ApplyPlayerSkill("PetAttackSpeedPlus", 0.5f, {});
    EXPECT_EQ(skillHooks.redGlows, 1);
    EXPECT_EQ(skillHooks.petSpeedUps, 1);
    Manager().UnApplyPlayerSkill("CriticalDamagePlus", 0.5f);
    Manager().UnApplyPlayerSkill("PetAttackSpeedPlus", 0.5f);
    EXPECT_EQ(skillHooks.redGlowsEnded, 1);
    EXPECT_EQ(skillHooks.petSpeedUpsEnded, 1);
    // A pet's own skill changes the total only; it removes it with the negated value.
    Manager().ApplyPetSkill("PetAttackSpeedPlus", 0.4f, {});
    Manager().ApplyPetSkill("PetAttackSpeedPlus", -0.4f, {});
    // Still 1 from the player's skill, so neither of the pet's two calls reached the pets.
    EXPECT_EQ(skillHooks.petSpeedUps, 1);
    EXPECT_NEAR(Session().petAttackSpeedPlus, 0.0f, 1e-6f);
}

// The effect object is active exactly while the effect is applied, and a plus of 1.0 makes the
// fill interval read 2.0.
TEST_F(SkillEffectsTest, FillIntervalShowsItsEffectWhileItRuns) {
    engine::GameObject& effect = *Manager().Refs().fillIntervalEffect;
    Manager().Apply(SkillEffectType::FillIntervalPlus, 1.0f);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_FLOAT_EQ(Session().GetFillInterval(), 2.0f);
    Manager().UnApply(SkillEffectType::FillIntervalPlus, 1.0f);
    EXPECT_FALSE(effect.ActiveSelf());
}

// Replication assigns the rate instead of adding to it, and both calls set half of their own
// value: Apply with 2.0 gives 1.0, UnApply with 3.0 gives 1.5. The unequal values make this
// visible, because an undo by subtraction would give another result.
TEST_F(SkillEffectsTest, ReplicationSetsHalfTheValueEachWay) {
    Manager().Apply(SkillEffectType::Replication, 2.0f);
    EXPECT_FLOAT_EQ(Session().replicationRate, 1.0f);
    EXPECT_EQ(skillHooks.replications, 1);
    Manager().UnApply(SkillEffectType::Replication, 3.0f);
    EXPECT_FLOAT_EQ(Session().replicationRate, 1.5f);
    EXPECT_EQ(skillHooks.cancelledReplications, 1);
}

// One-shot effects act on Apply only; their UnApply adds nothing to the records. A bean count with
// a fraction is rounded up, so 2.1 drops 3.
TEST_F(SkillEffectsTest, BeansAndCoinsDropOnce) {
    Manager().Apply(SkillEffectType::FillBullet, 2.1f);
    Manager().UnApply(SkillEffectType::FillBullet, 2.1f);
    EXPECT_EQ(hooks.rewardBeans, (std::vector<int>{3}));

    const std::string row30 = Tables().missionInfos.At(30).rewardCoin;
    const std::string row10 = Tables().missionInfos.At(10).rewardCoin;
    // The coin reward comes from the row of the mission rounded down to a ten, so 37 uses row 30.
    // Mission 5 would round to 0 and uses row 10 instead.
    Progress().CurMission.SetValue(37);
    Manager().Apply(SkillEffectType::RewardCoin, 2.0f);
    Progress().CurMission.SetValue(5);
    Manager().Apply(SkillEffectType::RewardCoin, 2.0f);
    Manager().UnApply(SkillEffectType::RewardCoin, 2.0f);
    EXPECT_EQ(skillHooks.coins, (std::vector<std::string>{bloomhold::BigNumberUtil::Multiply(row30, "2"),
                                                          bloomhold::BigNumberUtil::Multiply(row10, "2")}));
}

// The flower's damage is worked out when the effect is applied, so the attack and the bonus are
// set first: 1000 x (1 + 0.5) x 20 = 30000. The active figure shows that the flower was started as
// well.
TEST_F(SkillEffectsTest, DamageWakesTheFlowerWithTheBoostedAttack) {
    Tables().playerAttackInfos.At(Progress().CurLevel.GetValue()).attack = "1000";
    Session().playerDamagePlus = 0.5f;
    Manager().Apply(SkillEffectType::Damage, 20.0f);
    EXPECT_EQ(Skills().flower->Damage(), "30000");
    EXPECT_TRUE(Skills().flower->Refs().skeleton->gameObject().ActiveSelf());
}

// The value is a share of the whole pool, however many zombies there are: 0.1 of 100000 is 10000,
// which leaves 90000. The pool changes only when the missiles land, hence the check before the 3
// seconds and the one after.
TEST_F(SkillEffectsTest, BloodTakesItsShareOfThePoolOverEveryZombie) {
    Tables().missionInfos.At(57).blood = "100000";
    StartMission(57);
    const std::size_t zombies = AliveZombies().size();
    ASSERT_GT(zombies, 0u);
    Manager().Apply(SkillEffectType::Blood, 0.1f, {-2.0f, -6.0f});
    EXPECT_EQ(Enemies().CurBlood(), "100000");  // still flying
    Runner().RunForGameSeconds(3.0);
    EXPECT_EQ(Enemies().CurBlood(), "90000");
}

// Speed-ups add to a base scale of 1: two of 1.0 give 3.0, ending one gives 2.0, ending both gives
// 1.0. The effect object follows the number still running, so the first one to end must not hide
// it.
TEST_F(SkillEffectsTest, TwoSpeedUpsAddTheirValuesAndKeepTheEffectUntilTheLastEnds) {
    engine::GameObject& effect = *Manager().Refs().speedupEffect;
    Manager().Apply(SkillEffectType::SpeedUp, 1.0f);
    Manager().Apply(SkillEffectType::SpeedUp, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3.0f);
    EXPECT_EQ(Manager().SpeedUpCount(), 2);
    EXPECT_TRUE(effect.ActiveSelf());
    Manager().UnApply(SkillEffectType::SpeedUp, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    EXPECT_TRUE(effect.ActiveSelf());
    Manager().UnApply(SkillEffectType::SpeedUp, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(effect.ActiveSelf());
}

// Pausing holds the time scale at 0 without losing the speed-ups, and changes made meanwhile take
// effect on the last Resume. Pauses nest, so each popup needs its own Resume.
TEST_F(SkillEffectsTest, ASpeedUpBehindAPopupLandsWhenThePopupCloses) {
    Manager().Apply(SkillEffectType::SpeedUp, 1.0f);
    Time().Pause();  // a popup opens during the speed-up
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    Time().Resume();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);

    Time().Pause();
    Manager().UnApply(SkillEffectType::SpeedUp, 1.0f);  // ends while the popup is up
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    Manager().Apply(SkillEffectType::SpeedUp, 2.0f);  // a new one starts behind it
    Time().Pause();
    Time().Resume();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);  // one popup still open
    Time().Resume();
    // Only the new speed-up counts: 1 + 2.0 = 3.0. Had the one that ended behind the popup been
    // kept, the scale would be 4.0.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 3.0f);
}

TEST_F(SkillEffectsTest, TheTabletLayoutHidesPartsOfTheSpeedUpEffect) {
    // SetUp has already built a scene with the default options, so the test starts over and builds
    // the skills alone. The layout option must be set before BuildSkillsAlone, which hands the
    // options to the builder.
    RestartProcess();
    options.tabletLayout = true;
    BuildSkillsAlone();
    Manager().Apply(SkillEffectType::SpeedUp, 1.0f);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_FALSE(Manager().Refs().speedupEffectChild.empty());
    for (const auto& part : Manager().Refs().speedupEffectChild) EXPECT_FALSE(part->ActiveSelf());
    EXPECT_TRUE(Manager().Refs().speedupEffect->ActiveSelf());
}

// Walks through a 3 second stop. The clock shows "Idle" until 1 second is left and "Ended" after
// that, and the zombies stay frozen through both. Two things end separately: the freeze when the
// time is up, and isTimeAdded only on UnApply.
TEST_F(SkillEffectsTest, ABossStopFreezesTheZombiesUntilItsTimeAndEndClipHavePassed) {
    StartMission(57);
    ASSERT_FALSE(AliveZombies().empty());
    engine::Animator& clock = *Manager().Refs().bossStopAni;
    Manager().Apply(SkillEffectType::AddTime, 3.0f);
    EXPECT_TRUE(Session().isTimeAdded);
    EXPECT_TRUE(Manager().BossStopPlaying());
    EXPECT_TRUE(AllStopped());
    EXPECT_TRUE(clock.gameObject().ActiveSelf());
    // The animator needs a frame before its state can be read.
    Runner().Step();
    EXPECT_EQ(clock.CurrentStateName(), "Idle");

    Runner().RunForGameSeconds(2.2);  // 1 s of end clip left
    EXPECT_EQ(clock.CurrentStateName(), "Ended");
    EXPECT_TRUE(AllStopped());
    // Game time paused behind a popup holds the stop.
    Time().Pause();
    // Five real seconds would outlast the stop if it ran on real time; with the game paused, none
    // of them count.
    Runner().RunForRealSeconds(5.0);
    EXPECT_TRUE(Manager().BossStopPlaying());
    Time().Resume();
    Runner().RunForGameSeconds(1.0);
    EXPECT_FALSE(Manager().BossStopPlaying());
    EXPECT_FALSE(clock.gameObject().ActiveSelf());
    EXPECT_FALSE(AllStopped());
    EXPECT_FLOAT_EQ(Manager().BossStopLeftTime(), 0.0f);
    // The countdown of the fight screen stays held until the skill's effect ends.
    EXPECT_TRUE(Session().isTimeAdded);
    Manager().UnApply(SkillEffectType::AddTime, 3.0f);
    EXPECT_FALSE(Session().isTimeAdded);
}

TEST_F(SkillEffectsTest, AddingTimeToARunningStopExtendsIt) {
    StartMission(57);
    Manager().Apply(SkillEffectType::AddTime, 4.0f);
    Runner().RunForGameSeconds(1.0);  // 3 s left
    EXPECT_NEAR(Manager().BossStopLeftTime(), 3.0f, 0.05f);
    Manager().Apply(SkillEffectType::AddTime, 5.0f);
    EXPECT_NEAR(Manager().BossStopLeftTime(), 8.0f, 0.05f);
    Runner().RunForGameSeconds(7.8);
    EXPECT_TRUE(Manager().BossStopPlaying());
    EXPECT_TRUE(AllStopped());
    Runner().RunForGameSeconds(0.4);
    EXPECT_FALSE(Manager().BossStopPlaying());
    EXPECT_FALSE(AllStopped());
}

// With 2 seconds in total the end clip starts at 1.0, so at 1.5 it is already playing and 0.5 is
// left. Adding 3.0 makes 3.5. One second later the old end at 2.0 has passed, and the stop must
// still run with 2.5 left; an end step kept from the first call would cut it short.
TEST_F(SkillEffectsTest, AStopExtendedDuringItsEndClipRunsItsWholeNewTime) {
    StartMission(57);
    Manager().Apply(SkillEffectType::AddTime, 2.0f);  // the end step is due 2 s from now
    Runner().RunForGameSeconds(1.5);
    EXPECT_EQ(Manager().Refs().bossStopAni->CurrentStateName(), "Ended");
    Manager().Apply(SkillEffectType::AddTime, 3.0f);  // 3.5 s left
    Runner().RunForGameSeconds(1.0);  // past the old end step
    EXPECT_TRUE(Manager().BossStopPlaying());
    EXPECT_NEAR(Manager().BossStopLeftTime(), 2.5f, 0.05f);
    EXPECT_TRUE(AllStopped());
    Runner().RunForGameSeconds(2.6);
    EXPECT_FALSE(Manager().BossStopPlaying());
}

// Goes through the reference the controller holds, not through Apply. No frame runs in between, so
// the time left is still the full 10.5.
TEST_F(SkillEffectsTest, TheControllersRetryStartsTheBossStop) {
    Controller().Refs().skills->PlayBossStopAni(10.5f);
    EXPECT_TRUE(Manager().BossStopPlaying());
    EXPECT_FLOAT_EQ(Manager().BossStopLeftTime(), 10.5f);
}

// Slots are filled in the order of learning, whatever the skill id: skill 6 takes slot 0 and skill
// 2 takes slot 1. Each unlock raises the event with slot and id and starts the skill at level 1.
TEST_F(SkillEffectsTest, LearnedSkillsTakeTheNextSlot) {
    std::vector<std::pair<int, int>> unlocked;
    auto sub = Manager().OnUnlockSkill.Subscribe([&](int slot, int id) { unlocked.emplace_back(slot, id); });
    Manager().UnlockSkill(6);
    Manager().UnlockSkill(2);
    bloomhold::SkillBook& book = bloomhold::SkillBook::Instance();
    EXPECT_EQ(unlocked, (std::vector<std::pair<int, int>>{{0, 6}, {1, 2}}));
    EXPECT_EQ(book.SkillPos.GetAt(0), 6);
    EXPECT_EQ(book.SkillPos.GetAt(1), 2);
    EXPECT_EQ(book.GetSkillLevel(2), 1);
}

}  // namespace
}  // namespace battle_test
