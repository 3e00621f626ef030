// The pet manager's slots: locked slots, placing, taking off, swapping and upgrading, the
// Idle placement, the layout move of older versions, the pet screens' order, the aura, and
// the battle's hooks.
#include <gtest/gtest.h>

#include "battle/skills/SkillManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "pets_test_support.h"

namespace pets_test {
namespace {

// Helpers that reach the manager's per-slot objects by slot number. Slots count from 1 while the
// lists behind them start at 0, hence the slot - 1; a slot of 0 would wrap round to a huge index.
class PetManagerTest : public PetsTest {
protected:
    engine::GameObject& Anchor(std::int32_t slot) { return *Manager().Refs().petPositions[static_cast<std::size_t>(slot - 1)]; }
    engine::GameObject& LevelBadge(std::int32_t slot) {
        return *Manager().Refs().petShowLevels[static_cast<std::size_t>(slot - 1)];
    }
    engine::GameObject& Aura(std::int32_t slot) { return *Manager().Refs().speedUpEffects[static_cast<std::size_t>(slot - 1)]; }
    std::string BadgeText(std::int32_t slot) { return LevelBadge(slot).FindChild("Text")->GetComponent<engine::Text>()->GetText(); }
    static int Order(Pet& pet) { return pet.MeshRenderer()->SortingOrder(); }
    static int ShadowOrder(Pet& pet) { return pet.Parts().shadow->SortingOrder(); }

