// The pet collection: tutorial defaults, unlocking and trials, the pet formulas, prices and
// the detail button's action; and the shop data it reads.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/stores/StoreHooks.h"
#include "store_test_support.h"

namespace {

using namespace bloomhold;
using IntVec = std::vector<std::int32_t>;

class PetsTest : public store_test::StoreTest {
protected:
    // Looked up on every call, so the store is created at the first touch inside a test, after the
    // test has chosen its tables.
    PetCollection& pets() { return PetCollection::Instance(); }
    // Sets a level without unlocking the pet, which lets the formulas be tested on pets that are
    // not owned.
    void SetLevel(std::int32_t petId, std::int32_t level) { pets().PetLevel.SetAt(petId, level); }
};

TEST_F(PetsTest, AFreshInstallHasTheSixTutorialPetsOnSlotsOneToSix) {
    EXPECT_EQ(pets().UnlockPets.GetValue(), (IntVec{6, 8, 9, 20, 24, 26}));
    // The defaults are written to the preference store too, not just returned by the entry.
    EXPECT_EQ(store.GetString("UnlockPets"), R"({"values":[6,8,9,20,24,26]})");
    EXPECT_EQ(pets().PetLevel.ToString(), R"({"keys":[6,8,9,20,24,26],"values":[70,70,70,70,70,70]})");
    EXPECT_EQ(pets().ActivePets.ToString(), R"({"keys":[6,8,9,20,24,26],"values":[1,2,3,4,5,6]})");
    EXPECT_TRUE(pets().TempUnlockPets.GetValue().empty());

    // The pet manager's clearing at the end of the tutorial leaves none.
    pets().UnlockPets.Clear();
    pets().PetLevel.Clear();
    pets().ActivePets.Clear();
    EXPECT_EQ(pets().UnlockPets.Count(), 0u);
    // A pet without a level entry counts as level 1, not 0.
    EXPECT_EQ(pets().GetPetLevel(6), 1);
}

TEST_F(PetsTest, UnlockingAPetIsIdempotentAndReportedEachTime) {
    int unlocked = 0;
    IntVec reported;
    engine::ScopedSubscription a = pets().OnPetUnlocked.Subscribe([&] { ++unlocked; });
    store_test::StoreSeamsStandIn quests;
    quests.Install();
    quests.onPet = [&](std::int32_t id) { reported.push_back(id); };
    pets().UnlockPet(3);
    // Raised between the two unlocks, so a second unlock that put the level back would be seen.
    SetLevel(3, 12);
    pets().UnlockPet(3);
    EXPECT_EQ(pets().UnlockPets.GetValue(), (IntVec{6, 8, 9, 20, 24, 26, 3}));
    EXPECT_EQ(pets().GetPetLevel(3), 12);  // a level it has is kept
    // The list gained pet 3 once, yet both calls raise the event and report to the quests.
    EXPECT_EQ(unlocked, 2);
    EXPECT_EQ(reported, (IntVec{3, 3}));
}

TEST_F(PetsTest, APetBoughtDuringItsTrialStaysOwnedWhenTheTrialEnds) {
    int trials = 0;
    engine::ScopedSubscription sub = pets().OnTrialPetUnlocked.Subscribe([&] { ++trials; });
    pets().UnlockTrialPet(3);
    pets().UnlockTrialPet(1);
    EXPECT_EQ(trials, 2);
    EXPECT_EQ(pets().TempUnlockPets.GetValue(), (IntVec{3, 1}));
    EXPECT_TRUE(pets().IsPetOwned(3));
    EXPECT_EQ(pets().GetPetLevel(3), 1);

    // Buying takes pet 3 off the trial list, so the loop below, which removes whatever is still
    // listed, reaches pet 1 alone.
    pets().UnlockPet(3);  // bought for stars while on trial
    EXPECT_EQ(pets().TempUnlockPets.GetValue(), (IntVec{1}));

    // The trial's end takes away every pet still on trial.
    for (std::int32_t id : pets().TempUnlockPets.GetValue()) {
        pets().UnlockPets.Remove(id);
        pets().PetLevel.Remove(id);
    }
    // Cleared only after the loop, which still walks this list to know what to remove.
    pets().TempUnlockPets.Clear();
    EXPECT_TRUE(pets().IsPetOwned(3));
    EXPECT_FALSE(pets().IsPetOwned(1));
}

// Attack is the base, plus the step for each level above 1, plus one growth entry for every full
// ten levels. Pet 1 at level 25 has 10 + 2 x 24 + 100 + 200 = 358.
TEST_F(PetsTest, AttackGrowsWithLevelAndEveryTenLevels) {
    const struct {
        std::int32_t pet, level;
        float attack;
    } cases[] = {
        {1, 1, 10.f},                          // base
        {1, 9, 10.f + 2.f * 8},                // no growth step yet
        {1, 10, 10.f + 2.f * 9 + 100},         // entry 0
        {1, 25, 10.f + 2.f * 24 + 100 + 200},  // entries 0 and 1
        {1, 45, 10.f + 2.f * 44 + 600},        // asks for 4 of 3 entries: the 3 there are
        {2, 30, 5.f + 1.f * 29},               // no entries at all
    };
    engine::LogCapture log;
    for (const auto& c : cases) {
        SetLevel(c.pet, c.level);
        EXPECT_FLOAT_EQ(pets().GetPetAttack(c.pet), c.attack) << "pet " << c.pet << " level " << c.level;
    }
    (void)pets().GetPetAttack(1);
    // Pet 1 is still at level 45, so the extra call above meets the short list again and must not
    // log a third line.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);  // one line per pet with a short list
}

// The general bonus and the pet's own are added before multiplying: 1.5 x (1 + 0.5 + 0.25) =
// 2.625. Pet 2's bonus of 9 must not count for pet 1. Attack at level 10 is 10 + 18 + 100 = 128,
// so the damage per second is 336.
TEST_F(PetsTest, SpeedAndDpsUseTheSessionsPetSpeedBonus) {
    SetLevel(1, 10);
    GameSession& session = GameSession::Instance();
    session.petAttackSpeedPlus = 0.5f;
    session.petAttackSpeedPlusById[1] = 0.25f;
    session.petAttackSpeedPlusById[2] = 9.f;
    EXPECT_FLOAT_EQ(pets().GetPetAttackSpeed(1), 1.5f * 1.75f);
    EXPECT_FLOAT_EQ(pets().GetPetDps(1), 128.f * 1.5f * 1.75f);
}

TEST_F(PetsTest, PricesOfUpgradesStarsAndSlots) {
    SetLevel(1, 12);
    EXPECT_EQ(pets().GetPetUpgradeCost(1), "120");
    EXPECT_EQ(pets().GetPetStarPrice(1), "100");
    PlayerProgress::Instance().PetOnSaleID.SetValue(1);
    // The sale takes a fifth off the pet whose id is in PetOnSaleID; pet 2 below keeps its full
    // price.
    EXPECT_EQ(pets().GetPetStarPrice(1), "80");
    EXPECT_EQ(pets().GetPetStarPrice(2), "500");
    EXPECT_THROW((void)pets().GetPetStarPrice(9), MissingKeyError);  // not sold in the store

    engine::LogCapture log;
    EXPECT_EQ(pets().GetSlotUnlockCost(4), "400");
    // A slot with no price gives "0" and a log line instead of throwing, unlike the star price of
    // an unsold pet.
    EXPECT_EQ(pets().GetSlotUnlockCost(2), "0");
    EXPECT_TRUE(log.Contains("pos do not lock"));
    EXPECT_EQ(pets().GetSlotUnlockCost(9), "0");
    EXPECT_TRUE(log.Contains("error pos!! posId==9"));
}

// Skills open at levels 5, 15 and 30 and add 0.1, 0.2 and 0.4, so level 30 gives 0.7. The cases
// sit on both sides of each threshold.
TEST_F(PetsTest, PetSkillValueAddsEachUnlockedSkill) {
    const struct {
        std::int32_t level;
        float value;
    } cases[] = {{4, 0.f}, {5, 0.1f}, {14, 0.1f}, {15, 0.3f}, {29, 0.3f}, {30, 0.7f}, {80, 0.7f}};
    for (const auto& c : cases) {
        SetLevel(1, c.level);
        EXPECT_FLOAT_EQ(pets().GetPetSkillValue(1), c.value) << c.level;
    }
}

TEST_F(PetsTest, TheDetailButtonOffersTheFirstActionThatApplies) {
    PlayerProgress& progress = PlayerProgress::Instance();
    pets().UnlockTrialPet(3);
    SetLevel(6, 79);  // upgrade costs 790 diamonds
    SetLevel(8, 80);  // the maximum level
    SetLevel(9, 60);  // 600 diamonds: short
    // The number in the key is the pet id minus one.
    store.SetInt(PetCollection::VideoUpgradeKey(9), 1);  // "watchVideoUpgradePet8"
    // 500 lies between the prices: enough for pet 20 at 400, short for pet 9 at 600 and pet 6 at
    // 790.
    progress.CurDiamond.SetValue("500");
    pets().UnlockPet(20);
    SetLevel(20, 40);  // upgrade costs 400

    // The order of the checks shows in the overlaps. Pet 3 counts as owned during its trial but
    // still offers buying, and pet 8 has an unused video upgrade but is stopped by its maximum
    // level.
    const struct {
        std::int32_t pet;
        PetButtonState state;
    } cases[] = {
        {2, PetButtonState::EBuy},             // not owned, sold for stars
        {42, PetButtonState::ESource},         // not owned, not sold
        {3, PetButtonState::EBuy},             // on trial
        {20, PetButtonState::EUpgradeCan},     // diamonds enough
        {6, PetButtonState::EUpgradeByVideo},  // diamonds short, video upgrade unused
        {8, PetButtonState::EUpgradeNotCan},   // at the maximum level
        {9, PetButtonState::EUpgradeNotCan},   // video upgrade used
    };
    for (const auto& c : cases) EXPECT_EQ(pets().GetPetButtonState(c.pet), c.state) << "pet " << c.pet;
    EXPECT_EQ(PetCollection::VideoUpgradeKey(9), "watchVideoUpgradePet8");
}

TEST_F(PetsTest, TrialPetsComeFromTheKidnapTableThenFromTheStore) {
    EXPECT_EQ(pets().PickTrialPet(), 3);  // firstUsePetID
    EXPECT_EQ(pets().PickTrialPet(), 2);  // secondUsePetID
    // These flags record that the two table picks are used up, so later calls choose from the
    // store.
    EXPECT_EQ(store.GetInt("firstTempPet"), 1);
    EXPECT_EQ(store.GetInt("secondTempPet"), 1);

    pets().UnlockPet(1);
    pets().UnlockPet(2);  // store pets 6, 1, 2 owned: only 3 is left
    for (int i = 0; i < 20; ++i) ASSERT_EQ(pets().PickTrialPet(), 3);

    pets().UnlockPet(3);  // all owned: any store pet
    std::set<std::int32_t> seen;
    // The pick is random, so 200 draws over four pets make sure each one turns up.
    for (int i = 0; i < 200; ++i) seen.insert(pets().PickTrialPet());
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3, 6}));
}

