/*
 * Presses the main screen's controls and checks what they open, close, show or hide: tabs,
 * counters, the speed-up button, the extra panel, skill slots and the pet sale entry. Values that
 * the screen should find on opening are stored before Start. Guide flags changed later are
 * followed by OnUnlockChanged, which the open screen reacts to. Tap lets a second of real time
 * pass after the click, so windows have settled by the time they are checked.
 */
#include <gtest/gtest.h>

#include "battle/skills/SkillButton.h"
#include "battle/skills/SkillManager.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "battle/pets/PetHooks.h"
#include "engine/ui/Image.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/SkillBook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "screens/main_screen_support.h"

namespace {

using bloomhold::WindowName;

constexpr std::int32_t kTimedSkill = 3;  // a skill with a duration in the shipped table

// Each test calls Start itself rather than from SetUp, since some must store values or start a log
// capture first. The base's constructor and destructor reset the singletons, so no test sees
// another's state.
class MainWindowTest : public ::testing::Test, protected main_screen_test::MainScreenFixture {
protected:
    static bloomhold::GuideProgress& Guide() { return bloomhold::GuideProgress::Instance(); }
};

TEST_F(MainWindowTest, AReturningPlayersTabsToggleTheirScreensAndCloseEachOther) {
    Guide().UnlockAllGuide.SetValue(true);
    Start();
    Tap("Tabs/BtnPlayer");
    EXPECT_TRUE(IsOpen(WindowName::PlayerWindow));
    // The same tab is a toggle: its second press closes what the first opened.
    Tap("Tabs/BtnPlayer");
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));

    Tap("Tabs/BtnPlayer");
    Tap("Tabs/BtnPet");
    EXPECT_TRUE(IsOpen(WindowName::PetWindow));
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));
    // The quest screen is opened only to be replaced, so the last checks cover two switches in a
    // row, pet to quest and quest to wheel.
    Tap("Tabs/BtnQuest");
    Tap("Tabs/BtnWheel");
    EXPECT_TRUE(IsOpen(WindowName::WheelWindow));
    EXPECT_FALSE(IsOpen(WindowName::PetWindow));
    EXPECT_FALSE(IsOpen(WindowName::QuestWindow));
    EXPECT_TRUE(IsOpen(WindowName::MainWindow));
}

TEST_F(MainWindowTest, ALockedTabShowsItsLockedLookAndTakesNoPress) {
    // Only the pet tab is unlocked, which leaves the other three to show the locked look.
    Guide().UnlockPet.SetValue(true);
    Start();
    for (const char* locked : {"Tabs/BtnPlayer", "Tabs/BtnQuest", "Tabs/BtnWheel"}) {
        SCOPED_TRACE(locked);
        const std::string path(locked);
        EXPECT_TRUE(Find(path + "/Lock")->ActiveSelf());
        EXPECT_FALSE(Find(path + "/Unlock")->ActiveSelf());
        // Tap requires an active object, so a locked tab is still there to be pressed; only the
        // press must have no effect.
        Tap(path);
    }
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));
    EXPECT_FALSE(IsOpen(WindowName::QuestWindow));
    EXPECT_FALSE(IsOpen(WindowName::WheelWindow));
    EXPECT_FALSE(Find("Tabs/BtnPet/Lock")->ActiveSelf());
    Tap("Tabs/BtnPet");
    EXPECT_TRUE(IsOpen(WindowName::PetWindow));
}

TEST_F(MainWindowTest, ATabUnlockedDuringPlayTakesPressesAtOnce) {
    Start();
    // The press before the unlock shows that the flag below, and not the default state, opens the
    // tab.
    Tap("Tabs/BtnWheel");
    EXPECT_FALSE(IsOpen(WindowName::WheelWindow));
    Guide().UnlockShop.SetValue(true);  // the wheel tab opens for the shop as well
    // The flag is set directly, so the test announces it; the screen must follow without being
    // reopened.
    Guide().OnUnlockChanged.Raise();
    Tap("Tabs/BtnWheel");
    EXPECT_TRUE(IsOpen(WindowName::WheelWindow));
}

TEST_F(MainWindowTest, GainedCoinsShowInUnitFormAndBounceTheCounter) {
    Start();
    bloomhold::PlayerProgress::Instance().AddCoin("1500");
    ASSERT_EQ(bloomhold::PlayerProgress::Instance().CurCoin.GetValue(), "1500");
    EXPECT_EQ(Main().Refs().coinTxt->GetText(), "1.50K");
    ASSERT_TRUE(Main().Refs().coinAni);
    // One frame lets the animator enter its state before it is asked for it.
    Runner().Step();
    EXPECT_TRUE(Main().Refs().coinAni->IsInState("Play"));
    EXPECT_FALSE(Main().Refs().diamondAni->IsInState("Play"));
    // 1500 - 1000 leaves 500, which is below a thousand and therefore shown without a unit.
    bloomhold::PlayerProgress::Instance().SpendCoin("1000");
    EXPECT_EQ(Main().Refs().coinTxt->GetText(), "500");
}