    // Sets the lock in the loaded table, which is only half of the rule: a stored key from SlotKey
    // can still open the slot.
    void Lock(std::initializer_list<std::int32_t> slots) {
        for (std::int32_t slot : slots) Tables().petLockPosInfos.At(slot).bLock = true;
    }
    static void SlotKey(std::int32_t slot, std::int32_t value) {
        engine::Prefs::Current().SetInt(PetManager::kSlotKeyPrefix + std::to_string(slot), value);
    }
};

// Slot 3 has no key and slot 6 holds 1, so both stay locked; the 0 and the 2 open slots 4 and 5.
TEST_F(PetManagerTest, ASlotIsLockedByTheTableUntilItsKeyHoldsAnythingButOne) {
    Lock({3, 4, 5, 6});
    SlotKey(2, 1);  // not locked by the table: the key does not matter
    SlotKey(4, 0);
    SlotKey(5, 2);
    SlotKey(6, 1);
    EXPECT_EQ(PetManager::GetLockedSlots(), (std::vector<std::int32_t>{3, 6}));
}

// Placing parents the figure to the slot's anchor at local zero, records the slot, shows the level
// badge and starts the attack loop. Taking off undoes the record, the badge and the loop but only
// hides the figure, so it can be placed again without a new load.
TEST_F(PetManagerTest, UpAndDownPlaceTheFigureOnItsAnchorAndKeepItLoaded) {
    BuildPets();
    Own(9, 7);
    Manager().UpPet(9, 4);
    Pet& pet = *Manager().GetLoadedPet(9);
    EXPECT_EQ(pet.gameObject().Parent(), &Anchor(4));
    EXPECT_EQ(pet.transform().LocalPosition(), engine::Vec3());
    EXPECT_TRUE(pet.gameObject().ActiveInHierarchy());
    // The shadow is sorted one below its pet, so it is drawn behind it.
    EXPECT_EQ(Order(pet), 1);
    EXPECT_EQ(ShadowOrder(pet), 0);
    EXPECT_EQ(Pets().ActivePets.GetAt(9), 4);
    EXPECT_TRUE(LevelBadge(4).ActiveSelf());
    EXPECT_EQ(BadgeText(4), "7");
    EXPECT_FALSE(LevelBadge(1).ActiveSelf());
    EXPECT_TRUE(pet.IsAttackLoopRunning());

    Manager().DownPet(9);
    EXPECT_FALSE(pet.gameObject().ActiveSelf());
    EXPECT_FALSE(pet.IsAttackLoopRunning());
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(9));
    EXPECT_FALSE(LevelBadge(4).ActiveSelf());
    EXPECT_EQ(Manager().LoadedPetIds(), (std::vector<std::int32_t>{9}));
    // Being loaded is not enough for a swap: a pet without a stored slot makes ChangePet throw.
    EXPECT_THROW(Manager().ChangePet(9, 9), bloomhold::MissingKeyError);
}

// A slot has two sorting orders, depending on how the pet got there. Placing gives -2 on slot 2
// and -1 on slot 3, while a swap gives -1 on slot 2 and 1 on slot 3. The next Idle places both
// pets anew and so brings the placing orders back.
TEST_F(PetManagerTest, SwappingSlotsTwoAndThreeGivesTheMovingOrders) {
    BuildPets();
    Own(6);
    Own(8);
    Manager().UpPet(6, 2);
    Manager().UpPet(8, 3);
    Pet& six = *Manager().GetLoadedPet(6);
    Pet& eight = *Manager().GetLoadedPet(8);
    EXPECT_EQ(Order(six), -2);
    EXPECT_EQ(Order(eight), -1);

    Manager().ChangePet(6, 8);
    EXPECT_EQ(Pets().ActivePets.GetAt(6), 3);
    EXPECT_EQ(Pets().ActivePets.GetAt(8), 2);
    EXPECT_EQ(six.gameObject().Parent(), &Anchor(3));
    EXPECT_EQ(eight.gameObject().Parent(), &Anchor(2));
    EXPECT_EQ(Order(six), 1);
    EXPECT_EQ(ShadowOrder(six), 0);
    EXPECT_EQ(Order(eight), -1);

    bloomhold::FightStateHub::Instance().Idle();  // placed again: the placing orders
    EXPECT_EQ(Order(six), -1);
    EXPECT_EQ(Order(eight), -2);
}

// Growth counts from level 1. A ratio of 2.0 at level 3 is 1 + 0.5 * 2, and level 4 adds another
// 0.5. The placed pet must take this up at once, without being placed again.
TEST_F(PetManagerTest, UpgradingRaisesTheStoredLevelTheBadgeAndThePlacedPetsAttack) {
    Row(20).baseGrownAttack = 0.5f;
    BuildPets();
    Own(20, 3);
    Manager().UpPet(20, 1);
    Pet& pet = *Manager().GetLoadedPet(20);
    EXPECT_FLOAT_EQ(pet.AttackRatio(), 2.0f);
    Manager().UpgradePet(20);
    EXPECT_EQ(Pets().GetPetLevel(20), 4);
    EXPECT_EQ(BadgeText(1), "4");
    EXPECT_FLOAT_EQ(pet.AttackRatio(), 2.5f);
    EXPECT_EQ(questUpgrades, (std::vector<std::int32_t>{20}));

    Own(24, 1);  // owned but not placed: only the stored level changes
    Manager().UpgradePet(24);
    EXPECT_EQ(Pets().GetPetLevel(24), 2);
    // Upgrading a pet that is not placed must not load its figure as a side effect.
    EXPECT_EQ(Manager().GetLoadedPet(24), nullptr);
}

// The slots are written straight into the stored collection, past UpPet, so Idle alone has to turn
// stored entries into figures. Pet 8 sits between two good ones, which shows that the failed load
// does not stop the loop.
TEST_F(PetManagerTest, IdlePlacesEveryStoredPetAndAMissingTemplateOnlyCostsThatPet) {
    BuildPets();
    for (std::int32_t id : {6, 8, 9}) Own(id);
    Pets().ActivePets.Add(6, 1);
    Pets().ActivePets.Add(8, 2);
    Pets().ActivePets.Add(9, 5);
    engine::Templates::Unregister(Row(8).prefabName);
    engine::LogCapture log;
    bloomhold::FightStateHub::Instance().Idle();
    EXPECT_TRUE(log.Contains("pet 8 has no template"));
    EXPECT_EQ(Manager().LoadedPetIds(), (std::vector<std::int32_t>{6, 9}));
    EXPECT_EQ(Manager().GetLoadedPet(9)->gameObject().Parent(), &Anchor(5));
    EXPECT_TRUE(LevelBadge(2).ActiveSelf());  // the stored slot keeps its badge
}

// Slots 5 and 6 are locked by the table, but the key opens 6. At mission 2 only pet 8 on slot 5 is
// taken off; pet 6 on slot 1 and pet 9 on slot 6 stay. At mission 1 nothing moves and the
// migration key is not written, so the step is still to come.
TEST_F(PetManagerTest, StoredPetsOnLockedSlotsLeaveOnceFromMissionTwoOn) {
    Lock({5, 6});
    SlotKey(6, 0);  // bought open
    struct Case {
        std::int32_t mission;
        bool moved;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        Restart();
        // Stored keys outlive Restart, so the key is removed to give each case a first run.
        engine::Prefs::Current().DeleteKey(PetManager::kMigrationKey);
        for (std::int32_t id : {6, 8, 9}) Own(id);
        Pets().ActivePets.Add(6, 1);
        Pets().ActivePets.Add(8, 5);
        Pets().ActivePets.Add(9, 6);
        engine::LogCapture log;
        // The move happens while the pets are built, so the stored slots and the log capture have
        // to be ready before this call.
        BuildPets(c.mission);
        // A one-time step of an update is no fault: it is noted at info, never as an error.
        EXPECT_EQ(log.Contains("pet down for adapt"), c.moved);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
        EXPECT_EQ(Pets().ActivePets.ContainsKey(8), !c.moved);
        EXPECT_TRUE(Pets().ActivePets.ContainsKey(6));
        EXPECT_TRUE(Pets().ActivePets.ContainsKey(9));
        EXPECT_EQ(engine::Prefs::Current().HasKey(PetManager::kMigrationKey), c.moved);
    }
    // Never again once the key is set.
    Restart();
    // The same layout that lost its pet at mission 2 now keeps it, because the key written by the
    // second case is still stored.
    Own(8);
    Pets().ActivePets.Add(8, 5);
    BuildPets(30);
    EXPECT_TRUE(Pets().ActivePets.ContainsKey(8));
}

// The order is star first, then level, both from high to low, then id from low to high. Pet 2
// leads on its star although it is only level 1, pets 3 and 4 tie at level 9 and go by id, and pet
// 1 follows at level 5.
TEST_F(PetManagerTest, ThePetScreensListOwnedPetsFirstByStarLevelAndId) {
    // Levels the stars of the five pets, so that the table's own values do not decide the order.
    for (std::int32_t id : {1, 2, 3, 4, 5}) Row(id).star = 0;
    Row(2).star = 1;
    Own(1, 5);
    Own(3, 9);
    Own(4, 9);
    Own(2, 1);
    Own(5, 3);
    Pets().TempUnlockPets.Add(5);  // a trial pet is listed with the pets not owned
    const std::vector<std::int32_t> order = PetManager::GetSortPetData();
    ASSERT_EQ(order.size(), Tables().petInfos.Size());
    EXPECT_EQ(std::vector<std::int32_t>(order.begin(), order.begin() + 4), (std::vector<std::int32_t>{2, 3, 4, 1}));
    std::vector<std::int32_t> rest(order.begin() + 4, order.end());
    EXPECT_NE(std::find(rest.begin(), rest.end(), 5), rest.end());
    // Checks neighbours only; with a strict order that is enough to prove the whole remainder
    // sorted.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        const auto& a = Row(rest[i - 1]);
        const auto& b = Row(rest[i]);
        EXPECT_TRUE(a.star > b.star || (a.star == b.star && (Pets().GetPetLevel(a.id) > Pets().GetPetLevel(b.id) ||
                                                              (Pets().GetPetLevel(a.id) == Pets().GetPetLevel(b.id) && a.id < b.id))))
            << a.id << " before " << b.id;
    }
}

