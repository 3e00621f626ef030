// The frame loop: time values, fixed steps, the order of every step, services and the
// preference commit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/FrameService.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"

namespace {

using engine_test::EngineTest;
using engine_test::Journal;
using testing::ElementsAre;

using FrameLoop = EngineTest;

// Each group of checks reads the frame just run. The cap works on the raw delta and the scale
// comes after it, and frames are counted whatever the scale is.
TEST_F(FrameLoop, TimeValuesFollowTheScaleAndTheDeltaCap) {
    runner.StepWithDelta(0.02);
    EXPECT_EQ(engine::Time::FrameCount(), 1u);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.02f);
    // The new scale counts from the next step. That step's 1.0 s is first cut to 1/3 s and then
    // halved to 1/6 s; scaling first would give 0.5 s and then the cap, 1/3 s. Unscaled time takes
    // the whole second, so it reads 0.02 + 1.0 = 1.02.
    engine::Time::SetTimeScale(0.5f);
    runner.StepWithDelta(1.0);  // a hitch: game time takes at most 1/3 s of it
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 6.0f);
    EXPECT_NEAR(engine::Time::GameTime(), 0.02 + 1.0 / 6.0, 1e-9);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 1.02, 1e-9);
    // Scale 0 is a valid pause: the frame runs and is counted as the third, but adds nothing to
    // game time. Only a negative scale is refused, by an exception.
    engine::Time::SetTimeScale(0.0f);
    runner.Step();
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(engine::Time::GameTime(), 0.02 + 1.0 / 6.0, 1e-9);
    EXPECT_THROW(engine::Time::SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_EQ(engine::Time::FrameCount(), 3u);
}

// Uses plain TEST instead of the fixture so that no engine exists while it runs. The static time
// functions must then answer with defaults (scale 1, frame 0) and drop the 3.0 written to them.
// Code that cannot do without an engine calls Current, which throws where CurrentOrNull returns
// null.
TEST(TimeWithoutEngine, ReadsZeroAndIgnoresSetters) {
    EXPECT_EQ(engine::Engine::CurrentOrNull(), nullptr);
    engine::Time::SetTimeScale(3.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::Time::FrameCount(), 0u);
    EXPECT_THROW(engine::Engine::Current(), std::logic_error);
}

TEST_F(FrameLoop, FixedStepsPerFrameFollowTheScale) {
    auto& o = Object("o");
    auto& r = Record(o, "R");
    // Keeps the per-frame hooks out of the journal; the callbacks set on the recorder still run.
    r.recordFrames = false;
    int fixed = 0;
    float fixedDelta = 0;
    r.onFixedUpdate = [&] {
        ++fixed;
        fixedDelta = engine::Time::DeltaTime();
    };
    runner.Step();  // Start
    struct Row {
        float scale;
        int frames;
        int expected;
    };
    // A default step is 1/60 s, the same length as a fixed step, so the expected count is frames
    // times scale: 30 frames at 2.0 make 1 s of game time and 60 steps, 60 frames at 0.5 make 0.5
    // s and 30 steps. All rows share one engine, so the counter is cleared after the scale changes
    // and before the frames run.
    for (Row row : {Row{1.0f, 60, 60}, Row{0.0f, 60, 0}, Row{2.0f, 30, 60}, Row{0.5f, 60, 30}}) {
        SCOPED_TRACE(row.scale);
        engine::Time::SetTimeScale(row.scale);
        fixed = 0;
        runner.Step(row.frames);
        EXPECT_EQ(fixed, row.expected);
    }
    // The last fixed step ran at scale 0.5 and still reads 1/60: the scale changes how many fixed
    // steps run, not how long each one is.
    EXPECT_FLOAT_EQ(fixedDelta, 1.0f / 60.0f) << "DeltaTime reads the fixed step inside FixedUpdate";
}

