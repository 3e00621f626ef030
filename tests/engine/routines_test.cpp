// Routines: start, waits in game and real time, ordering, stopping, and what ends them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"

namespace {

using engine_test::EngineTest;
using engine_test::Journal;
using testing::ElementsAre;

// Counts live instances, so a test can see a coroutine frame's locals being destroyed.
struct Sentinel {
    // Shared by all tests and compared as an absolute number, so each test has to end with it back
    // at 0.
    static int alive;
    Sentinel() { ++alive; }
    ~Sentinel() { --alive; }
    // An implicit copy would skip the counting constructor yet still run the destructor, and the
    // count would end up too low.
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
};
int Sentinel::alive = 0;

// A component whose routines write into the journal; the routines are members, the safe way.
class Runner : public engine::Component {
public:
    // The journal is not owned and must outlive the component, since routines write to it through
    // this pointer.
    explicit Runner(Journal& j) : journal_(&j) {}

    // The label is taken by value so that it is kept in the coroutine frame. A reference to the
    // caller's temporary would dangle after the first wait. With a count of 0 the body ends
    // without waiting at all.
    engine::Routine Ticks(std::string label, int count) {
        journal_->push_back(label + ":begin");
        for (int i = 1; i <= count; ++i) {
            co_await engine::NextFrame();
            journal_->push_back(label + ":" + std::to_string(i));
        }
    }
    engine::Routine GameWait(std::string label, double seconds) {
        // Lives in the coroutine frame, so the count in Sentinel equals the number of these waits
        // that are pending and not yet destroyed.
        Sentinel guard;
        co_await engine::WaitSeconds(seconds);
        journal_->push_back(label + "@" + std::to_string(engine::Time::FrameCount()));
    }
    engine::Routine RealWait(std::string label, double seconds) {
        Sentinel guard;
        co_await engine::WaitRealSeconds(seconds);
        // The frame number goes into the entry, which lets a test check exactly when the wait
        // ended and not just that it did.
        journal_->push_back(label + "@" + std::to_string(engine::Time::FrameCount()));
    }
    // Runs until it is stopped from outside, so the counter has to outlive the routine.
    engine::Routine RealLoop(int* counter) {
        while (true) {
            co_await engine::WaitRealSeconds(1.0);
            ++*counter;
        }
    }
    engine::Routine EndOfFrameOnce() {
        co_await engine::EndOfFrame();
        journal_->push_back("end-of-frame");
    }
    engine::Routine Deactivates(engine::GameObject* target) {
        co_await engine::NextFrame();
        target->SetActive(false);
        journal_->push_back("after SetActive(false)");  // the current step still runs
        co_await engine::NextFrame();
        journal_->push_back("never");
    }
    // Takes a pointer because the test changes the flag between frames. The variable must stay
    // alive as long as the routine can be resumed.
    engine::Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        journal_->push_back("until@" + std::to_string(engine::Time::FrameCount()));
    }
    engine::Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("no such row");
    }
    engine::Routine Inner(std::string label) {
        journal_->push_back(label + ":inner start");
        co_await engine::NextFrame();
        journal_->push_back(label + ":inner end");
    }
    engine::Routine InnerThrows() {
        co_await engine::NextFrame();
        throw std::runtime_error("inner failed");
    }
    engine::Routine Outer() {
        co_await Inner("a");
        journal_->push_back("outer continues");
        // The exception is thrown a frame after the inner routine starts, when it is resumed, and
        // still surfaces at this co_await.
        try {
            co_await InnerThrows();
        } catch (const std::exception& e) {
            journal_->push_back(std::string("caught ") + e.what());
        }
    }
    engine::Routine StartsAnother() {
        co_await engine::NextFrame();
        // Starts the child while the engine is in the middle of resuming routines, so whatever
        // holds the running ones must tolerate an addition at that moment.
        StartRoutine(Ticks("child", 1));
        journal_->push_back("parent done");
    }

protected:
    void Update() override { journal_->push_back("Update"); }
    void LateUpdate() override { journal_->push_back("LateUpdate"); }

private:
    Journal* journal_;
};

