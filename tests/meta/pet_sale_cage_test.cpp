// The cage popup, the trial it starts, the sale popup at the trial's end, the detail popup and
// a pet bought with stars, through a finger and videos completed by the native side.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/time/TimeController.h"
#include "meta/pets/PetOnSaleWindow.h"
#include "meta/pets/PetShow.h"
#include "meta/pets/PetViewItem.h"
#include "pet_test_support.h"

namespace {

using bloomhold::WindowName;

// Runs pet popups on the headless engine by tapping their buttons, then compares what the windows
// show with what the shared stores hold. Tests fill in the owned pets and the currencies before
// they open a window, because its texts and buttons are drawn from them. A video takes two steps:
// the tap makes the request, and the reward arrives only with CompleteVideo. A trial ends by
// engine real time, so the tests run the clock past its configured length to reach the sale popup.
class PetSaleCageTest : public ::testing::Test, public meta_pets_test::PetFixture {
protected:
    static std::string Label(engine::GameObject& o) { return o.GetComponent<engine::Text>()->GetText(); }
    std::string SaleText(const std::string& path) { return Label(At(WindowName::PetOnSaleWindow, "Panel/" + path)); }
    // The number of pauses still open, not a flag: two popups that each pause count as 2, and game
    // time is released by one resume for each.
    static std::size_t Pauses() { return bloomhold::TimeController::Instance()->OpenPauses(); }
    // The cage of pet 13 was touched in the fight.
    void TouchCage() {
        // Set before the window is shown, since the popup depends on this pet id when it opens;
        // with -1 it takes no pause.
        Session().cagePetId = kCagePet;
        Manager().ShowWindow(WindowName::PetCageOpenWindow);
        runner.RunForRealSeconds(1.0);
    }
    static constexpr std::int32_t kCagePet = 13;  // the store sells it for 500 stars
};

TEST_F(PetSaleCageTest, ACageTrialEndsInTheSaleWhoseDiscountedPurchaseGrantsThePetThroughTheRewardPopup) {
    // Pet 9 stands on place 1, which makes place 2 the first free one for the trial pet.
    Own({{9, 20, 1}});
    TouchCage();
    EXPECT_EQ(Pauses(), 1u);
    Tap(WindowName::PetCageOpenWindow, "Panel/BtnUnLock");
    EXPECT_EQ(native->Last("showRewardVideo") != nullptr, true);
    CompleteVideo();
    EXPECT_FALSE(IsOpen(WindowName::PetCageOpenWindow));
    EXPECT_EQ(Pauses(), 0u);
    EXPECT_TRUE(Pets().TempUnlockPets.Contains(kCagePet));
    EXPECT_NE(PetOn(2), -1);  // placed at once, on the first free place
    EXPECT_EQ(PetOn(2), kCagePet);
    EXPECT_NE(pets->GetLoadedPet(kCagePet), nullptr);

    // The trial's time runs out (real time): the pet goes, the sale opens with one more trial.
    const double trial = bloomhold::ConfigTables::Get().kidnapConfig.petUseTempTime;
    // The two extra seconds leave room for the trial's end to be noticed and the sale popup to
    // finish opening.
    runner.RunForRealSeconds(trial + 2.0);
    ASSERT_TRUE(IsOpen(WindowName::PetOnSaleWindow));
    EXPECT_FALSE(Pets().IsPetOwned(kCagePet));
    EXPECT_EQ(SaleText("Before"), "500");
    // A fifth off the store price: 500 * 0.8 = 400.
    EXPECT_EQ(SaleText("Now"), "400");
    EXPECT_TRUE(Shown(WindowName::PetOnSaleWindow, "Panel/BtnOnceAgain"));
    EXPECT_NE(SaleText("Time"), "Time: 00:00");

    // Exactly the discounted price: a balance of 0 afterwards proves that 400 was charged, as the
    // full 500 could not have been paid.
    Progress().CurStar.SetValue("400");
    Tap(WindowName::PetOnSaleWindow, "Panel/BtnBuy");
    EXPECT_EQ(Progress().CurStar.GetValue(), "0");
    EXPECT_FALSE(IsOpen(WindowName::PetOnSaleWindow));
    EXPECT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_TRUE(Pets().IsPetOwned(kCagePet));  // granted when the reward popup has opened
    EXPECT_FALSE(Pets().TempUnlockPets.Contains(kCagePet));
}

TEST_F(PetSaleCageTest, TheSaleOffersOneMoreTrialOnlyAfterACageTrial) {
    TouchCage();
    Tap(WindowName::PetCageOpenWindow, "Panel/BtnUnLock");
    CompleteVideo();
    const double trial = bloomhold::ConfigTables::Get().kidnapConfig.petUseTempTime;
    runner.RunForRealSeconds(trial + 2.0);
    ASSERT_TRUE(Shown(WindowName::PetOnSaleWindow, "Panel/BtnOnceAgain"));
    Tap(WindowName::PetOnSaleWindow, "Panel/BtnOnceAgain");
    CompleteVideo();
    EXPECT_FALSE(IsOpen(WindowName::PetOnSaleWindow));
    EXPECT_TRUE(Pets().TempUnlockPets.Contains(kCagePet));
    // Marks this trial as started from the sale, unlike the first one from the cage; when it runs
    // out, the sale comes back without its trial button.
    EXPECT_TRUE(Session().isTempPetFromSale);

    runner.RunForRealSeconds(trial + 2.0);
    ASSERT_TRUE(IsOpen(WindowName::PetOnSaleWindow));
    EXPECT_FALSE(Shown(WindowName::PetOnSaleWindow, "Panel/BtnOnceAgain"));
    // Short of stars: the toast, and the popup stays.
    Tap(WindowName::PetOnSaleWindow, "Panel/BtnBuy");
    EXPECT_TRUE(IsOpen(WindowName::SlideToastWindow));
    EXPECT_TRUE(IsOpen(WindowName::PetOnSaleWindow));
    Tap(WindowName::PetOnSaleWindow, "Panel/BtnClose");
    EXPECT_FALSE(IsOpen(WindowName::PetOnSaleWindow));
}

TEST_F(PetSaleCageTest, ACageShownWithoutAPetPausesNothingAndItsClosingResumesNothing) {
    // Held open so that an unmatched resume shows: if closing the cage resumed anyway, the count
    // would drop from 1 to 0.
    bloomhold::TimeController::Instance()->Pause();  // another popup's pause
    Session().cagePetId = -1;
    Manager().ShowWindow(WindowName::PetCageOpenWindow);
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(Pauses(), 1u);
    Tap(WindowName::PetCageOpenWindow, "Panel/BtnClose");
    EXPECT_FALSE(IsOpen(WindowName::PetCageOpenWindow));
    EXPECT_EQ(Pauses(), 1u);  // the other popup's pause holds
}

TEST_F(PetSaleCageTest, TheSaleTimeTextCountsHoursMinutesAndSecondsDownToZero) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. The hour is not padded, minutes and seconds are; at zero or
    // below the hour is left out and the text stays at 00:00.
    EXPECT_EQ(bloomhold::PetOnSaleWindow::TimeText(3725.0f), "Time: 1:02:05");
    EXPECT_EQ(bloomhold::PetOnSaleWindow::TimeText(0.0f), "Time: 00:00");
    EXPECT_EQ(bloomhold::PetOnSaleWindow::TimeText(-3.0f), "Time: 00:00");
}

