/*
 * Checks the fight screen's boss countdown, hit point bar, mission text and lower part through
 * FightFixture. Most countdown tests use mission 10 with its 30 s limit: they begin a boss fight,
 * run game time to either side of the limit and count the FightFailed calls. Conditions such as
 * living enemies or a running guide are switched on the fixture between runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "fight_test_support.h"
#include "screens/guide/GuideSignals.h"

namespace {

using namespace fight_test;
using bloomhold::WindowName;

TEST(BossCountdown, StartsFromTheBossTimeLimitOfTheMission) {
    struct Case {
        int mission;
        bool guidedReborn;
        const char* shown;
    };
    // Mission 20 has 15 s until the guided rebirth is done and 30 s after it, while mission 0
    // stays at 15 s either way.
    for (const Case& c : std::vector<Case>{{0, false, "15.00"}, {0, true, "15.00"}, {10, false, "30.00"},
                                           {20, false, "15.00"}, {20, true, "30.00"}, {30, false, "30.00"}}) {
        SCOPED_TRACE(c.mission);
        FightFixture f;
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(c.guidedReborn);
        f.Begin(c.mission, true);
        EXPECT_EQ(f.Countdown(), c.shown);
        // The bar holds the share of the limit that is left, so it starts full for 15 s and 30 s
        // alike.
        EXPECT_FLOAT_EQ(f.TimeBar(), 1.0f);
        EXPECT_TRUE(f.BossPartShown());
        EXPECT_TRUE(f.window->IsCountingDown());
    }
}

TEST(BossCountdown, AnOrdinaryMissionHasNoCountdownAndNoBossPart) {
    FightFixture f;
    f.Begin(11, false);
    EXPECT_FALSE(f.window->IsCountingDown());
    EXPECT_FALSE(f.BossPartShown());
    // Twice the longest limit used here, so a hidden countdown would have run out.
    f.Run(60.0);
    EXPECT_EQ(f.battle->failedCalls, 0);
}

TEST(BossCountdown, RunningOutWithZombiesLeftFailsTheFightExactlyOnce) {
    FightFixture f;
    f.Begin(10, true);
    f.Run(29.0);
    EXPECT_EQ(f.battle->failedCalls, 0);
    // 30.1 s in total, just past the limit; the further 30 s below would expose a countdown that
    // restarts or reports again.
    f.Run(1.1);
    EXPECT_EQ(f.battle->failedCalls, 1);
    EXPECT_FALSE(f.window->IsCountingDown());
    f.Run(30.0);
    EXPECT_EQ(f.battle->failedCalls, 1);
}

TEST(BossCountdown, RunningOutAfterTheLastZombieDiedCallsNothing) {
    FightFixture f;
    f.Begin(10, true);
    f.Run(20.0);
    // The last enemy dies with 10 s left, and the 11 s that follow carry the countdown past its
    // end.
    f.battle->hasEnemy = false;
    f.Run(11.0);
    EXPECT_EQ(f.battle->failedCalls, 0);
    EXPECT_FALSE(f.window->IsCountingDown());
}

// Each case supplies a switch for one reason to hold the countdown, called with true before the
// fight and false to let it go.
TEST(BossCountdown, StandsStillUntilTheWaveIsReadyWhileTimeIsAddedAndWhileAGuideRuns) {
    struct Case {
        const char* name;
        void (*hold)(FightFixture&, bool);
    };
    const std::vector<Case> cases = {
        {"wave still spawning", [](FightFixture& f, bool on) { f.battle->spawnEnded = !on; }},
        {"time-adding skill", [](FightFixture&, bool on) { bloomhold::GameSession::Instance().isTimeAdded = on; }},
        {"guide step", [](FightFixture& f, bool on) { f.guide = on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightFixture f;
        c.hold(f, true);
        f.Begin(10, true);
        // Longer than the 30 s limit, so a countdown that was not held would already have failed
        // the fight.
        f.Run(45.0);
        EXPECT_EQ(f.Countdown(), "30.00");
        EXPECT_EQ(f.battle->failedCalls, 0);
        c.hold(f, false);
        f.Run(10.0);
        EXPECT_NEAR(std::stof(f.Countdown()), 20.0f, 0.05f);
        // Together with the 10 s above this makes 31 s of free running, so the held 45 s were not
        // counted.
        f.Run(21.0);
        EXPECT_EQ(f.battle->failedCalls, 1);
    }
}

TEST(BossCountdown, StandsStillWhileGameTimeIsStopped) {
    FightFixture f;
    f.Begin(10, true);
    engine::Time::SetTimeScale(0.0f);
    // Runs by real seconds, because game time does not advance at a scale of 0.
    f.runner.RunForRealSeconds(40.0);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(f.Countdown(), "30.00");
    EXPECT_EQ(f.battle->failedCalls, 0);
}

TEST(BossCountdown, TheWarningTintShowsBelowFiveSecondsAndANewCountdownHidesIt) {
    FightFixture f;
    engine::GameObject& tint = *f.Refs().colorPart;
    f.Begin(10, true);
    // Leaves 5.5 s, still above the warning bound.
    f.Run(24.5);
    EXPECT_FALSE(tint.ActiveSelf());
    f.Run(0.6);  // about 4.9 s left
    EXPECT_TRUE(tint.ActiveSelf());
    f.Begin(10, true);  // restart from the failed screen
    EXPECT_FALSE(tint.ActiveSelf());
    EXPECT_EQ(f.Countdown(), "30.00");
}

TEST(BossCountdown, AFinishedBossFightNeverFailsALaterMission) {
    struct Case {
        const char* name;
        bool closeWindow;  // the controller closes the screen at FightSucceed
    };
    for (const Case& c : {Case{"screen closed and reopened", true}, Case{"screen left open", false}}) {
        SCOPED_TRACE(c.name);
        FightFixture f;
        f.Begin(10, true);
        // Leaves 3 s on the boss countdown. Had it survived the success, it would run out during
        // the 10 s of mission 11, where an enemy is alive again.
        f.Run(27.0);
        if (c.closeWindow)
            f.Succeed();
        else
            bloomhold::FightStateHub::Instance().FightSucceed();
        EXPECT_FALSE(f.window->IsCountingDown());
        EXPECT_FALSE(f.BossPartShown());
        f.battle->hasEnemy = true;  // the next mission's wave
        f.Begin(11, false);
        f.Run(10.0);
        EXPECT_EQ(f.battle->failedCalls, 0);
    }
}

TEST(BossCountdown, ABossFightBegunAgainKeepsOnlyOneCountdown) {
    FightFixture f;
    f.Begin(10, true);
    f.Run(20.0);
    f.Begin(10, true);
    // The first countdown had 10 s left at the second begin, so if it were still running it would
    // fail the fight within these 29 s.
    f.Run(29.0);
    EXPECT_EQ(f.battle->failedCalls, 0);
    f.Run(1.1);
    EXPECT_EQ(f.battle->failedCalls, 1);
}

TEST(AddBossTime, TheBarClimbsToAThirdInHalfASecondThenTenSecondsRemain) {
    FightFixture f;
    f.Begin(10, true);
    f.Run(30.1);
    ASSERT_EQ(f.battle->failedCalls, 1);
    f.Again();
    EXPECT_FLOAT_EQ(f.TimeBar(), 0.0f);
    f.Run(0.25);
    // 0.25 s is half of the climb, so the bar stands at half of a third.
    EXPECT_NEAR(f.TimeBar(), 1.0f / 6.0f, 0.02f);
    // The quarter second already run is 15 frames. The loop steps until the countdown text jumps
    // to its new value, and the bound of 60 keeps it from running forever if that does not happen.
    int frames = 15;
    while (std::stof(f.Countdown()) < 9.0f && frames < 60) {
        f.runner.Step();
        ++frames;
    }
    // Half a second of 1/60 s frames, then a countdown of 10 s of the 30 s limit, which has
    // already moved by the end of its first frame.
    EXPECT_NEAR(frames, 31, 1);
    // The exact value is 9.9833 but the text has two decimals, 9.98, so the tolerance has to cover
    // the rounding.
    EXPECT_NEAR(std::stof(f.Countdown()), 10.0f - 1.0f / 60.0f, 0.006f);
    EXPECT_NEAR(f.TimeBar(), 1.0f / 3.0f, 0.001f);
    // Stops about 0.2 s short of the end; the next 0.3 s cross it and bring the second failure.
    f.Run(9.8);
    EXPECT_EQ(f.battle->failedCalls, 1);
    f.Run(0.3);
    EXPECT_EQ(f.battle->failedCalls, 2);
}

TEST(FightScreen, MissionTextIsEmptyInTheTutorialFights) {
    FightFixture f;
    f.Begin(-2, false);
    EXPECT_EQ(f.Refs().missionTxt->GetText(), "");
    f.Begin(7, false);
    EXPECT_EQ(f.Refs().missionTxt->GetText(), "Mission : 7");
}

TEST(FightScreen, TheBossBarShowsTheShareOfHitPointsLeft) {
    struct Case {
        const char* cur;
        const char* total;
        float bar;
        float within = 0.0f;  // the divide reads the divisor's lead digits only
    };
    FightFixture f;
    f.Begin(10, true);
    f.runner.Step();  // subscriptions are made before the first frame
    // 5 of 1000 would be 0.5 and 0 of 1000 would be 0, yet both show 1, the bar's lowest value.
    // The last pair is too large for 64 bits, which is why hit points travel as text.
    for (const Case& c : std::vector<Case>{{"1000", "1000", 100.f}, {"500", "1000", 50.f}, {"5", "1000", 1.f},
                                           {"0", "1000", 1.f}, {"123456789012345678901", "246913578024691357802", 50.f, 1.f}}) {
        SCOPED_TRACE(c.cur);
        f.battle->hits.Raise(c.cur, c.total);
        EXPECT_NEAR(f.Refs().bloodSlider->Value(), c.bar, c.within);
        EXPECT_EQ(f.Refs().bloodTxt->GetText(), std::string(c.cur) + " / " + c.total);
    }
    const float before = f.Refs().bloodSlider->Value();
    f.battle->boss = false;
    // On a boss mission this hit would drop the bar from about 50 to 1, so an unwanted update
    // could not go unnoticed.
    f.battle->hits.Raise("1", "1000");
    EXPECT_FLOAT_EQ(f.Refs().bloodSlider->Value(), before);  // a hit on an ordinary mission changes nothing
}

TEST(FightScreen, TheLowerPartGivesWayToTabWindowsTheFailedPopupAndGuides) {
    FightFixture f;
    engine::GameObject& part = *f.Refs().hidePart;
    f.Begin(5, false);
    f.runner.Step();
    EXPECT_TRUE(part.ActiveSelf());
    f.Manager().ShowWindow(WindowName::PlayerWindow);
    EXPECT_FALSE(part.ActiveSelf());
    f.Manager().HideWindow(WindowName::PlayerWindow);
    // The part comes back after the closing has had time to finish, whereas showing a window hides
    // it at once.
    f.runner.RunForRealSeconds(1.0);
    EXPECT_TRUE(part.ActiveSelf());
    f.Manager().ShowWindow(WindowName::FightFailedWindow);
    EXPECT_FALSE(part.ActiveSelf());
    f.Manager().HideWindow(WindowName::FightFailedWindow);
    f.runner.RunForRealSeconds(1.0);
    EXPECT_TRUE(part.ActiveSelf());
    f.guide = true;
    // The flag is set first, so the window finds a guide running when the signal makes it look
    // again.
    bloomhold::GuideSignals::Instance().OnGuideStateChanged.Raise();
    EXPECT_FALSE(part.ActiveSelf());
}

TEST(FightScreen, TheMissionTitlePlaysWhenTheMissionHasJustAdvanced) {
    FightFixture f;
    // Set before Begin, since the title is triggered while the fight starts.
    bloomhold::GameSession::Instance().missionAdvanced = true;
    f.Begin(3, false);
    EXPECT_TRUE(f.Refs().missionTitleAni->IsTriggerSet("show"));
}

}  // namespace
