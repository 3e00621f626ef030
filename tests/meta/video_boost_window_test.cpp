// The video boost window: both boosts through presses and videos completed by the native side,
// their labels counting real seconds while the popup stands game time still, and the one free
// speed-up of the tutorial's guide 33.
#include <gtest/gtest.h>

#include "battle/boosts/WatchVideoAddCoinRateManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "meta/boost/BoostTemplates.h"
#include "meta/boost/WatchVideoAddCoinWindow.h"
#include "popup_test_support.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide_player.h"

namespace {

using bloomhold::WatchVideoAddCoinWindow;
using bloomhold::WindowName;

class VideoBoostWindowTest : public ::testing::Test, public meta_test::PopupFixture {
protected:
    VideoBoostWindowTest() : PopupFixture({bloomhold::BuildWatchVideoAddCoinWindow}) {
        bloomhold::GuideProgress::Instance().UnlockReborn.SetValue(true);  // boosts come with the rebirth
        boosts = runner.scene().CreateObject("Boosts").AddComponent<bloomhold::WatchVideoAddCoinRateManager>();
        runner.Step();
    }
    WatchVideoAddCoinWindow& Boost() { return Window<WatchVideoAddCoinWindow>(WindowName::WatchVideoAddCoinWindow); }
    const bloomhold::WatchVideoAddCoinWindowRefs& Refs() { return Boost().Refs(); }

    engine::Ref<bloomhold::WatchVideoAddCoinRateManager> boosts;
};

TEST_F(VideoBoostWindowTest, TheCoinBoostStartsAfterItsVideoAndItsLabelCountsRealSecondsWhileGameTimeStandsStill) {
    Open(WindowName::WatchVideoAddCoinWindow);
    EXPECT_EQ(Refs().leftAddCoinTimeTxt->GetText(), "00:00:00");
    EXPECT_TRUE(Refs().btnWatchVideoAddCoin->Interactable());
    Click(Refs().btnWatchVideoAddCoin);
    EXPECT_EQ(LastPlacement(), 7);
    EXPECT_EQ(bloomhold::GameSession::Instance().videoCoinRate, 0.0f);  // not before the video's end
    native->CompleteVideo();
    runner.RunForRealSeconds(0.5);
    EXPECT_NE(bloomhold::GameSession::Instance().videoCoinRate, 0.0f);
    EXPECT_EQ(Refs().leftAddCoinTimeTxt->GetText(), "0:30:00");
    EXPECT_FALSE(Refs().btnWatchVideoAddCoin->Interactable());
    EXPECT_TRUE(Refs().effAddCoin->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    runner.RunForRealSeconds(3.0);
    EXPECT_EQ(Refs().leftAddCoinTimeTxt->GetText(), "0:29:57");
    EXPECT_NEAR(Refs().leftAddCoinSlider->Value(), 1797.0f / 1800.0f, 1e-4f);
    const std::size_t asked = VideoRequests();
    Click(Refs().btnWatchVideoAddCoin);  // running: the button takes no press
    EXPECT_EQ(VideoRequests(), asked);
    Click(Refs().btnClose);
    EXPECT_TRUE(Idle());
}

TEST_F(VideoBoostWindowTest, OutsideTheTutorialTheSpeedUpAlwaysAsksForAVideoAndItsFirstPressIsRemembered) {
    Open(WindowName::WatchVideoAddCoinWindow);
    EXPECT_FALSE(Refs().freePart->ActiveSelf());
    EXPECT_TRUE(Refs().unFreePart->ActiveSelf());
    Click(Refs().btnWatchVideoSpeedUp);
    EXPECT_EQ(LastPlacement(), 9);
    EXPECT_TRUE(engine::Prefs::Current().HasKey("GuidedWatchAdSpeedUp"));  // whether or not it is watched
    EXPECT_FALSE(boosts->GetIsSpeedUP());
    CompleteVideo();
    EXPECT_TRUE(boosts->GetIsSpeedUP());
    EXPECT_FALSE(Refs().btnWatchVideoSpeedUp->Interactable());
    EXPECT_EQ(Refs().leftSpeedUpTxt->GetText(), "0:10:00");
    runner.RunForRealSeconds(2.0);
    EXPECT_EQ(Refs().leftSpeedUpTxt->GetText(), "0:09:58");
}

TEST_F(VideoBoostWindowTest, DuringGuide33TheFirstSpeedUpPressIsFreeAndTheSecondAsksForAVideo) {
    ASSERT_TRUE(guide->CheckTrigger("rebornEnd", 2));
    ASSERT_TRUE(guide->IsGuidingId(33));
    Open(WindowName::WatchVideoAddCoinWindow);  // what the main screen's speed-up button does
    EXPECT_TRUE(Refs().freePart->ActiveSelf());
    // The player taps what the tutorial shows: the first step's panel and highlight, then the
    // highlight over "BtnWatch", which hands the press to the button.
    engine::UiDriver finger(runner);
    guide_play_test::PlayGuide(runner, finger, 40, 0.2);
    EXPECT_FALSE(guide->IsGuiding());
    EXPECT_EQ(VideoRequests(), 0u);
    EXPECT_TRUE(boosts->GetIsSpeedUP());
    EXPECT_FALSE(Refs().freePart->ActiveSelf());
    // The speed-up runs out; the next press needs a video.
    runner.RunForRealSeconds(601.0);
    ASSERT_FALSE(boosts->GetIsSpeedUP());
    Click(Refs().btnWatchVideoSpeedUp);
    EXPECT_EQ(VideoRequests(), 1u);
    EXPECT_EQ(LastPlacement(), 9);
}

}  // namespace