// A service that writes each slot it gets into the journal.
class SlotRecorder : public engine::FrameService {
public:
    explicit SlotRecorder(Journal& j) : j_(&j) {}
    void CollectInput() override { j_->push_back("svc.CollectInput"); }
    void BeforeFixedStep() override { j_->push_back("svc.BeforeFixedStep"); }
    void PhysicsStep(float) override { j_->push_back("svc.PhysicsStep"); }
    void AfterFixedStep() override { j_->push_back("svc.AfterFixedStep"); }
    void DispatchUiEvents() override { j_->push_back("svc.DispatchUiEvents"); }
    void Animate() override { j_->push_back("svc.Animate"); }
    void Render() override { j_->push_back("svc.Render"); }
    void EndFrame() override { j_->push_back("svc.EndFrame"); }
    void OnApplicationPause(bool p) override { j_->push_back(p ? "svc.Pause" : "svc.Resume"); }
    void OnApplicationQuit() override { j_->push_back("svc.Quit"); }

private:
    // Borrowed from the test, so the journal has to outlive the engine that owns this service.
    Journal* j_;
};

// Leaves one journal entry for each step of the frame that a component can reach. Start sets up
// the two routines once; every Update then queues a delayed call and a destruction, so the later
// steps have something to do in each frame.
class Steps : public engine::Component {
public:
    explicit Steps(Journal& j) : j_(&j) {}
    // Waits before it writes, so each entry stands for one resumption by the engine and none is
    // written from within Start itself.
    engine::Routine NextFrames() {
        while (true) {
            co_await engine::NextFrame();
            j_->push_back("routine.NextFrame");
        }
    }
    engine::Routine EndOfFrames() {
        while (true) {
            co_await engine::EndOfFrame();
            j_->push_back("routine.EndOfFrame");
        }
    }

protected:
    void Start() override {
        StartRoutine(NextFrames());
        StartRoutine(EndOfFrames());
    }
    void FixedUpdate() override { j_->push_back("FixedUpdate"); }
    void Update() override {
        j_->push_back("Update");
        // A delay of 0 does not run the call inside Update. It waits for the delayed-call step of
        // the same frame, which comes after the routines waiting for the next frame.
        Invoke("call", [this] { j_->push_back("delayed call"); }, 0);
        // Destroy only marks the component here; its OnDestroy writes "teardown" near the end of
        // the frame, after the end-of-frame routines. Doomed is declared further down, which works
        // because member function bodies see the complete class.
        engine::Destroy(&engine::CreateObject("doomed").AddComponent<Doomed>(*j_));
    }
    void LateUpdate() override { j_->push_back("LateUpdate"); }

private:
    class Doomed : public engine::Component {
    public:
        explicit Doomed(Journal& j) : j_(&j) {}

    protected:
        void OnDestroy() override { j_->push_back("teardown"); }

    private:
        Journal* j_;
    };
    Journal* j_;
};

// Records whether the frame's commit happens after teardown, and saves on pause and quit.
class CountingStore : public engine::PreferenceStore {
public:
    explicit CountingStore(Journal& j) : j_(&j) {}
    // The getters hand back the caller's default, the setters drop their value and HasKey says no,
    // so the store acts as one that is always empty. Only Save and CommitFrame leave a trace.
    std::int32_t GetInt(std::string_view, std::int32_t d) const override { return d; }
    float GetFloat(std::string_view, float d) const override { return d; }
    std::string GetString(std::string_view, std::string_view d) const override { return std::string(d); }
    void SetInt(std::string_view, std::int32_t) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view, std::string_view) override {}
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    bool Save() override {
        j_->push_back("prefs.Save");
        return true;
    }
    bool CommitFrame() override {
        j_->push_back("prefs.CommitFrame");
        return true;
    }

private:
    Journal* j_;
};

TEST_F(FrameLoop, OneFrameRunsEveryStepInOrder) {
    // The installed store outlives the fixture's engine, and this one points into the fixture's
    // journal. The previous store is therefore kept and put back at the end. The checks in between
    // are EXPECT, not ASSERT, so a failed one does not skip that last line.
    auto previous = engine::Prefs::Install(std::make_unique<CountingStore>(journal));
    runner.engine().AddService<SlotRecorder>(journal);
    Object("o").AddComponent<Steps>(journal);
    runner.Step();  // frame 1 starts the component and its routines
    // Drops what the starting frame wrote, so the next Take holds exactly one settled frame.
    Take();
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("svc.CollectInput",                                               // 1
                                    "svc.BeforeFixedStep", "FixedUpdate", "svc.PhysicsStep",          // 2
                                    "svc.AfterFixedStep",                                             //
                                    "Update",                                                         // 3
                                    "svc.DispatchUiEvents",                                           // 4
                                    "routine.NextFrame",                                              // 5
                                    "delayed call",                                                   // 6
                                    "svc.Animate",                                                    // 7
                                    "LateUpdate",                                                     // 8
                                    "svc.Render",                                                     // 9
                                    "routine.EndOfFrame",                                             // 10
                                    "teardown",                                                       // 11
                                    "svc.EndFrame", "prefs.CommitFrame"));                            // 12
    // The services hear of a pause or a quit before the preferences are saved, so what they write
    // in those callbacks is still included. Resuming saves nothing.
    runner.Pause();
    runner.Resume();
    runner.Quit();
    EXPECT_THAT(Take(), ElementsAre("svc.Pause", "prefs.Save", "svc.Resume", "svc.Quit", "prefs.Save"));
    engine::Prefs::Install(std::move(previous));
}

