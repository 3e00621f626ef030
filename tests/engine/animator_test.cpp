// Animator: triggers (the later wins, twice counts once), state and length known at the end of
// the trigger's frame, exit times, parameters, Play at a normalised time, time modes,
// deactivation, clip events, and the controller data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/animation/AnimationDataError.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine_test::EngineTest;
using engine_test::Journal;
using testing::ElementsAre;

// Steps a headless engine frame by frame and checks which state an Animator is in, how far its
// clip has played and which clip events it sent. The controllers come from asset files, from a
// builder or from inline JSON. Driver sets a trigger inside Update or LateUpdate and reads the
// result at the end of that frame, while Listener writes each event with its frame number into the
// journal. Expected frame numbers and times rest on steps of 1/60 s. The asset root and the
// controller cache are global, so the fixture sets them up before each test.
std::shared_ptr<const AnimatorController> WindowController() {
    return AnimatorController::Load("animation\\Window");
}

// A counter that bounces on "play", from any state and again while bouncing.
std::shared_ptr<const AnimatorController> CounterController() {
    // The event at time 0 fires when a bounce begins, so the number of journal entries tells how
    // many bounces were started.
    return engine::AnimatorControllerBuilder("Counter")
        .Clip("Bounce", 0.2f, false, {{0.0f, "bounce"}})
        .Trigger("play")
        .State("Still")
        .State("Bounce", "Bounce")
        .OnTrigger(engine::kAnyState, "Bounce", "play")
        .AfterClip("Bounce", "Still")
        .Build();
}

// Drives an animator from the hooks the game uses and reads it the way a window's wait does:
// at the end of the frame.
class Driver : public engine::Component {
public:
    std::function<void(Animator&)> onUpdate, onLateUpdate;
    std::string stateAtEnd;
    // No valid clip has a negative length, so -1 left here means the end-of-frame read did not
    // happen.
    float lengthAtEnd = -1.0f;

    // Suspends until the end of the frame, after both Update and LateUpdate, so one reader serves
    // a trigger set from either hook.
    engine::Routine ReadAtEndOfFrame() {
        co_await engine::EndOfFrame();
        auto* a = GetComponent<Animator>();
        stateAtEnd = std::string(a->CurrentStateName());
        lengthAtEnd = a->CurrentStateLength();
    }

protected:
    void Update() override { Run(onUpdate); }
    void LateUpdate() override { Run(onLateUpdate); }

private:
    void Run(std::function<void(Animator&)>& fn) {
        if (!fn) return;
        // The hook is moved out and the field cleared before the call: a moved-from std::function
        // need not be empty, and a hook that assigns a new one for a later frame keeps it.
        auto once = std::move(fn);
        fn = nullptr;
        once(*GetComponent<Animator>());
        StartRoutine(ReadAtEndOfFrame());
    }
};

// Writes entries such as "w:Pop@55": label, event name, frame. The entry goes in before the
// optional throw, so a failing listener still shows that it was called. The journal is borrowed
// and must outlive the component.
class Listener : public engine::Component, public engine::AnimationEventReceiver {
public:
    Listener(Journal& j, std::string label) : journal_(&j), label_(std::move(label)) {}
    bool throws = false;
    void OnAnimationEvent(std::string_view name) override {
        journal_->push_back(label_ + ":" + std::string(name) + "@" + std::to_string(engine::Time::FrameCount()));
        if (throws) throw std::runtime_error("listener failed");
    }

private:
    Journal* journal_;
    std::string label_;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        engine::TextAssets::SetRoot(BLOOMHOLD_TEST_FIXTURES);
        // Makes each test load its controllers again, so none depends on what an earlier test left
        // in the cache.
        AnimatorController::ClearCache();
    }
    // The root is global; without this, tests that run later in the same process would look for
    // their assets among the fixtures.
    ~AnimatorTest() override { engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR); }

    Animator& Window(engine::GameObject*& object) {
        object = &Object("MainWindow");
        return object->AddComponent<Animator>(WindowController());
    }
};

TEST_F(AnimatorTest, StateAndLengthAreKnownAtTheEndOfTheTriggersFrame) {
    // Whether the trigger is set before the animators step (Update) or after (LateUpdate).
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "LateUpdate" : "Update");
        auto& window = Object(late ? "Late" : "Early");
        auto& animator = window.AddComponent<Animator>(WindowController());
        auto& driver = window.AddComponent<Driver>();
        auto show = [](Animator& a) { a.SetTrigger("show"); };
        (late ? driver.onLateUpdate : driver.onUpdate) = show;
        // One step covers the hook, the transition and the read. In the late pass the animator's
        // own step is already over when the trigger is set, yet the read must find Shown, not the
        // state from before.
        runner.Step(1);
        EXPECT_EQ(driver.stateAtEnd, "Shown");
        EXPECT_FLOAT_EQ(driver.lengthAtEnd, 0.5f);
        EXPECT_FALSE(animator.IsTriggerSet("show"));
    }
}

