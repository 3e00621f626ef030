/*
 * Drives the timer manager with a wall clock moved by hand and a headless engine, so that each
 * test decides how much time passes between frames. A test adds timers, steps frames, then reads
 * the list its callbacks append to or asks whether an id is in the table. A new timer joins the
 * table at the next frame, so expectations count frames as well as seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessRunner.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/Time.h"
#include "foundation/time/TimerManager.h"

namespace {

using bloomhold::TimerManager;

class TimerTest : public ::testing::Test {
protected:
    // One frame after moving the wall clock on by `seconds`.
    void Frame(double seconds = 0.0) {
        // Cut to whole milliseconds. The clock moves first, so that the frame run by Step already
        // sees the new time.
        clock_.Advance(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
        runner_.Step();
    }

    engine::FakeWallClock clock_{*engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0)};
    // Members are built in this order and destroyed in reverse, so the fake clock is installed
    // before the runner is built and outlives it.
    engine::ScopedWallClock useClock_{clock_};
    engine::HeadlessRunner runner_;
    engine::Ref<TimerManager> timers_ = TimerManager::Instance();
    std::vector<std::string> fired_;
};

TEST_F(TimerTest, IdsRiseFromZero) {
    EXPECT_EQ(timers_->AddTimer(1, nullptr, 1)->timerId, 0);
    // Draws from the same counter as AddTimer, so the next timer gets 2.
    EXPECT_EQ(timers_->MakeTimerID(), 1);
    EXPECT_EQ(timers_->AddTimer(1, nullptr, 1)->timerId, 2);
}

TEST_F(TimerTest, ARepeatCountOfThreeFiresThreeTimesAnIntervalApartThenIsGone) {
    const int id = timers_->AddTimer(1.0f, [this] { fired_.push_back("t"); }, 3)->timerId;
    EXPECT_FALSE(timers_->HasTimerTask(id));  // joins the table at the next frame
    Frame(0.5);
    EXPECT_TRUE(timers_->HasTimerTask(id));
    EXPECT_TRUE(fired_.empty());
    Frame(0.5);
    Frame(0.5);
    // 1.5 s have passed since AddTimer: the firing due at 1 s has come, the one due at 2 s has
    // not. The next frames end at 2 s and 3 s.
    EXPECT_EQ(fired_.size(), 1u);
    Frame(0.5);
    Frame(1.0);
    EXPECT_EQ(fired_.size(), 3u);
    EXPECT_FALSE(timers_->HasTimerTask(id));
    Frame(5.0);
    EXPECT_EQ(fired_.size(), 3u);
}

TEST_F(TimerTest, ARepeatCountOfZeroFiresUntilRemoved) {
    const int id = timers_->AddTimer(1.0f, [this] { fired_.push_back("t"); }, 0)->timerId;
    for (int i = 0; i < 10; ++i) Frame(1.0);
    EXPECT_EQ(fired_.size(), 10u);
    timers_->RemoveTimerTask(id);
    EXPECT_FALSE(timers_->HasTimerTask(id));
    Frame(1.0);
    EXPECT_EQ(fired_.size(), 10u);
}

TEST_F(TimerTest, ATimerThatFellBehindCatchesUpOneFiringPerFrame) {
    timers_->AddTimer(1.0f, [this] { fired_.push_back("t"); }, 0);
    Frame();
    Frame(5.0);  // five intervals at once (the app was in the background)
    EXPECT_EQ(fired_.size(), 1u);
    // Four of these six frames fire the intervals still owed; the last two add nothing.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(fired_.size(), 5u);
}

TEST_F(TimerTest, ATimerRemovedBeforeItJoinedNeverFires) {
    const int id = timers_->AddTimer(0.0f, [this] { fired_.push_back("cancelled"); }, 1)->timerId;
    timers_->RemoveTimerTask(id);
    Frame(1.0);
    Frame(1.0);
    EXPECT_TRUE(fired_.empty());
}

TEST_F(TimerTest, ChangesMadeInsideACallbackTakeEffectNextFrame) {
    int second = -1;
    // The id is captured by reference inside its own initializer, which works because the callback
    // runs in a later frame, after the id is stored.
    const int first = timers_->AddTimer(1.0f, [&] {
        fired_.push_back("first");
        timers_->RemoveTimerTask(first);
        if (second < 0) second = timers_->AddTimer(0.0f, [this] { fired_.push_back("second"); }, 1)->timerId;
    }, 0)->timerId;
    Frame(1.0);
    EXPECT_EQ(fired_, (std::vector<std::string>{"first"}));
    // The second timer has interval 0 but was added during the last frame, so it joins and fires
    // only here.
    Frame(1.0);
    EXPECT_EQ(fired_, (std::vector<std::string>{"first", "second"}));
    Frame(1.0);
    EXPECT_EQ(fired_.size(), 2u);
}

TEST_F(TimerTest, StoppedGameTimeDoesNotHoldTimersBack) {
    timers_->AddTimer(1.0f, [this] { fired_.push_back("t"); }, 2);
    engine::Time::SetTimeScale(0.0f);
    Frame(1.0);
    Frame(1.0);
    EXPECT_EQ(fired_.size(), 2u);
}

}  // namespace