TEST_F(FrameLoop, AThrowingServiceIsLoggedAndTheFrameGoesOn) {
    class Broken : public engine::FrameService {
        // The override is private, yet the engine reaches it, because access is checked against
        // the base class through which the virtual call is made.
        void Animate() override { throw std::runtime_error("tween target gone"); }
    };
    engine::LogCapture log;
    runner.engine().AddService<Broken>();
    auto& r = Record(Object("o"), "R");
    r.recordFrames = false;
    int late = 0;
    // LateUpdate comes after Animate in the frame, so a count of 2 over two frames shows that the
    // throw ended neither the frame nor the loop. The service also stays registered and throws
    // again in the second frame.
    r.onLateUpdate = [&] { ++late; };
    runner.Step(2);
    EXPECT_EQ(late, 2);
    EXPECT_TRUE(log.Contains("Broken.Animate threw: tween target gone"));
    EXPECT_NE(runner.engine().GetService<Broken>(), nullptr);
}

// Service lookups are kept per type: what they answer must follow every registration and
// the teardown, and never reach a service that is gone.
TEST(ServiceLookup, FollowsRegistrationAndTeardown) {
    struct Base : engine::FrameService {};
    struct First : Base {};
    struct Second : Base {};
    struct Other : engine::FrameService {};
    // Looks another service up while it is being destroyed (teardown runs in reverse order).
    struct LooksUpOnTeardown : engine::FrameService {
        explicit LooksUpOnTeardown(engine::Engine& engine, bool& sawSecond) : engine_(&engine), sawSecond_(&sawSecond) {}
        // Runs while the engine is being torn down and asks it for a service that is already
        // destroyed. A kept lookup result not cleared by then would come back as a dangling
        // pointer and be seen as non-null.
        ~LooksUpOnTeardown() override { *sawSecond_ = engine_->GetService<Second>() != nullptr; }
        engine::Engine* engine_;
        bool* sawSecond_;
    };
    // Starts as true so that the false expected below can only come from the destructor having
    // run.
    bool sawSecond = true;
    {
        engine::Engine engine;
        // Both misses are asked for on purpose before anything is registered, so that a remembered
        // "none" would show up after the registrations below.
        EXPECT_EQ(engine.GetService<Base>(), nullptr);
        EXPECT_EQ(engine.GetService<First>(), nullptr);
        // Registered first and so destroyed last, when Second is already gone.
        engine.AddService<LooksUpOnTeardown>(engine, sawSecond);
        First& first = engine.AddService<First>();
        EXPECT_EQ(engine.GetService<Base>(), &first) << "a miss is not kept past a registration";
        EXPECT_EQ(engine.GetService<First>(), &first);
        Second& second = engine.AddService<Second>();
        EXPECT_EQ(engine.GetService<Base>(), &first) << "the first registered stays the answer";
        EXPECT_EQ(engine.GetService<Second>(), &second);
        // A second service of the same type is accepted, but the lookup keeps answering with the
        // earlier one.
        engine.AddService<First>();
        EXPECT_EQ(engine.GetService<First>(), &first);
        EXPECT_EQ(engine.GetService<Other>(), nullptr);
        // Asked twice so that the repeat can be answered from the kept miss; registering Other
        // must then replace that answer.
        EXPECT_EQ(engine.GetService<Other>(), nullptr);
        Other& other = engine.AddService<Other>();
        EXPECT_EQ(engine.GetService<Other>(), &other);
    }
    EXPECT_FALSE(sawSecond) << "a service destroyed before it must not be found during teardown";
    engine::Engine fresh;
    EXPECT_EQ(fresh.GetService<First>(), nullptr) << "a new engine knows nothing of the old one's";
}

