/*
 * Checks a component that waits for a delay in game time, runs an optional callback and then
 * destroys its own object. The tests start it with Init(), move time on through the runner, and
 * watch a counter for the callback and a handle that turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/effects/DelayDestroy.h"

namespace {

using bloomhold::DelayDestroy;

class DelayDestroyTest : public ::testing::Test {
protected:
    // Members are built in the order declared: the object needs the runner's scene, and the handle
    // and the component need the object.
    engine::HeadlessRunner runner_;
    engine::GameObject& effect_ = runner_.scene().CreateObject("CoinFly");
    engine::Ref<engine::GameObject> handle_{effect_};
    DelayDestroy& delay_ = effect_.AddComponent<DelayDestroy>();
    int calls_ = 0;
};

TEST_F(DelayDestroyTest, RunsTheCallbackOnceAfterTheDelayOfGameTimeThenTheObjectIsGone) {
    delay_.Init(1.5f, [this] {
        ++calls_;
        EXPECT_TRUE(handle_);  // the callback runs before the object goes
    });
    runner_.RunForGameSeconds(1.4);
    EXPECT_EQ(calls_, 0);
    EXPECT_TRUE(handle_);
    runner_.RunForGameSeconds(0.2);
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(handle_);
}

TEST_F(DelayDestroyTest, WaitsWhileGameTimeIsStopped) {
    delay_.Init(0.5f, [this] { ++calls_; });
    engine::Time::SetTimeScale(0.0f);
    runner_.RunForRealSeconds(3.0);
    EXPECT_EQ(calls_, 0);
    EXPECT_TRUE(handle_);
    engine::Time::SetTimeScale(1.0f);
    runner_.RunForGameSeconds(0.6);
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(handle_);
}

TEST_F(DelayDestroyTest, WithoutACallbackTheObjectIsDestroyedQuietly) {
    engine::LogCapture log;
    delay_.Init(0.1f, nullptr);
    runner_.RunForGameSeconds(0.2);
    EXPECT_FALSE(handle_);
    EXPECT_TRUE(log.Entries().empty());
}

// A second Init schedules a second call; the first Destroy ends the object and that call.
TEST_F(DelayDestroyTest, ASecondInitDoesNotRunAfterTheFirstDestroy) {
    int first = 0, second = 0;
    delay_.Init(0.5f, [&] { ++first; });
    delay_.Init(0.5f, [&] { ++second; });  // due in the same frame
    runner_.RunForGameSeconds(1.0);
    EXPECT_EQ(first, 0);  // replaced
    EXPECT_EQ(second, 1);

    engine::GameObject& other = runner_.scene().CreateObject("Bomb");
    engine::Ref<engine::GameObject> otherHandle(other);
    DelayDestroy& later = other.AddComponent<DelayDestroy>();
    later.Init(0.2f, [&] { ++first; });
    later.Init(1.0f, [&] { ++second; });
    // By 0.3 seconds the 0.2 call has fired, so the earlier delay still ends the object, but it
    // runs the callback given last.
    runner_.RunForGameSeconds(0.3);
    EXPECT_FALSE(otherHandle);
    // This goes past the 1.0 second delay of the second Init; the count of 2 is one run from each
    // object, so nothing ran again.
    runner_.RunForGameSeconds(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

}  // namespace