class Routines : public EngineTest {
protected:
    // Leaves the engine at frame 1 with an empty journal, which the frame numbers expected by the
    // tests rely on.
    Runner& MakeRunner(const std::string& name = "runner") {
        auto& r = Object(name).AddComponent<Runner>(journal);
        runner.Step();  // started, so Update/LateUpdate entries show the frame phases
        Take();
        return r;
    }
    // Journal without the Update/LateUpdate phase markers.
    Journal TakeRoutineEntries() {
        Journal out;
        for (auto& e : Take())
            if (e != "Update" && e != "LateUpdate") out.push_back(e);
        return out;
    }
};

TEST_F(Routines, StartRunsTheBodyToItsFirstWaitThenOneStepPerFrame) {
    auto& r = MakeRunner();
    auto h = r.StartRoutine(r.Ticks("t", 2));
    // The body already ran inside StartRoutine, before any frame was stepped.
    EXPECT_THAT(Take(), ElementsAre("t:begin"));
    EXPECT_TRUE(h.IsRunning());
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("Update", "t:1", "LateUpdate"));
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("Update", "t:2", "LateUpdate"));
    // After the second tick the loop ends within the same resume, so the handle reports the end in
    // that frame and not one later.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, RoutinesResumeInTheOrderTheyWereStarted) {
    auto& r1 = MakeRunner("one");
    auto& r2 = Object("two").AddComponent<Runner>(journal);
    // The starts alternate between two objects, and the object made second goes first. Resuming
    // grouped by object or in order of creation would give another sequence.
    r2.StartRoutine(r2.Ticks("first", 2));
    r1.StartRoutine(r1.Ticks("second", 2));
    r2.StartRoutine(r2.Ticks("third", 2));
    Take();
    runner.Step(2);
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("first:1", "second:1", "third:1", "first:2", "second:2", "third:2"));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto& r = MakeRunner();
    r.StartRoutine(r.EndOfFrameOnce());
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("Update", "LateUpdate", "end-of-frame"));
}

TEST_F(Routines, GameTimeWaitsFreezeAtScaleZeroRealTimeWaitsDoNot) {
    auto& r = MakeRunner();
    // 60 fps; frame count is 1 after MakeRunner.
    r.StartRoutine(r.GameWait("game", 0.5));
    r.StartRoutine(r.RealWait("real", 0.5));
    // The scale changes after both waits have begun, so a pending game-time wait has to follow the
    // current scale and not the one at its start.
    engine::Time::SetTimeScale(0.0f);
    runner.Step(60);
    // 0.5 s is 30 frames, so the real-time wait begun in frame 1 ends in frame 31. The other makes
    // no progress during the 60 frozen frames and needs 30 more from frame 61, which gives 91.
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("real@31"));
    EXPECT_EQ(Sentinel::alive, 1) << "the game-time wait is still pending";
    engine::Time::SetTimeScale(1.0f);
    runner.Step(30);
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("game@91"));
    EXPECT_EQ(Sentinel::alive, 0);
}

// Each row gets its own stage and so starts at frame 1. At double speed 0.5 s passes in 15 frames,
// which gives frame 16. A wait of slightly more than one frame is not over at frame 2 and ends at
// 3.
TEST(RoutineWaits, Table) {
    struct Row {
        const char* name;
        double seconds;
        float scale;
        bool real;
        std::uint64_t expectedFrame;  // started in frame 1, 60 fps
    };
    const Row rows[] = {
        {"zero waits one frame", 0.0, 1.0f, false, 2},
        {"negative waits one frame", -3.0, 1.0f, false, 2},
        {"exactly one frame of time", 1.0 / 60.0, 1.0f, false, 2},
        {"a bit more than a frame takes two", 1.0 / 60.0 + 1e-4, 1.0f, false, 3},
        {"double speed halves the frames", 0.5, 2.0f, false, 16},
        {"real time ignores the scale", 0.5, 2.0f, true, 31},
        {"zero real seconds waits one frame", 0.0, 0.0f, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine_test::Stage stage;
        auto& r = stage.Object("r").AddComponent<Runner>(stage.journal);
        stage.runner.Step();
        stage.Take();
        engine::Time::SetTimeScale(row.scale);
        r.StartRoutine(row.real ? r.RealWait("w", row.seconds) : r.GameWait("w", row.seconds));
        // 40 frames go past the latest expected one, 31, so a wait that completed twice or late
        // would still be seen.
        stage.runner.Step(40);
        Journal got;
        for (auto& e : stage.Take())
            if (e.rfind("w@", 0) == 0) got.push_back(e);
        EXPECT_THAT(got, ElementsAre("w@" + std::to_string(row.expectedFrame)));
    }
}

TEST_F(Routines, DeactivationEndsTheRoutineForGoodButTheCurrentStepFinishes) {
    auto& r = MakeRunner();
    // The routine switches off the object that owns it, so it is ended while its own code is on
    // the stack.
    auto h = r.StartRoutine(r.Deactivates(&r.gameObject()));
    runner.Step();
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("after SetActive(false)"));
    EXPECT_FALSE(h.IsRunning());
    r.gameObject().SetActive(true);
    // Activating the object again must not revive the routine, or the entry "never" would appear.
    runner.Step(3);
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre());
}