TEST_F(AnimatorTest, LaterTriggerOfAFrameWinsAndTheSameTriggerTwiceCountsOnce) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected;
    };
    for (const Case& c : {Case{"hide", "show", "Shown"}, Case{"show", "hide", "Gone"}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        auto& window = Object("Window");
        auto& animator = window.AddComponent<Animator>(WindowController());
        animator.Play("Idle");
        runner.Step(2);
        animator.SetTrigger(c.first);
        animator.SetTrigger(c.second);
        EXPECT_FALSE(animator.IsTriggerSet(c.first));
        runner.Step(1);
        EXPECT_EQ(animator.CurrentStateName(), c.expected);
        runner.Step(1);  // the dropped trigger does not fire later either
        EXPECT_EQ(animator.CurrentStateName(), c.expected);
    }

    auto& counter = Object("CoinCounter");
    auto& bounce = counter.AddComponent<Animator>(CounterController());
    counter.AddComponent<Listener>(journal, "coin");
    runner.Step(1);
    bounce.SetTrigger("play");
    bounce.SetTrigger("play");
    // Five frames are about 0.083 s, less than the 0.2 s clip. A second trigger left pending would
    // restart the bounce through the any-state transition and add another entry.
    runner.Step(5);
    EXPECT_EQ(journal.size(), 1u);  // one bounce began
    EXPECT_FALSE(bounce.IsTriggerSet("play"));
}

TEST_F(AnimatorTest, ExitTimeLeavesAStateWhenItsClipHasPlayed) {
    engine::GameObject* object = nullptr;
    Animator& animator = Window(object);
    runner.Step(1);
    animator.SetTrigger("show");
    runner.Step(1);  // frame 2: Shown entered, counts from frame 3
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    runner.Step(30);  // frames 3..32: 0.5 s
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    EXPECT_NEAR(animator.NormalizedTime(), 1.0f, 1e-5f);
    // At exactly 1.0 the state is still Shown; the exit is taken on the following frame.
    runner.Step(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 1.0f);
    animator.SetTrigger("hide");
    EXPECT_EQ(animator.CurrentStateName(), "Gone");  // settled on read
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.125f);  // clip 0.25 at speed 2
}

