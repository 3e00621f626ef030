// Delayed calls: game-time delays, order, cancelling, and their life with the owner.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"

namespace {

using engine_test::EngineTest;
using engine_test::Journal;
using testing::ElementsAre;

// An empty component is enough, because Invoke and the cancel methods come from engine::Component.
class Owner : public engine::Component {};

class DelayedCalls : public EngineTest {
protected:
    // Makes the owner on the first call and returns the same one afterwards. The pointer is not
    // cleared when the owner is destroyed, so a test that destroys it must not call this again.
    Owner& owner() {
        if (!owner_) owner_ = &Object("owner").AddComponent<Owner>();
        return *owner_;
    }
    // Returns a callback that writes the text and the frame it ran in, such as "late@30". The text
    // is copied into the callback, since it runs long after this method has returned.
    std::function<void()> Note(std::string text) {
        return [this, text] { journal.push_back(text + "@" + std::to_string(engine::Time::FrameCount())); };
    }
    Owner* owner_ = nullptr;
};

TEST_F(DelayedCalls, RunOnceInDueOrderTiesInSchedulingOrder) {
    auto& o = owner();
    o.Invoke("late", Note("late"), 0.5);
    o.Invoke("tie-1", Note("tie-1"), 0.25);
    o.Invoke("early", Note("early"), 0.1);
    o.Invoke("tie-2", Note("tie-2"), 0.25);
    runner.Step(60);
    // 60 fps from frame 1: 0.1 s → frame 6, 0.25 s → frame 15, 0.5 s → frame 30.
    EXPECT_THAT(Take(), ElementsAre("early@6", "tie-1@15", "tie-2@15", "late@30"));
    // Without a name, IsInvoking asks whether the owner has any call still pending.
    EXPECT_FALSE(o.IsInvoking());
}

TEST_F(DelayedCalls, ALongFrameRunsEveryDueCallInDueOrder) {
    auto& o = owner();
    o.Invoke("b", Note("b"), 0.2);
    o.Invoke("a", Note("a"), 0.1);
    // One 0.3 s frame passes both due times. The order follows the due time, so "a" runs first
    // although "b" was scheduled first.
    runner.StepWithDelta(0.3);
    EXPECT_THAT(Take(), ElementsAre("a@1", "b@1"));
}

TEST_F(DelayedCalls, AZeroDelayRunsNextFrame) {
    auto& o = owner();
    o.Invoke("now", Note("now"), 0.0);
    // A negative delay counts as zero. If it were due a second in the past, it would run ahead of
    // "now".
    o.Invoke("negative", Note("negative"), -1.0);
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("now@1", "negative@1"));
    o.Invoke("from a frame", Note("next"), 0.0);
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("next@2"));
}

TEST_F(DelayedCalls, ScheduledInsideADelayedCallRunsNoEarlierThanNextFrame) {
    auto& o = owner();
    // The inner call is due at once but still waits for the next frame, so a call that reschedules
    // itself with no delay cannot keep one frame running for ever.
    o.Invoke("outer", [&] { o.Invoke("inner", Note("inner"), 0.0); }, 0.0);
    runner.Step();
    EXPECT_TRUE(Take().empty());
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("inner@2"));
}

TEST_F(DelayedCalls, TimeScaleZeroFreezesThem) {
    auto& o = owner();
    o.Invoke("x", Note("x"), 0.5);
    engine::Time::SetTimeScale(0.0f);
    runner.Step(120);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(o.IsInvoking("x"));
    engine::Time::SetTimeScale(1.0f);
    // The 120 frozen frames count as frames but add no game time. The 0.5 s delay then takes 30
    // more, which gives frame 150.
    runner.Step(30);
    EXPECT_THAT(Take(), ElementsAre("x@150"));
}

