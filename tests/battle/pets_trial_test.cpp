// The trial pet and the pet sale: where the trial pet stands, its real-time countdown (on while
// game time is paused), the end of the trial, the sale's countdown and the clock set back.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pets_test_support.h"

namespace pets_test {
namespace {

constexpr std::int32_t kTrialPet = 26;
constexpr std::int32_t kTrialSeconds = 5;
constexpr std::int32_t kSaleSeconds = 30;

// Cuts the trial to 5 seconds and the sale to 30, so a test can run either one out. Tests call
// BuildPets themselves after SetUp, so the battle is built with these values.
class PetTrialTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        Tables().kidnapConfig.petUseTempTime = kTrialSeconds;
        Tables().kidnapConfig.petOnSaleTime = kSaleSeconds;
    }

    // What the caller of UpTempPet does first (the pet sale window, the kidnap cage).
    void GrantTrial(std::int32_t petId) {
        // The session's id and the collection's unlock are both in place before the manager is
        // asked to place the pet.
        Session().tempPetId = petId;
        Pets().UnlockTrialPet(petId);
        Manager().UpTempPet(petId);
    }

    // Slots count from 1 and the badge list from 0, so slot 3 reads petShowTimes[2]. A slot below
    // 1 would wrap to a huge index in the cast.
    engine::GameObject& TimerBadge(std::int32_t slot) {
        return *Manager().Refs().petShowTimes[static_cast<std::size_t>(slot - 1)];
    }
    std::string TimerText(std::int32_t slot) {
        return TimerBadge(slot).FindChild("Text")->GetComponent<engine::Text>()->GetText();
    }
    float TimerFill(std::int32_t slot) { return TimerBadge(slot).FindChild("Image")->GetComponent<engine::Image>()->FillAmount(); }
    static engine::DateTime SaleStart() { return Progress().LastPetOnSaleTime.GetValue(); }
};

// Pets of level 12 and 7 hold slots 1 and 2, so the trial pet gets slot 3 and level 7.
TEST_F(PetTrialTest, OnAFreeSlotTheTrialPetTakesTheLowestLoadedLevelAndShowsItsTimer) {
    BuildPets();
    Own(6, 12);
    Own(8, 7);
    Manager().UpPet(6, 1);
    Manager().UpPet(8, 2);
    GrantTrial(kTrialPet);
    EXPECT_EQ(Pets().ActivePets.GetAt(kTrialPet), 3);
    EXPECT_EQ(Pets().GetPetLevel(kTrialPet), 7);
    EXPECT_TRUE(Manager().IsTempPetCountdownRunning());
    // The badge is read after a frame has run, not straight after the grant.
    Runner().Step();
    EXPECT_TRUE(TimerBadge(3).ActiveSelf());
    EXPECT_EQ(TimerText(3), "5S");
    EXPECT_FLOAT_EQ(TimerFill(3), 1.0f);
    EXPECT_FALSE(TimerBadge(1).ActiveSelf());
    Runner().RunForRealSeconds(2.0);
    // Two of the 5 seconds are gone: 3 are left, and the fill is 3 / 5 = 0.6.
    EXPECT_EQ(TimerText(3), "3S");
    EXPECT_FLOAT_EQ(TimerFill(3), 0.6f);
}

TEST_F(PetTrialTest, WithNoPetLoadedTheTrialPetTakesLevelOne) {
    BuildPets();
    GrantTrial(kTrialPet);
    EXPECT_EQ(Pets().ActivePets.GetAt(kTrialPet), 1);
    EXPECT_EQ(Pets().GetPetLevel(kTrialPet), 1);
}

// Slot 1 is taken by pet 6, slot 2 is locked, and slot 3 is locked in the table but opened by its
// stored value 0. The stored value wins over the table, so the trial pet skips 2 and lands on 3.
TEST_F(PetTrialTest, LockedSlotsAreNeverFree) {
    Tables().petLockPosInfos.At(2).bLock = true;
    Tables().petLockPosInfos.At(3).bLock = true;
    engine::Prefs::Current().SetInt("PetArrangeCard_Pos_3", 0);  // bought open
    BuildPets();
    Own(6);
    Manager().UpPet(6, 1);
    GrantTrial(kTrialPet);
    EXPECT_EQ(Pets().ActivePets.GetAt(kTrialPet), 3);
}

