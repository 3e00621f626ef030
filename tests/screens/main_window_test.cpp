#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "screens/main_screen_support.h"

namespace {

using bloomhold::WindowName;

class MainWindowTest : public ::testing::Test, protected mainscreen::MainScreenFixture {
protected:
    static bloomhold::GuideProgress& Guide() { return bloomhold::GuideProgress::Instance(); }
};

TEST_F(MainWindowTest, AReturningPlayersTabsToggleTheirScreensAndCloseEachOther) {
    Guide().UnlockAllGuide.SetValue(true);
    Start();
    Tap("Tabs/BtnPlayer");
    EXPECT_TRUE(IsOpen(WindowName::PlayerWindow));
    Tap("Tabs/BtnPlayer");
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));

    Tap("Tabs/BtnPlayer");
    Tap("Tabs/BtnPet");
    EXPECT_TRUE(IsOpen(WindowName::PetWindow));
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));
    Tap("Tabs/BtnQuest");
    Tap("Tabs/BtnWheel");
    EXPECT_TRUE(IsOpen(WindowName::WheelWindow));
    EXPECT_FALSE(IsOpen(WindowName::PetWindow));
    EXPECT_FALSE(IsOpen(WindowName::QuestWindow));
    EXPECT_TRUE(IsOpen(WindowName::MainWindow));
}

TEST_F(MainWindowTest, ALockedTabShowsItsLockedLookAndTakesNoPress) {
    Guide().UnlockPet.SetValue(true);
    Start();
    for (const char* locked : {"Tabs/BtnPlayer", "Tabs/BtnQuest", "Tabs/BtnWheel"}) {
        SCOPED_TRACE(locked);
        const std::string path(locked);
        EXPECT_TRUE(Find(path + "/Lock")->ActiveSelf());
        EXPECT_FALSE(Find(path + "/Unlock")->ActiveSelf());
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
    Tap("Tabs/BtnWheel");
    EXPECT_FALSE(IsOpen(WindowName::WheelWindow));
    Guide().UnlockShop.SetValue(true);  // the wheel tab opens for the shop as well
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
    Runner().Step();
    EXPECT_TRUE(Main().Refs().coinAni->IsInState("Play"));
    EXPECT_FALSE(Main().Refs().diamondAni->IsInState("Play"));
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
    Main().CheckHideExtra();
    Runner().RunForRealSeconds(0.5);
    EXPECT_FALSE(Find("Extra")->ActiveSelf());
}

TEST_F(MainWindowTest, TheSettingsButtonOpensTheSettings) {
    Start();
    Tap("BtnSetting");
    EXPECT_TRUE(IsOpen(WindowName::SettingWindow));
}

}  // namespace