TEST_F(Routines, DeactivatingAParentEndsRoutinesBelowItAndFreesTheirFrames) {
    auto& parent = Object("parent");
    auto& r = Object("child", &parent).AddComponent<Runner>(journal);
    auto h = r.StartRoutine(r.GameWait("w", 10));
    EXPECT_EQ(Sentinel::alive, 1);
    // The child itself is not switched off. It becomes inactive through its parent, and that must
    // end its routines too.
    parent.SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Sentinel::alive, 0) << "a stopped routine's locals are destroyed at once";
}

TEST_F(Routines, DeactivationStopsTheRunningOnesAfterOthersFinishedOrThrew) {
    engine::LogCapture log;
    auto& r = MakeRunner();
    // Leaves three routines in different states: one finished inside the start call, one that
    // throws in the next step, and one still waiting. Deactivation has to get past the two that
    // ended and stop the third.
    engine::StartRoutine(r, r.Ticks("done at once", 0));
    auto failing = engine::StartRoutine(r, r.Throws());
    auto waiting = engine::StartRoutine(r, r.GameWait("w", 10));
    runner.Step();
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(Sentinel::alive, 1);
    r.gameObject().SetActive(false);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(Sentinel::alive, 0);
}

TEST_F(Routines, DisablingTheComponentDoesNotStopItsRoutines) {
    auto& r = MakeRunner();
    auto h = r.StartRoutine(r.Ticks("t", 1));
    r.SetEnabled(false);
    runner.Step();
    // No Update or LateUpdate appears because the component is disabled, yet its routine still
    // gets its tick.
    EXPECT_THAT(Take(), ElementsAre("t:begin", "t:1"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    engine::LogCapture log;
    auto& r = MakeRunner();
    r.gameObject().SetActive(false);
    // Calling Ticks only creates the routine. Its body begins in StartRoutine, which refuses here,
    // so not even the begin entry is written.
    auto h = r.StartRoutine(r.Ticks("t", 1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Take().empty()) << "the body never ran";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_TRUE(log.Contains("'runner' is inactive"));
}

TEST_F(Routines, StopByHandleAndStopAll) {
    auto& r = MakeRunner();
    auto a = r.StartRoutine(r.GameWait("a", 1));
    auto b = r.StartRoutine(r.GameWait("b", 1));
    auto c = r.StartRoutine(r.GameWait("c", 1));
    EXPECT_EQ(Sentinel::alive, 3);
    // The middle one of three is stopped, and its neighbours must stay unaffected.
    r.StopRoutine(b);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(a.IsRunning());
    EXPECT_EQ(Sentinel::alive, 2);
    r.StopAllRoutines();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(Sentinel::alive, 0);
    b.Stop();  // stopping again is harmless
    // 80 frames are more than the 60 that a one-second wait takes, so a routine that survived
    // would have written its entry.
    runner.Step(80);
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre());
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutinesAtOnce) {
    auto& r = MakeRunner();
    auto h = r.StartRoutine(r.GameWait("w", 0.1));
    engine::Destroy(&r.gameObject());
    EXPECT_FALSE(h.IsRunning());
    // The wait would be over after 6 frames, so 20 are enough to show that it is not resumed once
    // its owner is destroyed.
    runner.Step(20);
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre());
    EXPECT_EQ(Sentinel::alive, 0);
}

TEST_F(Routines, WaitUntilIsCheckedFromTheNextFrame) {
    auto& r = MakeRunner();
    bool flag = true;
    r.StartRoutine(r.Until(&flag));
    runner.Step();
    // The flag is already true at the start in frame 1, but the first check comes in frame 2.
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("until@2"));
    flag = false;
    r.StartRoutine(r.Until(&flag));
    runner.Step(3);
    flag = true;
    runner.Step();
    // The second routine starts in frame 2 and finds the flag false in frames 3 to 5. It is set
    // before frame 6, where the wait ends.
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("until@6"));
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    engine::LogCapture log;
    auto& r = MakeRunner();
    auto bad = r.StartRoutine(r.Throws());
    // Started after the failing routine, so it is resumed later in the same frame in which the
    // other one throws.
    auto good = r.StartRoutine(r.Ticks("t", 2));
    runner.Step(2);
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("t:begin", "t:1", "t:2"));
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(log.Contains("Runner.routine on 'runner' threw: no such row"));
}