// Slots 1 to 4 hold levels 30, 12, 40 and 25. The lowest, 12, belongs to pet 8 on slot 2, so the
// trial pet takes over both that slot and that level.
TEST_F(PetTrialTest, WithEveryOpenSlotTakenTheTrialReplacesTheWeakestPetForGood) {
    for (std::int32_t slot : {5, 6}) Tables().petLockPosInfos.At(slot).bLock = true;
    BuildPets();
    const std::int32_t pets[] = {6, 8, 9, 20};
    const std::int32_t levels[] = {30, 12, 40, 25};
    for (int i = 0; i < 4; ++i) {
        Own(pets[i], levels[i]);
        Manager().UpPet(pets[i], i + 1);
    }
    GrantTrial(kTrialPet);
    EXPECT_EQ(Pets().ActivePets.GetAt(kTrialPet), 2);
    EXPECT_EQ(Pets().GetPetLevel(kTrialPet), 12);
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(8));
    // The replaced pet is hidden but stays loaded, so it can still be looked up here.
    EXPECT_FALSE(Manager().GetLoadedPet(8)->gameObject().ActiveSelf());

    // The extra 0.1 second carries the run past the last tick of the countdown.
    Runner().RunForRealSeconds(kTrialSeconds + 0.1);
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(kTrialPet));
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(8));  // not put back
    // Pets 6, 9 and 20 remain. Pet 8 lost its place but not its ownership.
    EXPECT_EQ(Pets().ActivePets.Count(), 3u);
    EXPECT_TRUE(Pets().IsPetOwned(8));
}

TEST_F(PetTrialTest, GrantingTheSameTrialAgainRestartsOneCountdownFromTheFullTime) {
    BuildPets();
    GrantTrial(kTrialPet);
    Runner().RunForRealSeconds(3.05);
    // The time left falls in whole seconds, so after 3.05 seconds it is exactly 5 - 3 = 2.
    EXPECT_FLOAT_EQ(Manager().PetInUseLeftTime(), 2.0f);
    GrantTrial(kTrialPet);  // already on its slot: it stays there
    EXPECT_EQ(Pets().ActivePets.Count(), 1u);
    EXPECT_FLOAT_EQ(Manager().PetInUseLeftTime(), 5.0f);
    Runner().RunForRealSeconds(4.05);
    // 5 - 4 = 1. If the first countdown had gone on beside the new one, the trial would already be
    // over.
    EXPECT_FLOAT_EQ(Manager().PetInUseLeftTime(), 1.0f);  // one second a second: a single countdown
    EXPECT_TRUE(Pets().ActivePets.ContainsKey(kTrialPet));
    Runner().RunForRealSeconds(1.05);
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(kTrialPet));
}

TEST_F(PetTrialTest, TheTrialCountsRealTimeWhileGameTimeIsPausedThenTheSaleOpens) {
    BuildPets();
    GrantTrial(kTrialPet);
    // The reference turns false once the pet is destroyed, so it can be tested after the trial
    // without touching a dead object.
    engine::Ref<Pet> trial = Manager().GetLoadedPet(kTrialPet);
    engine::Time::SetTimeScale(0.0f);
    // 4.5 real seconds at time scale 0: the trial still runs. The next 0.6 bring it to 5.1, just
    // past its end.
    Runner().RunForRealSeconds(kTrialSeconds - 0.5);
    EXPECT_TRUE(trial);
    Runner().RunForRealSeconds(0.6);

    EXPECT_FALSE(trial);
    EXPECT_FALSE(Pets().IsPetOwned(kTrialPet));
    EXPECT_FALSE(Pets().PetLevel.ContainsKey(kTrialPet));
    EXPECT_EQ(Pets().TempUnlockPets.Count(), 0u);
    // -1 stands for no trial pet.
    EXPECT_EQ(Session().tempPetId, -1);
    EXPECT_TRUE(Session().isTempPetEnded);
    EXPECT_TRUE(IsOpen(bloomhold::WindowName::PetOnSaleWindow));
    EXPECT_EQ(Progress().PetOnSaleID.GetValue(), kTrialPet);
    EXPECT_EQ(SaleStart(), clock.NowLocal());
    EXPECT_TRUE(Manager().IsSaleCountdownRunning());
    EXPECT_FALSE(TimerBadge(1).ActiveSelf());

    // The main screen's sale entry comes one second of game time later.
    Runner().RunForRealSeconds(2.0);
    // Two real seconds at time scale 0 add no game time, so the entry's delay has not moved.
    EXPECT_TRUE(saleEntries.empty());
    engine::Time::SetTimeScale(1.0f);
    Runner().RunForGameSeconds(1.05);
    EXPECT_EQ(saleEntries, (std::vector<bool>{true}));
}

