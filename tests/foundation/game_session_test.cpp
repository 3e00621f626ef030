// The game session: multipliers from the bonus totals, the boss time limit, the rebirth
// cooldown and the red-dot checks of the main screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/session/GameSession.h"
#include "foundation/session/RewardData.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/stores/StoreHooks.h"
#include "store_test_support.h"

namespace {

using namespace bloomhold;

// Both accessors look the singleton up at every call, so after Restart() a test works on the
// current instance instead of a reference kept from before.
class SessionTest : public store_test::StoreTest {
protected:
    GameSession& session() { return GameSession::Instance(); }
    PlayerProgress& progress() { return PlayerProgress::Instance(); }
};

TEST_F(SessionTest, MultipliersFollowTheBonusTotals) {
    // An empty bonus function means that nothing is set, so the row checks the value a new session
    // starts with.
    struct Case {
        const char* name;
        std::function<void(GameSession&)> bonus;
        std::function<float(const GameSession&)> read;
        float expected;
    };
    // Bonuses to the same multiplier add up instead of compounding: player damage is 1 + 0.5 +
    // 0.25 = 1.75, coin reward 1 + 0.5 + 2 = 3.5, and damage for pet 6 is 1 + 0.5 + 1 = 2.5 once
    // it has an entry of its own. Critical damage scales its base, 2 * (1 + 0.5) = 3, while the
    // fill interval loses its bonus directly, 3 - 1 = 2. An entry for pet 8 leaves pet 6 at 1.5.
    const Case cases[] = {
        {"player damage", {}, [](const GameSession& s) { return s.GetPlayerDamageMultiplier(); }, 1.f},
        {"player damage", [](GameSession& s) { s.playerDamagePlus = 0.5f; s.globalDamagePlus = 0.25f; },
         [](const GameSession& s) { return s.GetPlayerDamageMultiplier(); }, 1.75f},
        {"critical chance", {}, [](const GameSession& s) { return s.GetCriticalChance(); }, 0.05f},
        {"critical damage", {}, [](const GameSession& s) { return s.GetCriticalDamageMultiplier(); }, 2.f},
        {"critical damage", [](GameSession& s) { s.criticalDamagePlus = 0.5f; },
         [](const GameSession& s) { return s.GetCriticalDamageMultiplier(); }, 3.f},
        {"fill interval", {}, [](const GameSession& s) { return s.GetFillInterval(); }, 3.f},
        {"fill interval", [](GameSession& s) { s.fillIntervalPlus = 1.f; },
         [](const GameSession& s) { return s.GetFillInterval(); }, 2.f},
        {"coin reward", {}, [](const GameSession& s) { return s.GetCoinRewardMultiplier(); }, 1.f},
        {"coin reward", [](GameSession& s) { s.coinRewardPlus = 0.5f; s.videoCoinRate = 2.f; },
         [](const GameSession& s) { return s.GetCoinRewardMultiplier(); }, 3.5f},
        {"coin cost", {}, [](const GameSession& s) { return s.GetCoinCostMultiplier(); }, 1.f},
        {"coin cost", [](GameSession& s) { s.coinCostSubPlus = 0.2f; },
         [](const GameSession& s) { return s.GetCoinCostMultiplier(); }, 0.8f},
        {"diamond reward", [](GameSession& s) { s.diamondRewardPlus = 0.3f; },
         [](const GameSession& s) { return s.GetDiamondRewardMultiplier(); }, 1.3f},
        {"skill cooldown", [](GameSession& s) { s.skillCdSubPlus = 0.25f; },
         [](const GameSession& s) { return s.GetSkillCooldownMultiplier(); }, 0.75f},
        {"skill duration", [](GameSession& s) { s.skillDurationPlus = 0.5f; },
         [](const GameSession& s) { return s.GetSkillDurationMultiplier(); }, 1.5f},
        {"pet damage without an own entry", [](GameSession& s) { s.petDamagePlus = 0.5f; s.petDamagePlusById[8] = 1.f; },
         [](const GameSession& s) { return s.GetPetDamageMultiplier(6); }, 1.5f},
        {"pet damage with an own entry", [](GameSession& s) { s.petDamagePlus = 0.5f; s.petDamagePlusById[6] = 1.f; },
         [](const GameSession& s) { return s.GetPetDamageMultiplier(6); }, 2.5f},
        {"pet speed", [](GameSession& s) { s.petAttackSpeedPlusById[6] = 0.4f; },
         [](const GameSession& s) { return s.GetPetAttackSpeedMultiplier(6); }, 1.4f},
    };
    for (const Case& c : cases) {
        // Clears the bonuses of the row before; without it they would add to this row's result.
        Restart();
        if (c.bonus) c.bonus(session());
        EXPECT_FLOAT_EQ(c.read(session()), c.expected) << c.name;
    }
}

TEST_F(SessionTest, BossTimeLimitIsShortAtMissionTwentyOnlyBeforeTheGuidedRebirth) {
    // Mission 20 is where the flag decides: 15 seconds without the guided rebirth, 30 with it.
    // Missions 0 and -2 get the short limit too, and 21 shows that the rule does not reach past
    // 20.
    const struct {
        std::int32_t mission;
        bool guidedReborn;
        float seconds;
    } cases[] = {{0, false, 15.f},  {-2, true, 15.f}, {10, false, 30.f}, {20, false, 15.f},
                 {21, false, 30.f}, {20, true, 30.f}, {30, true, 30.f}};
    for (const auto& c : cases) {
        progress().CurMission.SetValue(c.mission);
        GuideProgress::Instance().GuidedReborn.SetValue(c.guidedReborn);
        EXPECT_FLOAT_EQ(session().GetBossTimeLimit(), c.seconds) << c.mission << (c.guidedReborn ? " guided" : "");
    }
}

TEST_F(SessionTest, TheRebirthCooldownIsOverOnlyAfterMoreThanItsSeconds) {
    progress().RebornTime.SetValue(clock.NowLocal());
    progress().RebornCd.SetValue(600);
    clock.AdvanceSeconds(599);
    EXPECT_DOUBLE_EQ(session().RebirthCooldownLeft(), 1.0);
    // At exactly 600 seconds the cooldown still holds, because the elapsed time has to be greater
    // than the limit; one more millisecond ends it.
    clock.AdvanceSeconds(1);
    EXPECT_DOUBLE_EQ(session().SecondsSinceRebirth(), 600.0);
    EXPECT_FALSE(session().IsRebirthCooldownOver());
    clock.Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(session().IsRebirthCooldownOver());
}

TEST_F(SessionTest, NeverRebornMeansTheCooldownIsLongOver) {
    EXPECT_TRUE(session().IsRebirthCooldownOver());
    // 6e10 seconds are about 1,900 years, so an unset rebirth time counts as a date at least that
    // far back, not as the present.
    EXPECT_GT(session().SecondsSinceRebirth(), 6e10);
}

TEST_F(SessionTest, HeroUpgradeNeedsALevelLeftTheCoinsAndTheUnlock) {
    progress().CurLevel.SetValue(3);  // costs 150
    progress().CurCoin.SetValue("150");
    EXPECT_FALSE(session().CanUpgradePlayer());  // not unlocked yet
    GuideProgress::Instance().UnlockPlayerUpgrade.SetValue(true);
    EXPECT_TRUE(session().CanUpgradePlayer());
    EXPECT_TRUE(session().HasPlayerRedDot());
    session().coinCostSubPlus = 0.5f;  // the table price counts, not the discounted one
    // With the bonus the price would be 75, which 149 coins would cover; the refusal shows that
    // the check compares with 150.
    progress().CurCoin.SetValue("149");
    EXPECT_FALSE(session().CanUpgradePlayer());
    progress().CurCoin.SetValue("999999");
    progress().CurLevel.SetValue(12);  // the last level
    EXPECT_FALSE(session().CanUpgradePlayer());
}

TEST_F(SessionTest, SkillDotsNeedCoinsMissionAndUnlock) {
    GuideProgress::Instance().UnlockSkill.SetValue(true);
    progress().CurCoin.SetValue("99");
    EXPECT_FALSE(session().CanLearnSkill());
    progress().CurCoin.SetValue("100");
    EXPECT_TRUE(session().CanLearnSkill());
    EXPECT_TRUE(session().HasSkillRedDot());

    SkillBook& book = SkillBook::Instance();
    book.SkillPos.Add(0, 101);
    book.SkillLevel.Add(101, 2);  // next: the second row, 200 coins at mission 5
    // 250 coins cover both the 200 for learning and the 20 for the upgrade, so it is the mission
    // that holds the two back.
    progress().CurCoin.SetValue("250");
    EXPECT_FALSE(session().CanLearnSkill());   // the second skill waits for mission 5
    EXPECT_FALSE(session().HasSkillRedDot());  // and slot 0's upgrade (20 coins) for mission 2
    progress().CurMission.SetValue(5);
    EXPECT_TRUE(session().CanLearnSkill());
}

TEST_F(SessionTest, ASlotUpgradeWaitsForItsMission) {
    SkillBook& book = SkillBook::Instance();
    book.SkillPos.Add(0, 101);
    book.SkillLevel.Add(101, 3);  // the upgrade costs 30 at mission 3
    // The coins match the price exactly here, so the change from mission 2 to mission 3 is what
    // turns the answer.
    progress().CurCoin.SetValue("30");
    progress().CurMission.SetValue(2);
    EXPECT_FALSE(session().CanUpgradeSkillSlot(0));
    progress().CurMission.SetValue(3);
    EXPECT_TRUE(session().CanUpgradeSkillSlot(0));
    EXPECT_FALSE(session().CanUpgradeSkillSlot(4));  // an empty slot
    book.SkillLevel.SetAt(101, 5);
    EXPECT_FALSE(session().CanUpgradeSkillSlot(0));  // at its maximum
}

TEST_F(SessionTest, PetDotsSkipTrialPetsAndCountPlaces) {
    PetCollection& pets = PetCollection::Instance();
    // A slot counts as free when fewer than six pets are placed and more are owned than placed: 5
    // placed of 6 owned is free, 5 of 5 is not, and 6 of 8 is not.
    EXPECT_FALSE(session().HasFreePetSlot());  // six placed
    pets.ActivePets.Remove(26);
    EXPECT_TRUE(session().HasFreePetSlot());  // five placed, six owned
    pets.UnlockPets.SetValue({6, 8, 9, 20, 24});
    EXPECT_FALSE(session().HasFreePetSlot());  // as many placed as owned
    pets.UnlockPets.SetValue({6, 8, 9, 20, 24, 26, 1, 2});
    pets.ActivePets.Add(26, 6);
    EXPECT_FALSE(session().HasFreePetSlot());  // six placed, whatever is owned

    pets.UnlockPets.SetValue({6, 8, 9, 20, 24, 26});
    // Ten diamonds pay exactly for the upgrade of a level 1 pet and are far below the 700 asked at
    // level 70, so pet 3 decides the results below.
    progress().CurDiamond.SetValue("10");
    EXPECT_FALSE(session().HasUpgradablePet());  // level 70 costs 700
    pets.UnlockTrialPet(3);  // level 1 costs 10, but it is on trial
    EXPECT_FALSE(session().HasUpgradablePet());
    pets.UnlockPet(3);
    EXPECT_TRUE(session().HasUpgradablePet());
    EXPECT_TRUE(session().HasPetRedDot());
    pets.PetLevel.SetAt(3, 80);
    EXPECT_TRUE(session().IsPetMaxLevel(3));
    EXPECT_FALSE(session().CanUpgradePet(3));
}

TEST_F(SessionTest, TheQuestDotAsksTheQuestManager) {
    EXPECT_FALSE(session().HasQuestRedDot());
    store_test::StoreSeamsStandIn quests;  // answers 0 claimable
    quests.Install();
    EXPECT_FALSE(session().HasQuestRedDot());
    // The count is changed after Install(), so the dot has to ask again at each check instead of
    // keeping an earlier answer.
    quests.claimable = 2;
    EXPECT_TRUE(session().HasQuestRedDot());
}

TEST_F(SessionTest, AWheelSpinIsReadyWithSpinsLeftAndTheCooldownPassed) {
    const ShopData& shop = ShopData::Instance();
    EXPECT_TRUE(session().IsWheelSpinReady());  // never spun
    shop.lastRotateDate.SetValue(clock.NowLocal());
    // Like the rebirth cooldown, this one must be exceeded: 300 seconds are not enough, 301 are.
    clock.AdvanceSeconds(300);
    EXPECT_FALSE(session().IsWheelSpinReady());
    clock.AdvanceSeconds(1);
    EXPECT_TRUE(session().IsWheelSpinReady());
    shop.SetLeftRotateCount(0);
    EXPECT_FALSE(session().IsWheelSpinReady());
}

TEST_F(SessionTest, TheStoreDotStaysOffAfterAcknowledgingUntilADearerPetIsAffordable) {
    ShopData::Instance().lastRotateDate.SetValue(clock.NowLocal());  // no spin ready
    progress().CurStar.SetValue("150");
    // Store from the dearest down: pet 2 at 500, pet 1 at 100, pet 3 at 100, pet 6 at 90 (owned).
    EXPECT_TRUE(session().HasStoreRedDot());
    // 150 stars rule out pet 2 at 500, so the next one down becomes the candidate. The check above
    // leaves its price in this field, so it has to run before the field is read or acknowledged.
    EXPECT_EQ(session().storeCandidatePrice, "100");
    session().AcknowledgeStorePrice();
    EXPECT_FALSE(session().HasStoreRedDot());
    EXPECT_FALSE(session().storeHasNewPrice);

    // With 600 stars the candidate rises to 500, above the acknowledged 100, so the dot comes back
    // until that price is acknowledged as well.
    progress().CurStar.SetValue("600");
    EXPECT_TRUE(session().HasStoreRedDot());
    EXPECT_EQ(session().storeCandidatePrice, "500");
    session().AcknowledgeStorePrice();
    EXPECT_FALSE(session().HasStoreRedDot());

    clock.AdvanceSeconds(301);  // a spin became ready
    EXPECT_TRUE(session().HasStoreRedDot());
    // The dot has two separate sources: the spin turns it on while the price flag stays false.
    EXPECT_FALSE(session().storeHasNewPrice);
}

TEST_F(SessionTest, RewardsStartEmptyAndCopiesAreIndependent) {
    EXPECT_TRUE(session().pendingReward.rewardType.empty());
    session().pendingReward = RewardInfo{"coin", "1500"};
    const RewardInfo shown = session().pendingReward;  // the popup keeps its own copy
    // Changing the original after the copy was taken must not reach the popup; its copy keeps
    // 1500.
    session().pendingReward.rewardCount = "7";
    EXPECT_EQ(shown.rewardCount, "1500");

    RewardData box("pet", "3");
    RewardData copy = box;
    copy.rewardCount = "4";
    EXPECT_EQ(box.rewardCount, "3");
    EXPECT_EQ(session().tempPetId, -1);
    EXPECT_EQ(session().purchaseTarget, PurchaseTarget::Null);
}

}  // namespace