TEST_F(AnimatorTest, ParametersByTypeAndConditions) {
    engine::LogCapture log;
    engine::GameObject* object = nullptr;
    Animator& animator = Window(object);
    struct Has {
        const char* name;
        AnimatorParameterType type;
        bool expected;
    };
    // A parameter matches only if both name and type agree, and names are case-sensitive: "Show"
    // is not "show".
    for (const Has& h : {Has{"show", AnimatorParameterType::Trigger, true}, Has{"show", AnimatorParameterType::Bool, false},
                         Has{"open", AnimatorParameterType::Bool, true}, Has{"speed", AnimatorParameterType::Float, true},
                         Has{"level", AnimatorParameterType::Int, true}, Has{"Show", AnimatorParameterType::Trigger, false},
                         Has{"missing", AnimatorParameterType::Trigger, false}}) {
        SCOPED_TRACE(h.name);
        EXPECT_EQ(animator.HasParameter(h.name, h.type), h.expected);
    }
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("level"), 2);
    EXPECT_FALSE(animator.GetBool("open"));

    runner.Step(1);
    animator.SetBool("open", true);
    runner.Step(2);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");  // level 2 is not above 2
    // The bool set earlier still holds, so raising level from 2 to 3 is enough to leave Hidden; a
    // trigger is used up by its transition, a bool is not.
    animator.SetInteger("level", 3);
    runner.Step(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    animator.SetTrigger("shwo");
    // A call with the wrong type is logged and changes nothing, so open keeps the true it was
    // given.
    animator.SetFloat("open", 1.0f);  // a bool, not a float
    EXPECT_TRUE(log.Contains("no trigger parameter 'shwo'"));
    EXPECT_TRUE(log.Contains("'MainWindow'"));
    EXPECT_TRUE(log.Contains("no float parameter 'open'"));
    EXPECT_TRUE(animator.GetBool("open"));
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeWrapsLoopsAndSkipsEarlierEvents) {
    engine::GameObject* object = nullptr;
    Animator& animator = Window(object);
    object->AddComponent<Listener>(journal, "w");
    animator.Play("Idle", 3.25f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_NEAR(animator.NormalizedTime(), 3.25f, 1e-5f);
    animator.Play("Idle", std::numeric_limits<float>::infinity());  // held at a huge count, no overflow
    EXPECT_GT(animator.NormalizedTime(), 1.0e8f);
    animator.Play("Idle", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    // 0.6 of the 0.5 s clip is 0.3 s, already past the event at 0.25 s. Forty frames are about
    // 0.67 s, more than enough for the rest of the clip to run out, and still nothing may be sent.
    animator.Play("Shown", 0.6f);  // past the event at 0.5 of the clip
    runner.Step(40);
    EXPECT_TRUE(journal.empty());
    animator.Play("Shown");
    runner.Step(40);
    EXPECT_THAT(journal, ElementsAre("w:Pop@55"));  // played between frames 40 and 41: 0.25 s = frames 41..55
}

TEST_F(AnimatorTest, UpdateModeDecidesWhetherItRunsWhileGameTimeIsStopped) {
    auto& a = Object("Unscaled").AddComponent<Animator>(WindowController());
    auto& g = Object("Game").AddComponent<Animator>(WindowController());
    a.SetUpdateMode(engine::TimeMode::Unscaled);
    runner.Step(1);
    engine::Time::SetTimeScale(0.0f);
    a.SetTrigger("show");
    g.SetTrigger("show");
    // Forty frames are about 0.67 s of unscaled time, longer than the 0.5 s clip, so the unscaled
    // animator has gone on to Idle by its exit time.
    runner.Step(40);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_EQ(g.CurrentStateName(), "Shown");  // the trigger is taken, the clip stands
    EXPECT_EQ(g.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, StateSurvivesDeactivation) {
    engine::GameObject* object = nullptr;
    Animator& animator = Window(object);
    animator.Play("Idle");
    runner.Step(15);
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-4f);
    object->SetActive(false);
    animator.SetTrigger("hide");
    // A hundred frames would be 1.67 loops of Idle if its clock ran; the time must stay at 0.25.
    runner.Step(100);
    EXPECT_TRUE(animator.IsTriggerSet("hide"));  // kept while inactive
    // Without the reset the kept trigger would take the animator to Gone once it is active again,
    // and the last check is about Idle going on from 0.25 to 0.5.
    animator.ResetTrigger("hide");
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-4f);
    object->SetActive(true);
    runner.Step(15);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ClipEventsReachReceiversOnTheSameObjectEveryCycle) {
    engine::LogCapture log;
    // The events are given latest first, but are sent in order of time: step at 0, then mid at
    // 0.25 s.
    auto controller = engine::AnimatorControllerBuilder("Walker")
                          .Clip("Walk", 0.5f, true, {{0.25f, "mid"}, {0.0f, "step"}})
                          .State("Walk", "Walk")
                          .Build();
    auto& walker = Object("Walker");
    auto& bad = walker.AddComponent<Listener>(journal, "first");
    walker.AddComponent<Animator>(controller);
    walker.AddComponent<Listener>(journal, "second");
    Object("Elsewhere").AddComponent<Listener>(journal, "other");
    // The exception must be caught and logged, so that the second listener still gets the same
    // event and later cycles go on.
    bad.throws = true;
    runner.Step(60);  // one second: two cycles, each ending on a frame
    // A cycle is 30 frames, so frame 30 ends one and starts the next: the step event of the new
    // cycle is sent on that very frame, and again at 60.
    EXPECT_THAT(journal, ElementsAre("first:step@1", "second:step@1", "first:mid@15", "second:mid@15",
                                     "first:step@30", "second:step@30", "first:mid@45", "second:mid@45",
                                     "first:step@60", "second:step@60"));
    EXPECT_TRUE(log.Contains("listener failed"));
}

TEST_F(AnimatorTest, ControllerDataLoadsAndNamesItsFaults) {
    auto window = WindowController();
    ASSERT_TRUE(window);
    EXPECT_EQ(window, WindowController());  // parsed once, shared
    EXPECT_EQ(window->States()[static_cast<std::size_t>(window->DefaultState())].name, "Hidden");
    ASSERT_NE(window->FindClip("WindowShow"), nullptr);
    EXPECT_FLOAT_EQ(window->FindClip("WindowShow")->length, 0.5f);

    struct Bad {
        const char* json;
        const char* message;
    };
    const Bad cases[] = {
        {R"({"states": [{"name": "A"}], "clips": "x"})", "Test: key 'clips' must be an array"},
        {R"({"states": []})", "Test: there is no state"},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "state 'A' names unknown clip 'Nope'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A' is defined twice"},
        {R"({"states": [{"clip": "x"}]})", "states[0]: key 'name' is missing"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "default state 'B' does not exist"},
        {R"({"clips": [{"name": "c", "length": -1}], "states": [{"name": "A"}]})", "clip 'c' has a negative"},
        {R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "name": "e"}]}], "states": [{"name": "A"}]})",
         "event 'e' outside the clip"},
        {R"({"parameters": [{"name": "p", "type": "string"}], "states": [{"name": "A"}]})",
         "parameters[0]: key 'type' must be trigger, bool, float or int"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "transition 'A' -> 'B' leads to an unknown state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "has neither conditions nor an exit time"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "p"}]}]})",
         "tests float parameter 'p' in a way that type does not allow"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "q"}]}]})",
         "tests unknown parameter 'q'"},
        {R"([1, 2])", "Test: the top level must be a JSON object"},
        {R"({"states": [)", "Test: not valid JSON"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.json);
        try {
            AnimatorController::Parse(b.json, "Test");
            // Parsing must throw. ADD_FAILURE does not, so the loop goes on to the other cases; an
            // exception of another type would end the test as a failure.
            ADD_FAILURE() << "parsed";
        } catch (const engine::AnimationDataError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(b.message));
        }
    }

    engine::LogCapture log;
    EXPECT_EQ(AnimatorController::Load("animation\\Missing"), nullptr);
    EXPECT_TRUE(log.Contains("animator controller 'animation\\Missing' was not found"));
}