TEST_F(PetTrialTest, TheSaleEndsAfterItsTimeAndKeepsItsStartDate) {
    BuildPets();
    // The start and the pet are stored before the sale opens, because the time left is worked out
    // from the stored start: 30 - 27 = 3 seconds.
    Progress().LastPetOnSaleTime.SetValue(clock.NowLocal().AddSeconds(-(kSaleSeconds - 3)));
    Progress().PetOnSaleID.SetValue(kTrialPet);
    Manager().SetPetOnSale(true);
    EXPECT_FLOAT_EQ(Manager().PetOnSaleLeftTime(), 3.0f);
    const engine::DateTime start = SaleStart();
    Runner().RunForRealSeconds(3.1);
    EXPECT_FALSE(Manager().IsSaleCountdownRunning());
    // The entry shows after its one-second delay and hides when the 3 seconds are up.
    EXPECT_EQ(saleEntries, (std::vector<bool>{true, false}));
    EXPECT_EQ(Progress().PetOnSaleID.GetValue(), -1);
    // Running out clears the pet's id but leaves the start date, unlike closing the sale by hand,
    // which resets both.
    EXPECT_EQ(SaleStart(), start);
}

// The sale began 31 seconds ago and lasts 30, so opening it starts no countdown and leaves the
// stored pet as it was.
TEST_F(PetTrialTest, ASaleWhoseTimeHasPassedDoesNotOpen) {
    BuildPets();
    Progress().LastPetOnSaleTime.SetValue(clock.NowLocal().AddSeconds(-(kSaleSeconds + 1)));
    Progress().PetOnSaleID.SetValue(kTrialPet);
    Manager().SetPetOnSale(true);
    EXPECT_FALSE(Manager().IsSaleCountdownRunning());
    // Longer than the entry's one-second delay, so a show that had been asked for would be in the
    // log by now.
    Runner().RunForGameSeconds(1.5);
    EXPECT_TRUE(saleEntries.empty());
    EXPECT_EQ(Progress().PetOnSaleID.GetValue(), kTrialPet);
}

// The stored start now lies a day ahead of the clock. Plain subtraction would give 30 + 86400
// seconds left; the result is held at 30.
TEST_F(PetTrialTest, AClockSetBackNeverGivesTheSaleMoreThanItsTime) {
    BuildPets();
    Progress().LastPetOnSaleTime.SetValue(clock.NowLocal());
    clock.AdvanceDays(-1);
    Manager().SetPetOnSale(true);
    EXPECT_TRUE(Manager().IsSaleCountdownRunning());
    EXPECT_FLOAT_EQ(Manager().PetOnSaleLeftTime(), static_cast<float>(kSaleSeconds));
}

TEST_F(PetTrialTest, ClosingTheSaleForgetsItsPetAndDate) {
    BuildPets();
    Progress().LastPetOnSaleTime.SetValue(clock.NowLocal());
    Progress().PetOnSaleID.SetValue(kTrialPet);
    Manager().SetPetOnSale(true);
    // Closes before the entry's delay has passed, so the log below holds the hide alone.
    Manager().SetPetOnSale(false);
    EXPECT_FALSE(Manager().IsSaleCountdownRunning());
    Runner().RunForGameSeconds(1.5);  // the entry the opening had asked for does not come
    EXPECT_EQ(saleEntries, (std::vector<bool>{false}));
    EXPECT_EQ(Progress().PetOnSaleID.GetValue(), -1);
    EXPECT_EQ(SaleStart(), engine::DateTime::MinValue());
}

// Restart empties the pet collection, so the unfinished trial is put back by hand afterwards:
// unlocked and standing on slot 1. The sale's start was stored before the restart and has to
// survive it.
TEST_F(PetTrialTest, ARestartEndsAStoredTrialAndTheSaleGoesOnFromItsStart) {
    BuildPets();
    GrantTrial(kTrialPet);
    Progress().LastPetOnSaleTime.SetValue(clock.NowLocal().AddSeconds(-10));
    Restart();
    Pets().UnlockTrialPet(kTrialPet);
    Pets().ActivePets.Add(kTrialPet, 1);
    BuildPets();
    Controller().Refs().pets->DestoryAllTempPet(true);  // the controller's game start
    EXPECT_FALSE(Pets().IsPetOwned(kTrialPet));
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(kTrialPet));
    EXPECT_EQ(Progress().PetOnSaleID.GetValue(), kTrialPet);
    // Ending the trial keeps the stored start, 10 seconds old, so 30 - 10 = 20 seconds are left
    // and not a fresh 30.
    EXPECT_FLOAT_EQ(Manager().PetOnSaleLeftTime(), static_cast<float>(kSaleSeconds - 10));
}

}  // namespace
}  // namespace pets_test