// An aura needs both a pet on the slot and a running skill. Whichever changes last has to update
// it, so the test changes each of them while the other holds.
TEST_F(PetManagerTest, TheAuraShowsOnPlacedSlotsWhileTheSkillRuns) {
    BuildPets();
    Own(6);
    Own(8);
    Manager().UpPet(6, 1);
    Battle().skills.skillManager->Refs().petSpeedUp->SpeedUp();
    EXPECT_TRUE(Manager().IsSpeedUp());
    EXPECT_TRUE(Aura(1).ActiveSelf());
    EXPECT_FALSE(Aura(2).ActiveSelf());
    Manager().UpPet(8, 2);  // placed during the skill: its aura too
    EXPECT_TRUE(Aura(2).ActiveSelf());
    // The skill is still running here; losing the pet alone turns the aura off.
    Manager().DownPet(6);
    EXPECT_FALSE(Aura(1).ActiveSelf());
    Battle().skills.skillManager->Refs().petSpeedUp->CancelSpeedUp();
    EXPECT_FALSE(Aura(2).ActiveSelf());
}

// Hiding touches the figures only, so the slots and badges survive and a later placement can bring
// the pets back. Destroying also empties the stored pets, unlocks and levels.
TEST_F(PetManagerTest, HideAllKeepsTheStoredSlotsAndDestroyAllEmptiesTheCollection) {
    BuildPets();
    Own(6, 4);
    Own(8, 2);
    Manager().UpPet(6, 1);
    Manager().UpPet(8, 2);
    Pet* six = Manager().GetLoadedPet(6);
    Controller().Refs().pets->HideAllPet();  // the rebirth's ask
    EXPECT_FALSE(six->gameObject().ActiveSelf());
    EXPECT_EQ(Pets().ActivePets.Count(), 2u);
    EXPECT_TRUE(LevelBadge(1).ActiveSelf());

    // A Ref tests false once its object is destroyed, whereas the plain pointer would dangle and
    // could not be checked.
    engine::Ref<Pet> kept = six;
    Controller().Refs().pets->DestroyAllPet();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(Manager().LoadedPetIds().empty());
    EXPECT_EQ(Pets().ActivePets.Count(), 0u);  // empty, not the tutorial's six
    EXPECT_EQ(Pets().UnlockPets.Count(), 0u);
    EXPECT_EQ(Pets().PetLevel.Count(), 0u);
    EXPECT_FALSE(LevelBadge(1).ActiveSelf());
}

