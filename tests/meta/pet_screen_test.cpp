// The pet screen through a finger: upgrades, the once-only video upgrade, place cards and
// select mode, the place purchase and the skill summary.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/stores/PetCollection.h"
#include "meta/pets/PetArrangeCard.h"
#include "meta/pets/PetCard.h"
#include "meta/pets/PetChoice.h"
#include "meta/pets/PetViewItem.h"
#include "pet_test_support.h"

namespace {

using bloomhold::PetButtonState;
using bloomhold::WindowName;
constexpr WindowName kScreen = WindowName::PetWindow;

class PetScreenTest : public ::testing::Test, public meta_pets_test::PetFixture {
protected:
    std::string Text(const std::string& path) { return At(kScreen, path).GetComponent<engine::Text>()->GetText(); }
    bool Pressable(const std::string& path) { return At(kScreen, path).GetComponent<engine::Button>()->Interactable(); }
};

TEST_F(PetScreenTest, TheGridShowsOwnedPetsFirstAndADiamondUpgradeSpendsItsCost) {
    Own({{9, 20, 1}, {6, 60, 0}});
    const std::string cost = Pets().GetPetUpgradeCost(9);
    Progress().CurDiamond.SetValue(cost);
    OpenScreen();
    // Pet 9 (2 stars) before pet 6 (1 star); unowned pets after.
    EXPECT_EQ(Screen().Views()[0]->PetId(), 9);
    EXPECT_EQ(Screen().Views()[1]->PetId(), 6);
    EXPECT_EQ(Screen().Views().size(), bloomhold::PetManager::GetSortPetData().size());
    EXPECT_TRUE(Pressable("List/Pet1/BtnUpgrade"));
    // The diamonds cover pet 9 only: pet 6 offers its free video upgrade instead.
    EXPECT_FALSE(Shown(kScreen, "List/Pet2/BtnUpgrade"));
    EXPECT_TRUE(Shown(kScreen, "List/Pet2/BtnWatchVideo"));
    Tap(kScreen, "List/Pet1/BtnUpgrade");
    EXPECT_EQ(Pets().GetPetLevel(9), 21);
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "0");
    EXPECT_EQ(Text("List/Pet1/Card/Level"), "21");
    // Pressing it again without diamonds does nothing.
    Tap(kScreen, "List/Pet1/BtnUpgrade");
    EXPECT_EQ(Pets().GetPetLevel(9), 21);
}

TEST_F(PetScreenTest, WithDiamondsShortTheVideoUpgradeGivesOneLevelOnceAndNeverReturns) {
    Own({{9, 20, 1}});
    OpenScreen();
    ASSERT_TRUE(Shown(kScreen, "List/Pet1/BtnWatchVideo"));
    EXPECT_FALSE(Shown(kScreen, "List/Pet1/BtnUpgrade"));
    Tap(kScreen, "List/Pet1/BtnWatchVideo");
    EXPECT_EQ(Pets().GetPetLevel(9), 20);  // nothing before the video ends
    CompleteVideo();
    EXPECT_EQ(Pets().GetPetLevel(9), 21);
    EXPECT_TRUE(engine::Prefs::Current().HasKey("watchVideoUpgradePet8"));
    EXPECT_FALSE(Shown(kScreen, "List/Pet1/BtnWatchVideo"));
    EXPECT_TRUE(Shown(kScreen, "List/Pet1/BtnUpgrade"));
    EXPECT_FALSE(Pressable("List/Pet1/BtnUpgrade"));
    // A second completion report of the same video grants nothing more.
    CompleteVideo();
    EXPECT_EQ(Pets().GetPetLevel(9), 21);
}