TEST_F(DelayedCalls, KeepRunningWhileTheObjectIsInactive) {
    auto& o = owner();
    o.Invoke("x", Note("x"), 0.1);
    // Only destroying the owner drops its calls; switching its object off does not.
    o.gameObject().SetActive(false);
    runner.Step(10);
    EXPECT_THAT(Take(), ElementsAre("x@6"));
}

TEST_F(DelayedCalls, DroppedWhenTheOwnerIsDestroyedEvenInTheSameFrame) {
    auto& o = owner();
    // Both 0.1 s calls fall due in the same frame, and this one runs first because it was
    // scheduled first. The second must then be dropped although it is already due.
    o.Invoke("destroy", [&] { engine::Destroy(&o); }, 0.1);
    o.Invoke("same frame", Note("must not run"), 0.1);
    o.Invoke("later", Note("must not run"), 1.0);
    // 90 frames are 1.5 s, enough for the 1.0 s call to have shown itself if it had survived.
    runner.Step(90);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DelayedCalls, CancelByNameHandleOrAll) {
    auto& o = owner();
    o.Invoke("flash", Note("flash-1"), 0.1);
    o.Invoke("flash", Note("flash-2"), 0.2);
    auto keep = o.Invoke("keep", Note("keep"), 0.1);
    auto drop = o.Invoke("drop", Note("drop"), 0.1);
    EXPECT_TRUE(o.IsInvoking("flash"));
    // A name cancels every call that carries it, here both flashes, while a handle cancels just
    // its own call.
    o.CancelInvoke("flash");
    EXPECT_FALSE(o.IsInvoking("flash"));
    o.CancelInvoke(drop);
    EXPECT_TRUE(o.IsInvoking("keep"));
    runner.Step(30);
    EXPECT_THAT(Take(), ElementsAre("keep@6"));
    o.CancelInvoke(keep);  // already ran: nothing happens

    o.Invoke("a", Note("a"), 0.1);
    o.Invoke("b", Note("b"), 0.1);
    o.CancelAllInvokes();
    runner.Step(30);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DelayedCalls, CancelOnlyTouchesTheOwnersCalls) {
    auto& a = owner();
    auto& b = Object("other").AddComponent<Owner>();
    a.Invoke("x", Note("a"), 0.1);
    b.Invoke("x", Note("b"), 0.1);
    // Names belong to their owner, so B's call with the same name still runs.
    a.CancelInvoke("x");
    runner.Step(10);
    EXPECT_THAT(Take(), ElementsAre("b@6"));
}

TEST_F(DelayedCalls, AThrowingCallIsLoggedAndTheNextOneStillRuns) {
    engine::LogCapture log;
    auto& o = owner();
    o.Invoke("Boom", [] { throw std::runtime_error("bad"); }, 0.1);
    o.Invoke("after", Note("after"), 0.1);
    runner.Step(10);
    EXPECT_THAT(Take(), ElementsAre("after@6"));
    // The call's name stands where a hook name would be in the log, so a descriptive name helps to
    // find the failing call.
    EXPECT_TRUE(log.Contains("Owner.delayed call Boom on 'owner' threw: bad"));
}

TEST_F(DelayedCalls, DelayedDestroyInGameOrRealTime) {
    auto& a = Object("game");
    auto& b = Object("real");
    engine::Ref<engine::GameObject> ra(a), rb(b);
    engine::Destroy(&a, 0.5);
    engine::Destroy(&b, 0.5, /*realTime=*/true);
    engine::Time::SetTimeScale(0.0f);
    // 31 real frames pass the 0.5 s mark, which is 30 frames. Game time is frozen, so only the
    // real-time destroy takes effect.
    runner.Step(31);
    EXPECT_TRUE(ra);
    EXPECT_FALSE(rb);
    engine::Time::SetTimeScale(1.0f);
    // 30 frames at scale 1 supply the 0.5 s of game time that the first object was still waiting
    // for.
    runner.Step(30);
    EXPECT_FALSE(ra);
}

}  // namespace