TEST_F(MainWindowTest, TheSpeedUpButtonWaitsForTheTutorialsRebirthAndHidesUnderTheFailedPopup) {
    Start();
    EXPECT_FALSE(Find("BtnSpeedup")->ActiveSelf());
    Guide().GuidedReborn.SetValue(true);
    Guide().OnUnlockChanged.Raise();
    EXPECT_TRUE(Find("BtnSpeedup")->ActiveSelf());

    Ui().ShowWindow(WindowName::FightFailedWindow);  // the controller's failure sequence
    Runner().RunForRealSeconds(1.0);
    EXPECT_FALSE(Find("BtnSpeedup")->ActiveSelf());
    Ui().HideWindow(WindowName::FightFailedWindow);
    Runner().RunForRealSeconds(1.0);
    EXPECT_TRUE(Find("BtnSpeedup")->ActiveSelf());

    // The pet tab must be unlocked for its press to open a screen; an open tab screen hides the
    // button just as the failed popup does.
    Guide().UnlockAllGuide.SetValue(true);
    Guide().OnUnlockChanged.Raise();
    Tap("Tabs/BtnPet");
    EXPECT_FALSE(Find("BtnSpeedup")->ActiveSelf());
    Tap("Tabs/BtnPet");
    EXPECT_TRUE(Find("BtnSpeedup")->ActiveSelf());
    Tap("BtnSpeedup");
    EXPECT_TRUE(IsOpen(WindowName::WatchVideoAddCoinWindow));
}

TEST_F(MainWindowTest, TheExtraPanelFoldsOutInRealTimeAndHoldsTheBestiary) {
    Start();
    EXPECT_FALSE(Find("Extra")->ActiveSelf());
    Runner().engine().clock().SetTimeScale(0.0f);  // a popup holds game time: the turn still runs
    Tap("BtnExtra");
    EXPECT_TRUE(Find("Extra")->ActiveSelf());
    EXPECT_NEAR(Find("BtnExtra/Arrow")->transform().LocalEulerAngles().z, 270.0f, 0.01f);  // turned to -90
    Tap("Extra/BtnChart");
    EXPECT_TRUE(IsOpen(WindowName::PlayerInfoWindow));
    Tap("Extra/BtnChart");
    EXPECT_FALSE(IsOpen(WindowName::PlayerInfoWindow));
    // The time scale is still 0 here, so folding in has to run on real time as folding out did.
    Main().CheckHideExtra();
    Runner().RunForRealSeconds(0.5);
    EXPECT_FALSE(Find("Extra")->ActiveSelf());
}

TEST_F(MainWindowTest, ALearnedSkillsButtonComesUpInItsSlotAndItsPressStartsTheSkill) {
    bloomhold::SkillBook::Instance().SkillPos.Add(7, 1);  // a slot beyond the row: logged and skipped
    // The capture must stand before Start, because the message comes while the main screen is
    // being set up.
    engine::LogCapture log;
    // The callback runs after the runner exists and before the scene is built, so the skill
    // manager is asked for ahead of the screens that work with it.
    Start([] { (void)bloomhold::SkillManager::Instance(); });  // the battle's skill manager beside the screens
    EXPECT_TRUE(log.Contains("skill slot 7 has no skill button"));
    EXPECT_FALSE(Find("SkillButtons/Skill0")->ActiveSelf());
    // The main screen is already open, so the button must appear in answer to the unlock and not
    // through a fresh setup.
    bloomhold::SkillManager::Instance()->UnlockSkill(kTimedSkill);  // the slot machine's claim
    ASSERT_TRUE(Find("SkillButtons/Skill1")->ActiveSelf());  // slot 1: the next free one
    auto* button = Find("SkillButtons/Skill1")->GetComponent<bloomhold::SkillButton>();
    ASSERT_EQ(button->State(), bloomhold::SkillButtonState::Active);
    Tap("SkillButtons/Skill1");
    // Tap has let a second pass, so the check asks only that the button has left Active, not which
    // state it has reached. A skill with a duration keeps the cycle running that long.
    EXPECT_NE(button->State(), bloomhold::SkillButtonState::Active);
    EXPECT_TRUE(button->IsCycleRunning());
}

TEST_F(MainWindowTest, ThePetOnSaleEntryShowsThePetAndOpensTheSale) {
    Start();
    EXPECT_FALSE(Find("PetOnSale")->ActiveSelf());
    auto* picture = Find("PetOnSale/BtnPetOnSale/Pet")->GetComponent<engine::Image>();
    bloomhold::PetHooks::Instance().ShowPetOnSalePart(true);  // no sale pet stored (-1)
    EXPECT_TRUE(Find("PetOnSale")->ActiveSelf());
    EXPECT_EQ(picture->GetSprite(), nullptr);  // left as it was
    bloomhold::PlayerProgress::Instance().PetOnSaleID.SetValue(3);
    // Storing the id does not by itself change the picture here; the entry is shown again so that
    // it picks up pet 3.
    bloomhold::PetHooks::Instance().ShowPetOnSalePart(true);
    ASSERT_NE(picture->GetSprite(), nullptr);
    // Set beforehand, so that the check after the press shows the press clearing it.
    bloomhold::GameSession::Instance().isTempPetEnded = true;
    Tap("PetOnSale/BtnPetOnSale");
    EXPECT_TRUE(IsOpen(WindowName::PetOnSaleWindow));
    EXPECT_FALSE(bloomhold::GameSession::Instance().isTempPetEnded);
    bloomhold::PetHooks::Instance().ShowPetOnSalePart(false);
    EXPECT_FALSE(Find("PetOnSale")->ActiveSelf());
}

TEST_F(MainWindowTest, TheSettingsButtonOpensTheSettings) {
    Start();
    Tap("BtnSetting");
    EXPECT_TRUE(IsOpen(WindowName::SettingWindow));
}

}  // namespace