TEST_F(PetSaleCageTest, APetBoughtWithExactlyItsStarsArrivesThroughTheRewardPopupOnce) {
    Own({{9, 20, 1}});
    const std::int32_t pet = 2;  // 250 stars in the store, one of the first unowned in the grid
    const std::string price = bloomhold::ShopData::Instance().storeByPet.At(pet).starCost;
    Progress().CurStar.SetValue(price);
    OpenScreen();
    std::string path;
    // Views count from 0 but the grid's objects are named from 1, so the view at index 1 is
    // List/Pet2.
    for (std::size_t i = 0; i < Screen().Views().size(); ++i)
        if (Screen().Views()[i]->PetId() == pet) path = "List/Pet" + std::to_string(i + 1);
    ASSERT_TRUE(Shown(WindowName::PetWindow, path + "/BtnBuy"));
    Tap(WindowName::PetWindow, path + "/BtnBuy");
    ASSERT_TRUE(IsOpen(WindowName::PetDetailEnsureWindow));
    Tap(WindowName::PetDetailEnsureWindow, "Panel/BtnBuy");
    EXPECT_EQ(Progress().CurStar.GetValue(), "0");
    EXPECT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_TRUE(Pets().IsPetOwned(pet));
    Tap(WindowName::RewardWindow, "Panel/BtnClaim");
    runner.RunForRealSeconds(2.5);  // the grid's delayed redraw
    // Index 1 because pet 9, owned from the start, keeps index 0.
    EXPECT_EQ(Screen().Views()[1]->PetId(), pet);  // now among the owned pets
}

