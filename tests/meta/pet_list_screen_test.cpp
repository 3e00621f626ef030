// The older pet list screen (built for tests; the game registers the grid under its id) and
// the star store rows it hosts, through a finger.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/ShopData.h"
#include "meta/pets/PetListWindow.h"
#include "meta/pets/PetStore.h"
#include "meta/pets/PetUi.h"
#include "pet_test_support.h"

namespace {

using bloomhold::WindowName;
constexpr WindowName kScreen = WindowName::PetWindow;

class PetListScreenTest : public ::testing::Test, public meta_pets_test::PetFixture {
protected:
    PetListScreenTest() : PetFixture(PetScreen::List) {}
    bloomhold::PetWindow& List() { return *Manager().GetWindow<bloomhold::PetWindow>(kScreen); }
    engine::GameObject& RowObject(std::size_t i) { return At(kScreen, "PetPart/Rows").Child(i); }
    bool RowShows(std::size_t i, const char* child) {
        engine::GameObject* o = RowObject(i).Find(child);
        return o != nullptr && o->ActiveInHierarchy();
    }
};

TEST_F(PetListScreenTest, OpensOnTheCombatTabAndListsOwnedPetsInTheOrderGained) {
    Own({{9, 20, 1}, {6, 5, 0}, {2, 3, 0}, {3, 3, 0}});
    OpenScreen();
    EXPECT_TRUE(Shown(kScreen, "CombatPart"));
    EXPECT_FALSE(Shown(kScreen, "PetPart"));
    EXPECT_TRUE(Shown(kScreen, "CombatPart/Bar"));
    Tap(kScreen, "BtnPet");
    EXPECT_TRUE(Shown(kScreen, "PetPart"));
    EXPECT_EQ(List().ListedPets(), (std::vector<std::int32_t>{9, 6, 2, 3}));
    // No diamonds: the free video upgrade on the first three rows only.
    EXPECT_TRUE(RowShows(0, "BtnWatchVideo"));
    EXPECT_TRUE(RowShows(2, "BtnWatchVideo"));
    EXPECT_FALSE(RowShows(3, "BtnWatchVideo"));
    // Place 2 to 3 are free: the combat tab's red point.
    EXPECT_TRUE(Shown(kScreen, "BtnCombat/RedPoint"));
}

TEST_F(PetListScreenTest, ARowsVideoUpgradeIsOncePerPositionAndUpgradingRedrawsEveryRow) {
    Own({{9, 20, 0}, {6, 5, 0}});
    OpenScreen();
    Tap(kScreen, "BtnPet");
    engine::UiDriver(runner).Click(*RowObject(1).Find("BtnWatchVideo"));
    runner.RunForRealSeconds(1.0);
    CompleteVideo();
    EXPECT_EQ(Pets().GetPetLevel(6), 6);
    EXPECT_TRUE(engine::Prefs::Current().HasKey("watchVideoUpgradePet1"));  // the position, not the pet id
    EXPECT_FALSE(RowShows(1, "BtnWatchVideo"));
    // Diamonds for both: an upgrade on row 1 spends them, and every row redraws its buttons.
    Progress().CurDiamond.SetValue(Pets().GetPetUpgradeCost(9));
    Tap(kScreen, "BtnClose");
    OpenScreen();
    Tap(kScreen, "BtnPet");
    auto pressable = [this](std::size_t i) { return RowObject(i).Find("BtnUpgrade")->GetComponent<engine::Button>()->Interactable(); };
    ASSERT_TRUE(pressable(0));
    ASSERT_TRUE(pressable(1));
    engine::UiDriver(runner).Click(*RowObject(0).Find("BtnUpgrade"));
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(Pets().GetPetLevel(9), 21);
    EXPECT_FALSE(pressable(0));
    EXPECT_FALSE(pressable(1));  // the diamonds are gone for every row
}

TEST_F(PetListScreenTest, SkillMarksFillTowardsEachUnlockAndHighlightTheOneBeingEarned) {
    // Pet 9 unlocks at 8, 25 and 50; at exactly 25 the second mark is highlighted, the first full.
    Own({{9, 25, 0}});
    OpenScreen();
    Tap(kScreen, "BtnPet");
    auto* mark1 = RowObject(0).Find("Skill1")->GetComponent<bloomhold::PetSkillChileScale>();
    auto* mark2 = RowObject(0).Find("Skill2")->GetComponent<bloomhold::PetSkillChileScale>();
    auto* mark3 = RowObject(0).Find("Skill3")->GetComponent<bloomhold::PetSkillChileScale>();
    EXPECT_FLOAT_EQ(mark1->Fill(), 1.0f);
    EXPECT_FLOAT_EQ(mark2->Fill(), 1.0f);
    EXPECT_FLOAT_EQ(mark3->Fill(), 0.0f);
    EXPECT_FALSE(mark1->Highlighted());
    EXPECT_TRUE(mark2->Highlighted());
    EXPECT_FALSE(mark3->Highlighted());
    EXPECT_FLOAT_EQ(bloomhold::pet_ui::Fill(3.0f, 0.0f), 1.0f);  // two skills at one level: full
}

TEST_F(PetListScreenTest, AStoreRowIsBuyableExactlyWhileThePetIsUnownedAndTheStarsReachItsFullPrice) {
    Own({{9, 20, 0}});
    // Stars for the dearest pet, the first row of the list.
    const bloomhold::StoreInfo dearest = bloomhold::ShopData::Instance().storeList.front();
    Progress().CurStar.SetValue(dearest.starCost);
    OpenScreen();
    Tap(kScreen, "BtnPet");
    auto* store = At(kScreen, "PetPart/Store").GetComponent<bloomhold::PetStoreUI>();
    ASSERT_FALSE(store->Items().empty());
    bloomhold::PetStoreItem* first = store->Items().front().Get();
    ASSERT_EQ(first->Info().petId, dearest.petId);
    bloomhold::PetStoreItem* nine = nullptr;
    for (const auto& item : store->Items())
        if (item->Info().petId == 9) nine = item.Get();
    ASSERT_NE(nine, nullptr);
    EXPECT_TRUE(first->CanPurchase());
    EXPECT_TRUE(first->Refs().redPoint->ActiveSelf());
    EXPECT_FALSE(nine->CanPurchase());  // owned
    EXPECT_FALSE(nine->Refs().redPoint->ActiveSelf());
    engine::UiDriver(runner).Click(first->Refs().btnPurchase->gameObject());
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(Progress().CurStar.GetValue(), "0");  // the full price, even for the pet on sale
    EXPECT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_TRUE(Pets().IsPetOwned(dearest.petId));
    EXPECT_FALSE(first->CanPurchase());
    EXPECT_FALSE(first->Refs().redPoint->ActiveSelf());
}

}  // namespace