TEST_F(Routines, NestedRoutinesRunInlineAndPassTheirExceptionsUp) {
    auto& r = MakeRunner();
    auto h = r.StartRoutine(r.Outer());
    // The inner routine's first part runs within the start call as well, with no extra frame for
    // the nesting.
    EXPECT_THAT(Take(), ElementsAre("a:inner start"));
    runner.Step(3);
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("a:inner end", "outer continues", "caught inner failed"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, ARoutineCanStartAnother) {
    auto& r = MakeRunner();
    r.StartRoutine(r.StartsAnother());
    runner.Step(2);
    // The child's begin entry comes before "parent done", because starting it runs its body up to
    // the first wait before the parent goes on.
    EXPECT_THAT(TakeRoutineEntries(), ElementsAre("child:begin", "parent done", "child:1"));
}

TEST_F(Routines, AfterTheBackgroundAPendingRealWaitCompletesOnceOnTheNextFrame) {
    auto& r = MakeRunner();
    int seconds = 0;
    r.StartRoutine(r.RealLoop(&seconds));
    runner.RunForRealSeconds(2.0);
    EXPECT_EQ(seconds, 2);
    // The loop has a one-second wait pending when the app goes away. The next wait begins when the
    // loop resumes, so the missed hour is not made up with 3600 counts.
    runner.Background(3600.0);
    runner.Step();
    EXPECT_EQ(seconds, 3) << "an hour away counts once";
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(seconds, 4);
    EXPECT_GE(engine::Time::RealtimeSinceStartup(), 3600.0);
}

TEST(RoutineTeardown, EngineTeardownDestroysPendingFrames) {
    {
        engine_test::Stage stage;
        auto& r = stage.Object("r").AddComponent<Runner>(stage.journal);
        r.StartRoutine(r.GameWait("w", 100));
        r.StartRoutine(r.Outer());
        // Outer holds no Sentinel, so only the timed wait is counted. Outer is suspended inside a
        // nested routine, which makes the teardown handle that case too.
        EXPECT_EQ(Sentinel::alive, 1);
    }
    EXPECT_EQ(Sentinel::alive, 0);
}

TEST(RoutineTeardown, AHandleOutlivesItsEngine) {
    // Declared outside the block so that it is still there after the stage and its engine are
    // gone.
    engine::RoutineHandle h;
    {
        engine_test::Stage stage;
        auto& r = stage.Object("r").AddComponent<Runner>(stage.journal);
        h = r.StartRoutine(r.GameWait("w", 100));
        EXPECT_TRUE(h.IsRunning());
    }
    EXPECT_FALSE(h.IsRunning());
    // Stopping through such a handle must do nothing, and the check is simply that the test gets
    // past this call.
    h.Stop();
}

}  // namespace