TEST_F(PetSaleCageTest, TheDetailPopupUpgradesAtOnceShowsTheGlowAndLoopsThePreviewUntilItCloses) {
    // Level 24 is one short of the second unlock, so a single upgrade crosses it: one threshold is
    // reached at 24 and two at 25, matching GlowSkill going from 1 to 2.
    Own({{9, 24, 1}});  // pet 9 unlocks its skills at 8, 25 and 50
    Progress().CurDiamond.SetValue("100000");
    OpenScreen();
    Tap(WindowName::PetWindow, "List/Pet1/Card");
    ASSERT_TRUE(IsOpen(WindowName::PetDetailWindow));
    EXPECT_EQ(Detail().GlowSkill(), 1);
    // rfind with position 0 tests for a prefix, which leaves the computed DPS figure out of the
    // check.
    EXPECT_EQ(Label(At(WindowName::PetDetailWindow, "Panel/LevelLine")).rfind("Lv. 24 DPS:", 0), 0u);
    // This reference is used again after the popup closes, so closing must hide the window and
    // keep its objects alive.
    bloomhold::PetShow& show = *Detail().Refs().mPetShow.Get();
    EXPECT_TRUE(show.IsLooping());
    EXPECT_NE(show.PetFigure(), nullptr);
    Tap(WindowName::PetDetailWindow, "Panel/BtnUpgrade");
    EXPECT_EQ(Pets().GetPetLevel(9), 25);
    EXPECT_EQ(Detail().GlowSkill(), 2);
    EXPECT_EQ(Detail().LevelUpEffects(), 1u);
    EXPECT_EQ(Label(At(WindowName::PetDetailWindow, "Panel/LevelLine")).rfind("Lv. 25 DPS:", 0), 0u);
    Tap(WindowName::PetDetailWindow, "Panel/BtnClose");
    EXPECT_FALSE(IsOpen(WindowName::PetDetailWindow));
    EXPECT_FALSE(show.IsLooping());
    EXPECT_EQ(show.PetFigure(), nullptr);
    EXPECT_EQ(Detail().LevelUpEffects(), 0u);
    // The grid behind the popup has to follow the upgrade too, not just the popup's own level
    // line.
    EXPECT_EQ(Label(At(WindowName::PetWindow, "List/Pet1/Card/Level")), "25");
}

// No diamonds are given here, unlike in the test above, which is why the popup offers the video in
// place of a paid upgrade.
TEST_F(PetSaleCageTest, TheDetailPopupsVideoUpgradeRedrawsWhenTheRewardArrivesAndOnlyOnce) {
    Own({{9, 24, 1}});
    OpenScreen();
    Tap(WindowName::PetWindow, "List/Pet1/Card");
    ASSERT_TRUE(Shown(WindowName::PetDetailWindow, "Panel/BtnWatchVideo"));
    Tap(WindowName::PetDetailWindow, "Panel/BtnWatchVideo");
    EXPECT_EQ(Detail().LevelUpEffects(), 0u);  // nothing before the video ends
    CompleteVideo();
    EXPECT_EQ(Pets().GetPetLevel(9), 25);
    EXPECT_EQ(Detail().LevelUpEffects(), 1u);
    EXPECT_FALSE(Shown(WindowName::PetDetailWindow, "Panel/BtnWatchVideo"));
    EXPECT_EQ(Label(At(WindowName::PetDetailWindow, "Panel/LevelLine")).rfind("Lv. 25 DPS:", 0), 0u);
}

}  // namespace
