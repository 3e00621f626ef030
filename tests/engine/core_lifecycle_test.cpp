// Call order of the component lifecycle: creation, activation, Start timing, destroy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/support/CallRecorder.h"

namespace {

using engine_test::EngineTest;
using engine_test::Journal;
using engine_test::Stage;
using testing::ElementsAre;

using Lifecycle = EngineTest;

// A component gets no FixedUpdate in the frame that starts it. From the next frame on, FixedUpdate
// comes ahead of Update.
TEST_F(Lifecycle, AddOnActiveObjectAwakesAtOnceAndStartsNextFrameBeforeUpdate) {
    auto& a = Object("a");
    Record(a, "A");
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable"));
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

// Each row builds a scene in a fresh engine and acts; the journal of the whole row must match.
struct OrderRow {
    // Shown through SCOPED_TRACE when a row fails, so it should state the rule being checked.
    const char* name;
    // Gets a Stage holding its own runner and journal. Lines starting with "--" that a row pushes
    // itself are markers, showing which hooks ran before and after a given action.
    std::function<void(Stage&)> act;
    Journal expected;
};

TEST(LifecycleOrder, CallOrderTable) {
    const std::vector<OrderRow> rows = {
        {"inactive object: nothing until the first activation, then Awake before OnEnable per component",
         [](Stage& t) {
             auto& o = t.Object("o");
             // Deactivated before Record, because adding a component to an active object runs
             // Awake and OnEnable at once.
             o.SetActive(false);
             t.Record(o, "A");
             t.Record(o, "B");
             t.runner.Step();
             t.journal.push_back("--activate");
             o.SetActive(true);
         },
         {"--activate", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}},
        {"activating a parent reaches children, parents first; no Start inside SetActive",
         [](Stage& t) {
             auto& p = t.Object("p");
             p.SetActive(false);
             // The child is active itself but sits under an inactive parent, so adding C runs no
             // hooks until P's object is activated.
             auto& c = t.Object("c", &p);
             t.Record(p, "P");
             t.Record(c, "C");
             p.SetActive(true);
         },
         {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}},
        {"deactivating a parent disables every enabled component below it, parent first",
         [](Stage& t) {
             auto& p = t.Object("p");
             auto& c = t.Object("c", &p);
             // Turning recordFrames off keeps the per-frame updates out of the journal, while
             // Start and the enable, disable and destroy hooks are still written.
             t.Record(p, "P").recordFrames = false;
             t.Record(c, "C").recordFrames = false;
             t.runner.Step();
             t.journal.push_back("--deactivate");
             p.SetActive(false);
         },
         {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start", "--deactivate", "P.OnDisable",
          "C.OnDisable"}},
        {"a child that is itself inactive stays untouched while its parent toggles",
         [](Stage& t) {
             auto& p = t.Object("p");
             auto& c = t.Object("c", &p);
             // With its own flag off, the child stays inactive in the hierarchy whatever the
             // parent does, so C does not even get Awake.
             c.SetActive(false);
             t.Record(p, "P");
             t.Record(c, "C");
             p.SetActive(false);
             p.SetActive(true);
         },
         {"P.Awake", "P.OnEnable", "P.OnDisable", "P.OnEnable"}},
        {"re-activation enables again but never repeats Awake or Start",
         [](Stage& t) {
             auto& o = t.Object("o");
             t.Record(o, "A").recordFrames = false;
             t.runner.Step();
             // Start has already run in the step before, so the second activation gives only
             // OnDisable and OnEnable, and the last step adds no new Start.
             o.SetActive(false);
             o.SetActive(true);
             t.runner.Step();
         },
         {"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnEnable"}},
        {"a disabled component awakes but neither enables nor starts until enabled",
         [](Stage& t) {
             auto& o = t.Object("o");
             o.SetActive(false);
             auto& r = t.Record(o, "A");
             // Disabling the component is separate from the object's active state: Awake follows
             // the object, while OnEnable and Start also need the component to be enabled.
             r.SetEnabled(false);
             o.SetActive(true);
             // Two frames pass to show that Start is held back for as long as the component is
             // disabled, not just for one frame.
             t.runner.Step(2);
             t.journal.push_back("--enable");
             r.SetEnabled(true);
             t.runner.Step();
         },
         {"A.Awake", "--enable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        {"a component activated during Update starts next frame, not in this one",
         [](Stage& t) {
             auto& trigger = t.Object("trigger");
             auto& late = t.Object("late");
             late.SetActive(false);
             auto& r = t.Record(trigger, "T");
             r.recordFrames = false;
             t.Record(late, "L");
             // Gets T's Start out of the way first, so the next step holds only the activation
             // from inside Update.
             t.runner.Step();
             // Capturing the locals by reference works because the steps that call this hook all
             // run before the row's function returns.
             r.onUpdate = [&] {
                 t.journal.push_back("--activate");
                 late.SetActive(true);
                 // Makes the hook run once; otherwise the following step would push the marker a
                 // second time.
                 r.onUpdate = nullptr;
             };
             t.runner.Step();
             t.journal.push_back("--next frame");
             t.runner.Step();
         },
         {"T.Awake", "T.OnEnable", "T.Start", "--activate", "L.Awake", "L.OnEnable", "--next frame", "L.Start",
          "L.Update", "L.LateUpdate"}},
        {"destroying a parent: hooks wait for the end of the frame, children first, disable before destroy",
         [](Stage& t) {
             auto& p = t.Object("p");
             auto& c = t.Object("c", &p);
             auto& r = t.Record(p, "P");
             t.Record(c, "C").recordFrames = false;
             t.Record(c, "C2").recordFrames = false;
             r.recordFrames = false;
             t.runner.Step();
             t.journal.push_back("--destroy");
             // Destroying P from its own Update shows where the frame cuts off: P has had
             // FixedUpdate and Update but gets no LateUpdate. The hooks follow at the end of the
             // frame, and each component's OnDisable and OnDestroy come together before the next
             // component's.
             r.onUpdate = [&p] { engine::Destroy(&p); };
             r.recordFrames = true;
             t.runner.Step();
         },
         {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "C2.Awake", "C2.OnEnable", "P.Start", "C.Start",
          "C2.Start", "--destroy", "P.FixedUpdate", "P.Update", "C.OnDisable", "C.OnDestroy", "C2.OnDisable",
          "C2.OnDestroy", "P.OnDisable", "P.OnDestroy"}},
        {"an object destroyed before it was ever active gets no hooks at all",
         [](Stage& t) {
             auto& o = t.Object("o");
             o.SetActive(false);
             t.Record(o, "A");
             // A had no Awake, so it gets no OnDisable or OnDestroy either, and the expected
             // journal is empty.
             engine::Destroy(&o);
             t.runner.Step();
         },
         {}},
        {"removing one component leaves its neighbours running",
         [](Stage& t) {
             auto& o = t.Object("o");
             auto& a = t.Record(o, "A");
             t.Record(o, "B");
             t.runner.Step();
             // Empties the journal so that only what follows the removal is compared.
             t.Take();
             // A drops out of the updates at once, but its OnDisable and OnDestroy wait for the
             // end of the next frame, after B's LateUpdate.
             o.RemoveComponent(a);
             t.runner.Step();
         },
         {"B.FixedUpdate", "B.Update", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The stage must live inside the loop, since only one engine may exist at a time. The
        // journal is taken before the stage goes away, so teardown hooks do not reach the
        // comparison.
        Stage stage;
        row.act(stage);
        EXPECT_EQ(stage.Take(), row.expected);
    }
}

TEST_F(Lifecycle, DestroyedObjectReadsAsGoneAtOnceButTearsDownAtEndOfFrame) {
    auto& parent = Object("parent");
    auto& child = Object("child", &parent);
    auto& rec = Record(child, "C");
    rec.recordFrames = false;
    // A Ref tests as false as soon as its target is marked destroyed, even though the object is
    // torn down later. Get then gives null, while the arrow operator throws MissingObjectError.
    engine::Ref<engine::GameObject> ref(child);
    engine::Ref<engine_test::Recorder> recRef(rec);
    runner.Step();
    Take();

    engine::Destroy(&child);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(recRef);
    EXPECT_THROW((void)ref->Name(), engine::MissingObjectError);
    // The parent stops counting and finding the child straight away, so code later in the same
    // frame cannot reach it through the hierarchy.
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(parent.FindChild("child"), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<engine_test::Recorder>(), nullptr);
    EXPECT_TRUE(Take().empty()) << "no hook runs at Destroy itself";

    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("C.OnDisable", "C.OnDestroy"));
    // Only the parent is left once the frame has ended.
    EXPECT_EQ(scene().ObjectCount(), 1u);
}

TEST_F(Lifecycle, ADestroyedComponentGetsNoFurtherUpdatesInTheSameFrame) {
    auto& first = Object("first");
    auto& second = Object("second");
    auto& killer = Record(first, "K");
    auto& victim = Record(second, "V");
    runner.Step();
    Take();
    killer.recordFrames = false;
    // K updates before V because its object was made first. V has already had its FixedUpdate in
    // this frame, so the destroy must suppress its Update and LateUpdate.
    killer.onUpdate = [&] { engine::Destroy(&second); };
    runner.Step();
    EXPECT_THAT(Take(), ElementsAre("V.FixedUpdate", "V.OnDisable", "V.OnDestroy"));
    (void)victim;
}

TEST_F(Lifecycle, AnExceptionInOneComponentDoesNotStopTheOthers) {
    engine::LogCapture log;
    auto& a = Object("Thrower");
    auto& b = Object("Bystander");
    auto& thrower = Record(a, "A");
    Record(b, "B");
    thrower.onUpdate = [] { throw std::runtime_error("missing key"); };
    // A throwing Start still counts as done: it is not repeated in the second frame, and Update
    // goes on being called.
    thrower.onStart = [] { throw std::runtime_error("bad row"); };
    // Drops the Awake and OnEnable entries written when the components were added.
    Take();
    runner.Step(2);
    EXPECT_THAT(Take(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                    "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                                    "B.LateUpdate"));
    // One exception from Start and one from Update in each of the two frames make three.
    EXPECT_EQ(log.Count(engine::LogSeverity::Exception), 3u);
    EXPECT_TRUE(log.Contains("engine_test::Recorder.Start on 'Thrower' threw: bad row"));
    EXPECT_TRUE(log.Contains("engine_test::Recorder.Update on 'Thrower' threw: missing key"));
}

// The exception from Awake is logged and SetActive returns normally, with OnEnable still following
// the failed Awake.
TEST_F(Lifecycle, AnExceptionInAwakeStillEnablesAndReachesTheCaller) {
    engine::LogCapture log;
    auto& o = Object("o");
    o.SetActive(false);
    auto& r = Record(o, "A");
    r.onAwake = [] { throw std::out_of_range("row 7"); };
    o.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable"));
    EXPECT_TRUE(log.Contains("Recorder.Awake on 'o' threw: row 7"));
}

TEST_F(Lifecycle, HooksThatToggleTheirOwnObjectKeepTheStateConsistent) {
    auto& o = Object("o");
    auto& child = Object("child", &o);
    o.SetActive(false);
    auto& r = Record(o, "A");
    Record(child, "C");
    // OnDisable runs inside this call, and the activation must then stop before the child: C gets
    // no hooks, as its parent is inactive again by the time its turn would come.
    r.onEnable = [&] { o.SetActive(false); };  // switches itself off inside the activation
    o.SetActive(true);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
}

TEST_F(Lifecycle, PauseResumeAndQuitReachOnlyActiveComponents) {
    auto& on = Object("on");
    auto& off = Object("off");
    Record(on, "On").recordFrames = false;
    Record(off, "Off").recordFrames = false;
    off.SetActive(false);
    runner.Step();
    Take();
    runner.Pause();
    // Without the check for a repeated state, On would record Pause twice.
    runner.Pause();  // repeating the state does nothing
    runner.Resume();
    runner.Quit();
    EXPECT_THAT(Take(), ElementsAre("On.Pause", "On.Resume", "On.Quit"));
    EXPECT_TRUE(engine::Engine::IsQuitting());
}

// A singleton-like component that would re-create its object when asked during teardown.
class Manager : public engine::Component {
public:
    // Static, so it outlives any one engine; the test sets it back to zero before use.
    static int created;
    static void Touch() {
        // Teardown calls OnDestroy, which calls Touch again. Without this check a new Manager
        // would be made while the engine is being taken down, and created would end at 2 or more.
        if (engine::Engine::IsQuitting()) return;
        engine::CreateObject("Manager").AddComponent<Manager>();
        ++created;
    }

protected:
    void OnDestroy() override { Touch(); }
};
int Manager::created = 0;

TEST(EngineTeardown, DestroysEverythingRunsHooksAndRefusesRecreation) {
    engine::Log::SetEchoEnabled(false);
    // The journal and the Ref are declared outside the block so that they outlive the engine: the
    // recorders write to the journal during teardown, and the Ref is read afterwards.
    Journal journal;
    engine::Ref<engine::GameObject> keep;
    {
        engine::HeadlessRunner runner;
        auto& root = runner.scene().CreateObject("root");
        auto& child = runner.scene().CreateObject("child", &root);
        child.AddComponent<engine_test::Recorder>(journal, "C").recordFrames = false;
        root.AddComponent<engine_test::Recorder>(journal, "R").recordFrames = false;
        Manager::created = 0;
        Manager::Touch();
        keep = &child;
        runner.Step();
        // Clears the creation and Start entries, leaving only what the engine's destruction
        // writes.
        journal.clear();
        EXPECT_FALSE(engine::Engine::IsQuitting());
    }
    // Engine teardown follows the same order as Destroy: children before parents, and OnDisable
    // before OnDestroy.
    EXPECT_THAT(journal, ElementsAre("C.OnDisable", "C.OnDestroy", "R.OnDisable", "R.OnDestroy"));
    EXPECT_EQ(Manager::created, 1);
    EXPECT_FALSE(keep);
    EXPECT_EQ(engine::Engine::CurrentOrNull(), nullptr);
    // The quitting flag stays set after the engine is gone, so late code that asks is still told
    // not to create anything.
    EXPECT_TRUE(engine::Engine::IsQuitting());
    engine::HeadlessRunner again;  // the next test can start a fresh engine
    EXPECT_EQ(&engine::Engine::Current(), &again.engine());
}

TEST(EngineTeardown, OnlyOneEngineAtATime) {
    engine::HeadlessRunner first;
    // The runner already holds the one permitted engine, so constructing another throws
    // std::logic_error and leaves the first in place.
    EXPECT_THROW(engine::Engine second, std::logic_error);
}

}  // namespace
