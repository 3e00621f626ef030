/*
 * Taps through the settings popup on top of the main screen. SetUp starts the screen and opens the
 * popup, so a test begins with it open and holding one pause on game time. Buttons are found by
 * name beneath the window, and results are read where the press leaves them, such as the
 * preference store, PlayerProgress or the On and Off children of a switch. Links show up as log
 * lines, so a capture must exist before the tap.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/time/TimeController.h"
#include "meta/scene/MetaWindows.h"
#include "platform/ads/AdService.h"
#include "screens/main_screen_support.h"
#include "screens/settings/SettingWindow.h"
#include "screens/start/StartWindow.h"

namespace {

using bloomhold::WindowName;

// The settings popup over the main screen, the real reward popup beside it.
class SettingWindowTest : public ::testing::Test, protected main_screen_test::MainScreenFixture {
protected:
    void SetUp() override {
        Start([] { bloomhold::RegisterMetaWindows(); });
        Tap("BtnSetting");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the popup.
        ASSERT_TRUE(IsOpen(WindowName::SettingWindow));
    }
    engine::GameObject& Settings() { return Ui().GetWindow(WindowName::SettingWindow)->gameObject(); }
    void TapSetting(const char* name) {
        engine::GameObject* button = Settings().FindDeep(name);
        ASSERT_NE(button, nullptr) << name;
        TapObject(*button);
    }
    static std::size_t Pauses() { return bloomhold::TimeController::Instance()->OpenPauses(); }
};

TEST_F(SettingWindowTest, TheOpenPopupHoldsGameTimeUntilItCloses) {
    EXPECT_EQ(Pauses(), 1u);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    TapSetting("BtnClose");
    EXPECT_FALSE(IsOpen(WindowName::SettingWindow));
    EXPECT_EQ(Pauses(), 0u);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Closed by another window's rule, the pause is given back too.
    Tap("BtnSetting");
    Ui().HideAllPopupWindows();
    // Real seconds, because game time may still be held while the popup closes.
    Runner().RunForRealSeconds(1.0);
    EXPECT_EQ(Pauses(), 0u);
}

TEST_F(SettingWindowTest, TheSoundSwitchFlipsTheStoredSettingAndItsLook) {
    // Reads with default 1, so a missing key looks like sound on; the 0 after the first tap can
    // only come from a stored value.
    engine::PreferenceStore& store = prefs.Store();
    EXPECT_EQ(store.GetInt("IsSoundOn", 1), 1);
    EXPECT_TRUE(Settings().FindDeep("BtnSound")->FindChild("On")->ActiveSelf());
    TapSetting("BtnSound");
    EXPECT_EQ(store.GetInt("IsSoundOn", 1), 0);
    EXPECT_FALSE(Settings().FindDeep("BtnSound")->FindChild("On")->ActiveSelf());
    EXPECT_TRUE(Settings().FindDeep("BtnSound")->FindChild("Off")->ActiveSelf());
    TapSetting("BtnSound");
    EXPECT_EQ(store.GetInt("IsSoundOn", 1), 1);
}

TEST_F(SettingWindowTest, TheLinksOpenTheTablesPagesAndTheVibrationSwitchFlips) {
    engine::LogCapture log;
    TapSetting("BtnPrivacyPolicy");
    TapSetting("BtnTermsOfService");
    TapSetting("BtnStore");
    EXPECT_TRUE(log.Contains("open link https://example.invalid/bloomhold/privacy"));
    EXPECT_TRUE(log.Contains("open link https://example.invalid/bloomhold/terms"));
    EXPECT_TRUE(log.Contains("open link market://details?id=invalid.example.bloomhold"));
    // The starting state is read, not assumed, so the check holds whatever the default is.
    const bool vibration = Settings().FindDeep("BtnVibration")->FindChild("On")->ActiveSelf();
    TapSetting("BtnVibration");
    EXPECT_NE(Settings().FindDeep("BtnVibration")->FindChild("On")->ActiveSelf(), vibration);
}

TEST_F(SettingWindowTest, TheSocialRewardIsGrantedOnce) {
    engine::GameObject* badge = Settings().FindDeep("FBReward");
    ASSERT_TRUE(Settings().FindDeep("BtnFacebook")->ActiveSelf());
    EXPECT_TRUE(badge->ActiveSelf());
    // The amount is left open: the test compares the balance before, after the claim and after the
    // second press, which may open the link but pay nothing.
    const std::string starsBefore = bloomhold::PlayerProgress::Instance().CurStar.GetValue();
    TapSetting("BtnFacebook");
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    // The follow is stored and the badge hidden while the reward popup is still open, before the
    // claim.
    EXPECT_TRUE(bloomhold::PlayerProgress::Instance().IsFollowedFB.GetValue());
    EXPECT_FALSE(badge->ActiveSelf());
    engine::GameObject* claim = Ui().GetWindow(WindowName::RewardWindow)->gameObject().FindDeep("BtnClaim");
    ASSERT_NE(claim, nullptr);
    TapObject(*claim);
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    const std::string starsAfter = bloomhold::PlayerProgress::Instance().CurStar.GetValue();
    EXPECT_NE(starsAfter, starsBefore);

    // The reward popup may or may not have left the settings open; both are accepted, and the
    // second press needs them open.
    if (!IsOpen(WindowName::SettingWindow)) Tap("BtnSetting");
    engine::LogCapture log;
    TapSetting("BtnFacebook");
    EXPECT_TRUE(log.Contains("open link https://example.invalid/bloomhold/social"));
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(bloomhold::PlayerProgress::Instance().CurStar.GetValue(), starsAfter);
}

TEST_F(SettingWindowTest, TheVersionShowsOnceTheNativeSideAnswers) {
    auto* version = Settings().FindDeep("Version")->GetComponent<engine::Text>();
    EXPECT_EQ(version->GetText(), "");
    // NotifyVersionReceived carries no value, so the name must be in the session before it is
    // called.
    bloomhold::GameSession::Instance().versionName = "1.2.3";
    bloomhold::AdService::NotifyVersionReceived();
    EXPECT_EQ(version->GetText(), "1.2.3");
}

}  // namespace