TEST_F(PetScreenTest, AnOpenPlaceCardStartsSelectModeAndTheChosenPetGoesThere) {
    Own({{9, 20, 1}, {6, 5, 0}});
    OpenScreen();
    Tap(kScreen, "Slots/Slot2");
    ASSERT_TRUE(Screen().InSelectMode());
    EXPECT_TRUE(Shown(kScreen, "List/Pet2/BtnSelect"));
    EXPECT_FALSE(Shown(kScreen, "List/Pet3/BtnSelect"));  // not owned
    Tap(kScreen, "List/Pet2");  // the select button covers the view
    EXPECT_EQ(PetOn(2), 6);
    EXPECT_FALSE(Screen().InSelectMode());
    EXPECT_TRUE(Shown(kScreen, "Slots/Slot2/Card"));
    ASSERT_NE(pets->GetLoadedPet(6), nullptr);
    // Choosing pet 9 (on place 1) for place 2 moves it there and takes pet 6 down.
    Tap(kScreen, "Slots/Slot2");
    Tap(kScreen, "List/Pet1");
    EXPECT_EQ(PetOn(2), 9);
    EXPECT_EQ(PetOn(1), -1);
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(6));
}

TEST_F(PetScreenTest, ALockedPlaceIsBoughtWithExactlyItsStarsAndShowsNewUntilAPetStandsThere) {
    Own({{9, 20, 0}});
    Progress().CurStar.SetValue("300");
    OpenScreen();
    EXPECT_TRUE(Shown(kScreen, "Slots/Slot4/Lock"));
    EXPECT_EQ(Text("Slots/Slot4/Lock/Price"), "300");
    EXPECT_EQ(engine::Prefs::Current().GetInt("PetArrangeCard_Pos_4", -1), 1);
    EXPECT_FALSE(engine::Prefs::Current().HasKey("PetArrangeCard_Pos_1"));  // never locked
    Tap(kScreen, "Slots/Slot4");
    ASSERT_TRUE(IsOpen(WindowName::PetDetailEnsureWindow));
    EXPECT_FALSE(Screen().InSelectMode());
    Tap(WindowName::PetDetailEnsureWindow, "Panel/BtnBuy");
    EXPECT_EQ(Progress().CurStar.GetValue(), "0");
    EXPECT_EQ(engine::Prefs::Current().GetInt("PetArrangeCard_Pos_4", -1), 0);
    EXPECT_FALSE(IsOpen(WindowName::PetDetailEnsureWindow));
    EXPECT_FALSE(Shown(kScreen, "Slots/Slot4/Lock"));
    EXPECT_TRUE(Shown(kScreen, "Slots/Slot4/New"));
    Tap(kScreen, "Slots/Slot4");
    Tap(kScreen, "List/Pet1");
    EXPECT_EQ(PetOn(4), 9);
    EXPECT_FALSE(Shown(kScreen, "Slots/Slot4/New"));
}

TEST_F(PetScreenTest, ShortStarsShowTheToastAndABoughtPlaceIsNotBoughtAgain) {
    Progress().CurStar.SetValue("299");
    OpenScreen();
    Tap(kScreen, "Slots/Slot4");
    Tap(WindowName::PetDetailEnsureWindow, "Panel/BtnBuy");
    EXPECT_TRUE(IsOpen(WindowName::SlideToastWindow));
    EXPECT_EQ(Session().toastText, "Need more stars.");
    EXPECT_TRUE(IsOpen(WindowName::PetDetailEnsureWindow));
    EXPECT_EQ(Progress().CurStar.GetValue(), "299");

    runner.RunForRealSeconds(2.0);  // the toast goes
    // Bought meanwhile (an older popup left open): the press spends nothing.
    engine::Prefs::Current().SetInt("PetArrangeCard_Pos_4", 0);
    Progress().CurStar.SetValue("1000");
    Tap(WindowName::PetDetailEnsureWindow, "Panel/BtnBuy");
    EXPECT_EQ(Progress().CurStar.GetValue(), "1000");
    EXPECT_FALSE(IsOpen(WindowName::PetDetailEnsureWindow));
}

