/*
 * Follows the endless refill offer on the main screen from its first frame in a fight to the end
 * of its cool-down. Each test sets the player's progress, starts a fight and then runs frames or
 * moves the fake clock to see whether the flag button is up. Taking the offer goes through the
 * refill window and a video answered by the recording native channel. However the offer ends, by
 * time or by a lost fight, the end time is stored, and the next offer is measured from it.
 */
#include <gtest/gtest.h>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "meta/scene/MetaWindows.h"
#include "platform/native/CrossAndroid.h"
#include "platform/support/RecordingNativeChannel.h"
#include "screens/main_screen_support.h"

namespace {

using bloomhold::WindowName;

// The main screen during a fight of a returning player, the real refill and endless windows
// beside it and the recording native side for the video. The shipped endless table: the offer
// shows with at most 10 beans out, for 30 s, and comes again 600 s after it ended.
class RefillOfferTest : public ::testing::Test, protected main_screen_test::MainScreenFixture {
protected:
    // The order matters: progress is written before the screen starts, the native channel needs
    // the running engine, and the fighting state comes last, so the step after it is the first
    // frame in which an offer can appear.
    void StartFight(int mission = 5) {
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
        bloomhold::PlayerProgress::Instance().CurMission.SetValue(mission);
        Start([] { bloomhold::RegisterMetaWindows(); });
        native = &platform_test::RecordingNativeChannel::Install(Runner().engine());
        (void)bloomhold::CrossAndroid::Instance();  // the scene's receiver of native answers
        bloomhold::PlayerProgress::SetGameStateValue(static_cast<std::int32_t>(bloomhold::GameState::Fighting));
        Runner().Step();
    }
    engine::GameObject& Flag() { return *Find("BtnEndlessFlag"); }
    engine::SkeletonAnimation& Ani() { return *Main().Refs().refillAni.Get(); }

    // Null until StartFight installs the channel on the engine.
    platform_test::RecordingNativeChannel* native = nullptr;
};

TEST_F(RefillOfferTest, TheOfferComesInAFightPlaysStartThenIdleAndEndsAfterItsTime) {
    StartFight();
    ASSERT_TRUE(Flag().ActiveSelf());
    EXPECT_TRUE(Main().IsRefillShown());
    EXPECT_EQ(Ani().CurrentAnimation(0), "start");
    Runner().RunForRealSeconds(1.0);
    EXPECT_EQ(Ani().CurrentAnimation(0), "idle");
    // Together with the second above this makes 30.5 s, just past the 30 s the offer lasts, so the
    // closing animation is playing but the flag is still there.
    Runner().RunForRealSeconds(29.5);
    EXPECT_EQ(Ani().CurrentAnimation(0), "end");
    Runner().RunForRealSeconds(1.0);
    EXPECT_FALSE(Flag().ActiveSelf());
    EXPECT_FALSE(Main().IsRefillShown());
    // The cool-down starts from the stored end: no offer for 600 s.
    EXPECT_NE(bloomhold::PlayerProgress::Instance().EndlessLastEndTime.GetValue(), "0");
    Runner().RunForRealSeconds(2.0);
    EXPECT_FALSE(Flag().ActiveSelf());
    // Moves only the clock, past the 600 s cool-down, without running frames; the run after it
    // gives the screen time to notice.
    clock.Advance(std::chrono::seconds(601));
    Runner().RunForRealSeconds(1.5);
    EXPECT_TRUE(Flag().ActiveSelf());
}

TEST_F(RefillOfferTest, NoOfferOnTutorialMissionsBeforeTheRebirthOrOutsideAFight) {
    // Each of the three checks breaks one condition and keeps the others met: first the mission,
    // then the rebirth, then the fight.
    StartFight(0);
    EXPECT_FALSE(Flag().ActiveSelf());
    bloomhold::PlayerProgress::Instance().CurMission.SetValue(5);
    bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(false);
    Runner().RunForRealSeconds(1.5);
    EXPECT_FALSE(Flag().ActiveSelf());
    bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
    bloomhold::PlayerProgress::SetGameStateValue(static_cast<std::int32_t>(bloomhold::GameState::Idle));
    Runner().RunForRealSeconds(1.5);
    EXPECT_FALSE(Flag().ActiveSelf());
}

TEST_F(RefillOfferTest, AStoredEndTimeThatDoesNotReadCountsAsNever) {
    bloomhold::PlayerProgress::Instance().EndlessLastEndTime.SetValue("30/12/2026 10:00");
    // Capturing starts before the fight, because the stored time is read while the screen comes
    // up.
    engine::LogCapture log;
    StartFight();
    EXPECT_TRUE(Flag().ActiveSelf());
    EXPECT_TRUE(log.Contains("EndlessLastEndTime"));
}

TEST_F(RefillOfferTest, TakingTheOfferThroughItsVideoStartsTheEndlessRunAndStopsTheCountdown) {
    StartFight();
    TapObject(Flag());
    ASSERT_TRUE(IsOpen(WindowName::AutoRefillWindow));
    engine::GameObject* claim = Ui().GetWindow(WindowName::AutoRefillWindow)->gameObject().FindDeep("BtnClaim");
    ASSERT_NE(claim, nullptr);
    TapObject(*claim);
    // The press must ask for exactly one video, and nothing is granted until the native side
    // reports it complete.
    ASSERT_EQ(native->CountOf("showRewardVideo"), 1u);
    native->CompleteVideo();
    Runner().Step(2);
    EXPECT_FALSE(Flag().ActiveSelf());
    EXPECT_FALSE(Main().IsRefillCountingDown());
    const auto* event = native->Last("LogEvent");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(std::get<std::string>(event->args.at(0)), "bloomhold_video_reward_autorefill");
    // The endless run is on, then its screen stamps the cool-down: no new offer comes, not
    // even for a frame.
    for (int i = 0; i < 90; ++i) {
        // Stepping one frame at a time catches an offer that appears and vanishes between two
        // checks, which a single longer run would miss.
        Runner().Step();
        ASSERT_FALSE(Flag().ActiveSelf()) << "frame " << i;
    }
}

TEST_F(RefillOfferTest, NoOfferWhileAnEndlessRunIsOn) {
    // Set before the fight starts, since otherwise its first frame would already bring the offer.
    bloomhold::GameSession::Instance().isEndlessActive = true;
    StartFight();
    Runner().RunForRealSeconds(1.5);
    EXPECT_FALSE(Flag().ActiveSelf());
}

TEST_F(RefillOfferTest, ALostFightTakesTheOfferDownAtOnce) {
    StartFight();
    ASSERT_TRUE(Flag().ActiveSelf());
    // No frame runs between this call and the checks, so the flag has to go down within the call
    // itself.
    Main().FightFailed();  // the hub's broadcast
    EXPECT_FALSE(Flag().ActiveSelf());
    EXPECT_FALSE(Main().IsRefillCountingDown());
    // A lost fight also stores the end time, so the cool-down applies although the offer did not
    // run its full time.
    EXPECT_NE(bloomhold::PlayerProgress::Instance().EndlessLastEndTime.GetValue(), "0");
}

}  // namespace