// The figure is handed to the caller and does not enter the manager's list of loaded pets. An id
// without a table row gives null and a log entry, so callers must check the result.
TEST_F(PetManagerTest, TheKidnapZombiesPetComesFromLoadPetWithoutBeingPlaced) {
    BuildPets();
    Pet* carried = Enemies().Refs().pets->LoadPet(12);  // as the kidnap zombie's spawn asks
    engine::GameObject* figure = carried != nullptr ? &carried->gameObject() : nullptr;
    ASSERT_NE(figure, nullptr);
    EXPECT_NE(figure->GetComponent<Pet>(), nullptr);
    EXPECT_TRUE(Manager().LoadedPetIds().empty());
    engine::LogCapture log;
    EXPECT_EQ(Enemies().Refs().pets->LoadPet(-1), nullptr);  // no pet to carry
    EXPECT_TRUE(log.Contains("no PetInfo row for pet -1"));
}

// The controller, the enemies and the skill each refer to the manager, and all of them must read
// as empty once it is gone. Exactly one listener may disappear, the manager's own. The stored
// slots do not depend on it and stay.
TEST_F(PetManagerTest, AGoneManagerHearsNothingMore) {
    BuildPets();
    Own(6);
    Manager().UpPet(6, 1);
    const std::size_t listeners = bloomhold::FightStateHub::Instance().ListenerCount();
    engine::Destroy(&Manager().gameObject());
    Runner().Step();
    EXPECT_EQ(bloomhold::FightStateHub::Instance().ListenerCount(), listeners - 1);
    EXPECT_EQ(Controller().Refs().pets.Get(), nullptr);
    EXPECT_EQ(Enemies().Refs().pets.Get(), nullptr);
    EXPECT_FALSE(Battle().skills.skillManager->Refs().petSpeedUp);
    if (bloomhold::IBattlePets* pets = Controller().Refs().pets.Get()) pets->DestroyAllPet();  // as the controller asks
    EXPECT_EQ(Pets().ActivePets.Count(), 1u);
}

// The fill phase falls evenly from 1 to 0. The check at half time allows for the length of a
// frame; after 1.05 seconds the value must be exactly 0, so that no tint is left on the pet.
TEST_F(PetManagerTest, TheUpgradeFlashFadesOverOneSecondOfGameTime) {
    BuildPets();
    Own(6);
    Manager().UpPet(6, 1);
    Pet& pet = *Manager().GetLoadedPet(6);
    Runner().Step();
    pet.PlayUpgradeAni();
    EXPECT_EQ(pet.UpgradeAnimator()->CurrentStateName(), "Upgrade");
    // The fallback of -1 lies outside the fade's range, so a property that was never set fails the
    // checks instead of passing as 0.
    const auto phase = [&pet] { return pet.MeshRenderer()->Properties().GetFloat("_FillPhase", -1.0f); };
    EXPECT_FLOAT_EQ(phase(), 1.0f);
    ASSERT_TRUE(Runner().RunForGameSeconds(0.5));
    EXPECT_NEAR(phase(), 0.5f, 0.04f);
    ASSERT_TRUE(Runner().RunForGameSeconds(0.55));
    EXPECT_FLOAT_EQ(phase(), 0.0f);
}

// Pets 8 and 9 share the lowest level, 4, and the one on slot 5 wins. Once pet 8 is taken off, the
// answer is slot 1 and not pet 9's slot 6: a pet that is still loaded counts in the search, and
// having no slot it leads to the fallback.
TEST_F(PetManagerTest, TheWeakestSlotWithNoPetLoadedIsSlotOne) {
    BuildPets();
    engine::LogCapture log;
    EXPECT_EQ(Manager().GetWeakestPetSlot(), 1);
    EXPECT_TRUE(log.Contains("data error return"));
    Own(6, 9);
    Own(8, 4);
    Own(9, 4);
    Manager().UpPet(6, 2);
    Manager().UpPet(8, 5);
    Manager().UpPet(9, 6);
    EXPECT_EQ(Manager().GetWeakestPetSlot(), 5);  // the first of two on ties
    Manager().DownPet(8);                         // loaded, hidden, off its slot
    EXPECT_EQ(Manager().GetWeakestPetSlot(), 1);
}

}  // namespace
}  // namespace pets_test