TEST_F(PetScreenTest, TheSkillSummaryAddsUpOneTypeAndHidesWhenNoPetIsPlaced) {
    // Pets 2 and 14 both raise GlobalDamagePlus; pet 5 CriticalChancePlus.
    Own({{2, 30, 1}, {5, 10, 2}, {14, 10, 3}});
    OpenScreen();
    const auto& summary = Screen().SkillSummary();
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].skillType, "GlobalDamagePlus");
    EXPECT_FLOAT_EQ(summary[0].totalValue, Pets().GetPetSkillValue(2) + Pets().GetPetSkillValue(14));
    EXPECT_EQ(summary[1].skillType, "CriticalChancePlus");
    EXPECT_EQ(Screen().ShownSkillRows(), 2u);
    EXPECT_EQ(bloomhold::PetSkillItem::ValueText(0.15f, true), "15%");
    EXPECT_EQ(bloomhold::PetSkillItem::ValueText(0.5f, false), "0.5");

    // Take every pet down from its card: the rows go.
    for (const char* slot : {"Slots/Slot1", "Slots/Slot2", "Slots/Slot3"}) {
        Tap(kScreen, slot);
        Tap(kScreen, std::string(slot) + "/Down/BtnDown");
    }
    EXPECT_TRUE(Pets().ActivePets.GetValue().Empty());
    EXPECT_EQ(Screen().ShownSkillRows(), 0u);
}

TEST_F(PetScreenTest, BarsShowSegmentsUpToTheRoundedShareWithHalvesToEven) {
    struct Case {
        int n;
        float value;
        int k;
    };
    for (const Case& c : {Case{5, 0.0f, 0}, Case{5, 0.5f, 2}, Case{4, 0.625f, 2}, Case{4, 0.875f, 4}, Case{4, 0.375f, 2}, Case{5, 1.0f, 5}})
        EXPECT_EQ(bloomhold::PetCard::ShownSegments(c.n, c.value), c.k) << c.n << " x " << c.value;
}

}  // namespace

namespace {

class PetDragTest : public PetScreenTest {
protected:
    static constexpr const char* kList = "Bar/Choice/Viewport";
    static constexpr const char* kRow = "Bar/Choice/Viewport/Content/Row";
    static std::string Place(int slot) { return "Bar/Places/Place" + std::to_string(slot); }
    int redPoints = 0;
    engine::ScopedSubscription counter;
    void SetUpDrag() {
        counter = Session().OnRedPointChanged.Subscribe([this] { ++redPoints; });
    }
};

TEST_F(PetDragTest, DropsFollowTheTableOfListPlacesAndPets) {
    // Pet 9 on place 1, pet 6 on place 2, pet 2 on the list.
    Own({{9, 20, 1}, {6, 20, 2}, {2, 20, 0}});
    SetUpDrag();
    OpenScreen();
    // The list onto an occupied place: the occupant goes down, the dragged pet up.
    DragBetween(kScreen, kRow, Place(2));
    EXPECT_EQ(PetOn(2), 2);
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(6));
    // Place onto an empty place: a move.
    DragBetween(kScreen, Place(2), Place(3));
    EXPECT_EQ(PetOn(3), 2);
    EXPECT_EQ(PetOn(2), -1);
    // Place onto another pet: a swap.
    DragBetween(kScreen, Place(3), Place(1));
    EXPECT_EQ(PetOn(1), 2);
    EXPECT_EQ(PetOn(3), 9);
    // Place onto the list: taken down.
    DragBetween(kScreen, Place(1), kList);
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(2));
    EXPECT_TRUE(Shown(kScreen, kRow));
    // Onto its own place: nothing, but the drag ends and the red points are told.
    const int before = redPoints;
    DragBy(kScreen, Place(3), {45.0f, 10.0f});
    EXPECT_EQ(PetOn(3), 9);
    EXPECT_EQ(redPoints, before + 1);
    EXPECT_FALSE(Screen().Refs().choice->IsDragging());
    // From an empty place: nothing.
    DragBetween(kScreen, Place(2), Place(3));
    EXPECT_EQ(PetOn(3), 9);
    // The place cards show what is stored.
    EXPECT_TRUE(Shown(kScreen, "Slots/Slot3/Card"));
    EXPECT_FALSE(Shown(kScreen, "Slots/Slot1/Card"));
}

TEST_F(PetDragTest, ALockedPlaceRefusesEveryDropUntilItIsBought) {
    Own({{9, 20, 1}, {2, 20, 0}});
    OpenScreen();
    DragBetween(kScreen, Place(1), Place(4));
    DragBetween(kScreen, kRow, Place(5));
    EXPECT_EQ(PetOn(1), 9);
    EXPECT_EQ(PetOn(4), -1);
    EXPECT_EQ(PetOn(5), -1);
    EXPECT_TRUE(Shown(kScreen, kRow));
}

}  // namespace
