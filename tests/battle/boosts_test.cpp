// The video boosts: judged from their stored dates (also after a restart and after the clock
// went back), counted down in real seconds, locked before the rebirth feature, cancelled by a
// rebirth, and a second speed-up grant applied once.
#include "battle/boosts/WatchVideoAddCoinRateManager.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::WatchVideoAddCoinRateManager;

class VideoBoostTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Tables().gameConfig.addCoinDurtaion = 600.0f;
        Tables().gameConfig.addCoinRate1 = 1.0f;
        Tables().gameConfig.speedupDuration = 300.0f;
        Tables().gameConfig.speedupRate = 1.0f;
        Guides().UnlockReborn.SetValue(true);
    }

    // The scene with the boosts manager, through its first frame.
    WatchVideoAddCoinRateManager& Start() {
        BuildSkills();
        changes_ = Boosts().OnAddCoinRateChanged.Subscribe([this] { ++changes; });
        Runner().Step();
        return Boosts();
    }

    WatchVideoAddCoinRateManager& Boosts() { return *Skills().videoBoosts; }

    void WatchedSecondsAgo(bloomhold::DateTimePref& date, int seconds) { date.SetValue(clock.NowLocal().AddSeconds(-seconds)); }

    void TearDown() override {
        changes_.Cancel();
        SkillsTest::TearDown();
    }

    int changes = 0;

private:
    engine::Subscription changes_;
};

TEST_F(VideoBoostTest, ACoinBoostWatchedBeforeAClosedAppGoesOnWithTheTimeLeft) {
    WatchedSecondsAgo(Progress().LastWatchVideoAddCoinTime, 10);
    Start();
    EXPECT_FLOAT_EQ(Session().videoCoinRate, 1.0f);
    EXPECT_FLOAT_EQ(Session().GetCoinRewardMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(Boosts().addCoinLeftTime, 590.0f);
    EXPECT_EQ(changes, 2);  // one per computation

    // The app closes for 100 s and starts again.
    clock.AdvanceSeconds(100);
    RestartProcess();
    Start();
    EXPECT_FLOAT_EQ(Boosts().addCoinLeftTime, 490.0f);
    // Counted in real seconds, also while a popup pauses game time.
    Time().Pause();
    Runner().RunForRealSeconds(3.05);
    EXPECT_FLOAT_EQ(Boosts().addCoinLeftTime, 487.0f);
}

TEST_F(VideoBoostTest, ABoostEndsWhenItsTimeRunsOut) {
    Tables().gameConfig.addCoinDurtaion = 5.0f;
    Tables().gameConfig.speedupDuration = 3.0f;
    WatchedSecondsAgo(Progress().LastWatchVideoAddCoinTime, 0);
    WatchedSecondsAgo(Progress().LastWatchVideoSpeedUpTime, 0);
    Start();
    EXPECT_TRUE(Boosts().GetIsSpeedUP());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    changes = 0;
    Runner().RunForRealSeconds(3.05);
    EXPECT_FALSE(Boosts().GetIsSpeedUP());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Session().videoCoinRate, 1.0f);
    Runner().RunForRealSeconds(2.0);
    EXPECT_FLOAT_EQ(Session().videoCoinRate, 0.0f);
    EXPECT_FLOAT_EQ(Boosts().addCoinRate, 0.0f);
    EXPECT_EQ(changes, 2);
}

TEST_F(VideoBoostTest, NothingHappensBeforeTheRebirthFeatureIsUnlocked) {
    Guides().UnlockReborn.SetValue(false);
    WatchedSecondsAgo(Progress().LastWatchVideoAddCoinTime, 100);
    WatchedSecondsAgo(Progress().LastWatchVideoSpeedUpTime, 100);
    Start();
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(Session().videoCoinRate, 0.0f);
    EXPECT_FALSE(Boosts().GetIsSpeedUP());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    // A date stored earlier is judged at the first computation after the unlock.
    Guides().UnlockReborn.SetValue(true);
    clock.AdvanceSeconds(50);
    Boosts().CalculateSpeedUpState();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Boosts().GetIsSpeedUP());
    EXPECT_FLOAT_EQ(Boosts().speedUpLeftTime, 150.0f);
}

TEST_F(VideoBoostTest, ARebirthDuringASpeedUpLowersTheScaleAtOnceAndForgetsBothDates) {
    WatchedSecondsAgo(Progress().LastWatchVideoAddCoinTime, 20);
    WatchedSecondsAgo(Progress().LastWatchVideoSpeedUpTime, 20);
    Start();
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    Controller().Refs().videoBoosts->ReloadMission();  // the controller's rebirth
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Boosts().GetIsSpeedUP());
    EXPECT_FLOAT_EQ(Session().videoCoinRate, 0.0f);
    EXPECT_FLOAT_EQ(Boosts().addCoinLeftTime, 0.0f);
    EXPECT_FLOAT_EQ(Boosts().speedUpLeftTime, 0.0f);
    EXPECT_EQ(Progress().LastWatchVideoAddCoinTime.GetValue(), engine::DateTime::MinValue());
    EXPECT_EQ(Progress().LastWatchVideoSpeedUpTime.GetValue(), engine::DateTime::MinValue());
    EXPECT_FALSE(Boosts().IsCoinCountdownRunning() || Boosts().IsSpeedUpCountdownRunning());
    Runner().RunForRealSeconds(2.0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(VideoBoostTest, ASecondSpeedUpGrantRestartsTheCountdownInsteadOfSpeedingUpTwice) {
    WatchedSecondsAgo(Progress().LastWatchVideoSpeedUpTime, 100);
    Start();
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    // The boost window stores a new watch and computes again (or a video callback comes twice).
    WatchedSecondsAgo(Progress().LastWatchVideoSpeedUpTime, 0);
    Boosts().CalculateSpeedUpState();
    Boosts().CalculateSpeedUpState();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    EXPECT_EQ(Manager().SpeedUpCount(), 1);
    EXPECT_FLOAT_EQ(Boosts().speedUpLeftTime, 300.0f);
    Runner().RunForRealSeconds(2.05);
    EXPECT_FLOAT_EQ(Boosts().speedUpLeftTime, 298.0f);  // one countdown
    Boosts().ReloadMission();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(VideoBoostTest, AClockSetBackNeverGivesMoreThanTheDuration) {
    // Watched "tomorrow": the phone's clock went back a day since.
    Progress().LastWatchVideoAddCoinTime.SetValue(clock.NowLocal().AddDays(1));
    Start();
    EXPECT_FLOAT_EQ(Boosts().addCoinLeftTime, 600.0f);
}

TEST_F(VideoBoostTest, AnOldWatchGrantsNothing) {
    WatchedSecondsAgo(Progress().LastWatchVideoAddCoinTime, 601);
    Start();
    EXPECT_FLOAT_EQ(Session().videoCoinRate, 0.0f);
    EXPECT_FALSE(Boosts().IsCoinCountdownRunning());
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace battle_test