TEST_F(PetsTest, AnEmptyStoreHasNoTrialPet) {
    // Must come before the first pets() call, since the stores read their tables when they are
    // created.
    UseTables("stores_empty_shop");
    engine::LogCapture log;
    EXPECT_EQ(pets().PickTrialPet(), -1);
    EXPECT_TRUE(log.Contains("data error"));
    // A failed pick must not use up the first trial.
    EXPECT_FALSE(store.HasKey("firstTempPet"));
}

TEST_F(PetsTest, TheStoreListRunsFromTheDearestPetDown) {
    const ShopData& shop = ShopData::Instance();
    IntVec order;
    for (const StoreInfo& item : shop.storeList) order.push_back(item.petId);
    // Pets 1 and 3 both cost 100, so the sort has to be stable to keep their file order.
    EXPECT_EQ(order, (IntVec{2, 1, 3, 6}));  // 500, 100, 100 (file order kept), 90
    EXPECT_EQ(shop.storeByPet.At(3).starCost, "100");
}

TEST_F(PetsTest, SpinsLeftAreCountedPerDay) {
    const ShopData& shop = ShopData::Instance();
    EXPECT_EQ(shop.GetLeftRotateCount(), 5);
    shop.SetLeftRotateCount(2);
    EXPECT_EQ(store.GetInt("20501LeftRotateCount"), 2);
    // The count is kept under a key that starts with the day number. The next day reads a key not
    // yet written and gets the full 5 again, with no reset step.
    clock.AdvanceDays(1);
    EXPECT_EQ(shop.GetLeftRotateCount(), 5);
}

}  // namespace