TEST_F(FrameLoop, RunHelpers) {
    // One second of game time at 1/60 s a frame takes exactly 60 frames.
    EXPECT_TRUE(runner.RunForGameSeconds(1.0));
    EXPECT_EQ(engine::Time::FrameCount(), 60u);
    engine::Time::SetTimeScale(0.0f);
    // The second argument limits the frames. With game time standing still the helper gives up
    // after 10 and returns false instead of looping forever.
    EXPECT_FALSE(runner.RunForGameSeconds(1.0, 10)) << "game time never moves at scale 0";
    int frames = 0;
    // The condition is asked once per frame, so it holds after 5 frames. The total is 60 + 10 + 5
    // = 75.
    EXPECT_TRUE(runner.RunUntil([&] { return ++frames == 5; }));
    EXPECT_EQ(engine::Time::FrameCount(), 75u);
}

// The frame passes skip hooks a component does not override, so every way of overriding one
// must still be reached: a private override, one inherited from a class in between, a class
// overriding only some hooks; in creation order, hookless components in between.
class Hooked : public engine::Component {
public:
    explicit Hooked(Journal& j, std::string name) : j_(&j), name_(std::move(name)) {}

private:
    void FixedUpdate() override { j_->push_back(name_ + ".FixedUpdate"); }
    void Update() override { j_->push_back(name_ + ".Update"); }

protected:
    Journal* j_;
    std::string name_;
};

// Declares no hook of its own. A check that looked only at the most derived class would take it
// for hookless and skip it.
class InheritsHooks : public Hooked {
public:
    using Hooked::Hooked;
};

class LateOnly : public engine::Component {
public:
    explicit LateOnly(Journal& j) : j_(&j) {}
    void LateUpdate() override { j_->push_back("late.LateUpdate"); }

private:
    Journal* j_;
};

class Hookless : public engine::Component {};

TEST_F(FrameLoop, EveryOverriddenHookIsCalledInCreationOrderWhereverItIsDeclared) {
    engine::GameObject& o = Object("o");
    o.AddComponent<Hookless>();
    o.AddComponent<Hooked>(journal, "own");
    o.AddComponent<Hookless>();
    o.AddComponent<LateOnly>(journal);
    o.AddComponent<InheritsHooks>(journal, "inherited");
    runner.Step();  // they start
    journal.clear();
    // 0.02 s holds one fixed step of 1/60 s but not two, so each FixedUpdate appears once. Each
    // pass goes through all components before the next pass begins, hence both FixedUpdate entries
    // stand before the first Update.
    runner.StepWithDelta(1.0 / 50.0);  // one fixed step
    EXPECT_THAT(journal, ElementsAre("own.FixedUpdate", "inherited.FixedUpdate", "own.Update", "inherited.Update",
                                     "late.LateUpdate"));

    // One made later, on an object switched on later, joins the passes after its start.
    engine::GameObject& later = Object("later");
    later.SetActive(false);
    later.AddComponent<Hooked>(journal, "later");
    // The object is inactive in this frame, so its component does not start; it does so only in
    // the step after SetActive(true).
    runner.Step();
    later.SetActive(true);
    runner.Step();  // it starts
    journal.clear();
    // A delta of 0 gives no time for a fixed step, so only Update and LateUpdate are expected.
    runner.StepWithDelta(0.0);
    EXPECT_THAT(journal, ElementsAre("own.Update", "inherited.Update", "later.Update", "late.LateUpdate"));
}

TEST_F(FrameLoop, AFrameCannotBeRunFromInsideAFrame) {
    engine::LogCapture log;
    auto& r = Record(Object("o"), "R");
    // Calls the engine again from each Update. The inner call must be turned away with a log entry
    // and without counting: two steps leave the count at 2, not 4.
    r.onUpdate = [&] { runner.engine().Frame(0.0); };
    runner.Step(2);
    EXPECT_TRUE(log.Contains("Engine::Frame called from inside a frame"));
    EXPECT_EQ(engine::Time::FrameCount(), 2u);
}

}  // namespace