TEST_F(AnimatorTest, AnimatorsStepAfterTweensInTheSameFrameAndBeforeLateUpdate) {
    engine::GameObject* object = nullptr;
    Animator& animator = Window(object);
    auto& late = Record(*object, "w");
    late.recordFrames = false;
    std::vector<std::string> seen;
    late.onLateUpdate = [&] {
        seen.push_back(std::to_string(engine::Time::FrameCount()) + (animator.IsTriggerSet("show") ? ":pending" : ":taken"));
    };
    // 1/30 s is two frames, so the tween completes and sets the trigger in frame 2. LateUpdate of
    // that frame must see it taken; if animators stepped before tweens, the entry would read
    // 2:pending.
    engine::Tweens::LocalMove(object->transform(), {0, 100, 0}, 1.0f / 30.0f).OnComplete([&] { animator.SetTrigger("show"); });
    engine::SkeletonAnimation::SetGlobalPause(true);  // freezes skeletons only
    runner.Step(3);
    EXPECT_THAT(seen, ElementsAre("1:taken", "2:taken", "3:taken"));
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    EXPECT_NEAR(animator.NormalizedTime(), 1.0f / 30.0f, 1e-4f);  // entered in frame 2, counted in frame 3
}

TEST_F(AnimatorTest, ShippedWindowControllerOpensAndCloses) {
    engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
    auto controller = AnimatorController::Load("Animators\\Window");
    ASSERT_TRUE(controller);
    auto& animator = Object("SettingWindow").AddComponent<Animator>(controller);
    EXPECT_TRUE(animator.HasParameter("show", AnimatorParameterType::Trigger));
    EXPECT_TRUE(animator.HasParameter("hide", AnimatorParameterType::Trigger));
    animator.SetTrigger("show");
    // No step lies between trigger and read: the length must already be that of the opened state.
    // Only above 0 is asked, so the clip may be retimed without touching this test.
    EXPECT_GT(animator.CurrentStateLength(), 0.0f);
    runner.Step(60);
    animator.SetTrigger("hide");
    EXPECT_GT(animator.CurrentStateLength(), 0.0f);
}

TEST_F(AnimatorTest, WithoutAControllerEverythingIsQuiet) {
    // No controller means no states and no parameters: calls are ignored, and code that waits for
    // the state's length waits 0 s.
    auto& animator = Object("Bare").AddComponent<Animator>();
    animator.SetTrigger("show");
    animator.Play("Shown");
    runner.Step(2);
    EXPECT_EQ(animator.CurrentStateName(), "");
    EXPECT_EQ(animator.CurrentStateLength(), 0.0f);
    EXPECT_FALSE(animator.HasParameter("show", AnimatorParameterType::Trigger));
}

}  // namespace
