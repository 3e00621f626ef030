// The loop sound (a pet cage waiting on the field): it plays at once and once more 10 s of real
// time later unless stopped first; restarting, stopping twice or stopping its source directly
// never leaks a pooled source nor gives one back twice.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "sound_test_support.h"

namespace {

using bloomhold::SoundType;

class SoundLoop : public sound_test::SoundTest {
protected:
    static constexpr int kRepeatFrames = 600;  // 10 s at 60 frames a second
};

TEST_F(SoundLoop, PlaysAtOnceAndOnceMoreAfterTenRealSecondsEvenWhileTheGameIsStopped) {
    engine::Time::SetTimeScale(0.0f);
    auto source = Sound().PlaySoundLoop(SoundType::help);  // a 1 s clip
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(Sound().LoopSoundType(), SoundType::help);
    EXPECT_EQ(Sound().LoopSource(), source);
    EXPECT_TRUE(Sound().IsLoopRepeatPending());

    Frames(kRepeatFrames - 1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Sound().SourcesInUse(), 1u);  // held as the loop source until StopLoop
    EXPECT_FLOAT_EQ(Sound().LoopCountdown(), 1.0f);
    Frames(1);
    EXPECT_EQ(Sound().SourcesInUse(), 2u);  // the repeat plays on a further source
    EXPECT_FALSE(Sound().IsLoopRepeatPending());
    EXPECT_FLOAT_EQ(Sound().LoopCountdown(), 10.0f);
    Frames(60);
    EXPECT_EQ(Sound().SourcesInUse(), 1u);  // the repeat gave its source back
    Frames(3 * kRepeatFrames);
    EXPECT_EQ(Sound().SourcesInUse(), 1u);  // and never plays again
    EXPECT_EQ(Sound().SourcePool().CountAll(), 2);
}

TEST_F(SoundLoop, StopLoopBeforeTheRepeatCancelsItAndGivesTheSourceBackOnce) {
    auto source = Sound().PlaySoundLoop(SoundType::help);
    Frames(kRepeatFrames - 30);
    Sound().StopLoop();
    EXPECT_FALSE(Sound().LoopSource());
    EXPECT_FALSE(Sound().IsLoopRepeatPending());
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    EXPECT_EQ(Sound().SourcePool().FreeCount(), 1u);

    log.Clear();
    Sound().StopLoop();  // the second cage touched: nothing more to give back
    EXPECT_EQ(Sound().SourcePool().FreeCount(), 1u);
    EXPECT_TRUE(log.Entries().empty());
    Frames(2 * kRepeatFrames);
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    EXPECT_EQ(Sound().SourcePool().CountAll(), 1);
}

TEST_F(SoundLoop, StartStopStartLeaksNothing) {
    for (int round = 0; round < 5; ++round) {
        auto source = Sound().PlaySoundLoop(SoundType::help);
        ASSERT_TRUE(source);
        Frames(30);
        Sound().StopLoop();
    }
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    EXPECT_EQ(Sound().SourcePool().CountAll(), 1);
    EXPECT_FALSE(log.Contains("Internal error"));
}

// Two cages on the field: the second start ends the first loop sound, so one source is held
// and one repeat comes.
TEST_F(SoundLoop, ASecondStartReplacesTheFirstLoopSound) {
    auto first = Sound().PlaySoundLoop(SoundType::help);
    Frames(60);
    auto second = Sound().PlaySoundLoop(SoundType::help);
    EXPECT_EQ(Sound().SourcesInUse(), 1u);
    EXPECT_EQ(Sound().LoopSource(), second);
    EXPECT_EQ(second.Get(), first.Get());  // the first source came back and was lent again
    Frames(kRepeatFrames);
    EXPECT_EQ(Sound().SourcesInUse(), 2u);  // one repeat, not two
    Frames(60);
    EXPECT_EQ(Sound().SourcesInUse(), 1u);
    Sound().StopLoop();
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    EXPECT_FALSE(log.Contains("Internal error"));
}

TEST_F(SoundLoop, StoppingTheLoopSourceDirectlyLeavesNothingForStopLoopToGiveBack) {
    auto source = Sound().PlaySoundLoop(SoundType::help);
    Sound().StopAudioSource(source);
    EXPECT_FALSE(Sound().LoopSource());
    EXPECT_TRUE(Sound().IsLoopRepeatPending());  // only StopLoop cancels the repeat
    log.Clear();
    Sound().StopLoop();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Sound().SourcePool().FreeCount(), 1u);
}

TEST_F(SoundLoop, WithSoundOffTheTypeIsRememberedAndNothingPlaysNorRepeats) {
    Sound().SetIsSoundOn(false);
    EXPECT_FALSE(Sound().PlaySoundLoop(SoundType::help));
    EXPECT_EQ(Sound().LoopSoundType(), SoundType::help);
    EXPECT_FALSE(Sound().IsLoopRepeatPending());

    // Switched off after the start: the repeat comes due but plays nothing.
    Sound().SetIsSoundOn(true);
    auto source = Sound().PlaySoundLoop(SoundType::help);
    ASSERT_TRUE(source);
    Sound().SetIsSoundOn(false);
    Frames(kRepeatFrames + 1);
    EXPECT_FALSE(Sound().IsLoopRepeatPending());
    EXPECT_EQ(Sound().SourcesInUse(), 1u);  // only the held loop source
}

}  // namespace
