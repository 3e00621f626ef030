/*
 * Checks a hub that stores the game state in the preferences and then passes the event on to its
 * listeners. Recorders and recording components write to one shared list of calls, which the tests
 * mostly compare as a whole, so order, missing calls and extra calls show up. The hub is a
 * singleton that outlives a test, so listeners have to leave it when they are destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "foundation/fight/FightStateComponent.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/fight/GameStateStore.h"

namespace {

using bloomhold::FightStateHub;
using bloomhold::GameState;

// Records "<name>.<operation>=<stored state>" for every call and runs an optional hook.
class Recorder : public bloomhold::IFightStateListener {
public:
    Recorder(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(&calls) {}
    std::function<void()> onCall;

    void Idle() override { Note("Idle"); }
    void FightBegin() override { Note("FightBegin"); }
    void FightSucceed() override { Note("FightSucceed"); }
    void FightFailed() override { Note("FightFailed"); }
    void FightAgain() override { Note("FightAgain"); }
    void Clear() override { Note("Clear"); }

private:
    void Note(const char* op) {
        // The state is read while the call is running, so the entry shows what a listener would
        // find stored at that moment.
        calls_->push_back(name_ + "." + op + "=" + std::to_string(static_cast<int>(bloomhold::GetGameStateValue())));
        // The hook comes after the entry is written, so a listener whose hook throws or broadcasts
        // again is still recorded first.
        if (onCall) onCall();
    }
    std::string name_;
    std::vector<std::string>* calls_;
};

class RecordingComponent : public bloomhold::FightStateComponent {
public:
    // Must be set before the next broadcast: the component is registered as soon as it is added to
    // an active object, and FightBegin() dereferences this pointer.
    std::vector<std::string>* calls = nullptr;
    void FightBegin() override { calls->push_back(gameObject().Name() + ".FightBegin"); }
};

class HubTest : public ::testing::Test {
protected:
    engine::ScopedMemoryPrefs prefs_;
    engine::HeadlessRunner runner_;
    FightStateHub& hub_ = FightStateHub::Instance();
    std::vector<std::string> calls_;
};

TEST_F(HubTest, EveryBroadcastStoresItsStateFirstThenCallsListenersInRegistrationOrder) {
    EXPECT_EQ(bloomhold::GetGameStateValue(), GameState::Idle);  // fresh install
    Recorder a("A", calls_), b("B", calls_), c("C", calls_);
    hub_.AddListener(a);
    hub_.AddListener(b);
    hub_.AddListener(c);
    struct Case {
        std::function<void(FightStateHub&)> broadcast;
        const char* name;
        int stored;
    };
    // Neighbouring rows store different numbers, starting from 0, so a broadcast that stored
    // nothing would be noticed. FightBegin and FightAgain both store 1 and differ in the method
    // called.
    const Case cases[] = {
        {[](FightStateHub& h) { h.FightBegin(); }, "FightBegin", 1},
        {[](FightStateHub& h) { h.FightSucceed(); }, "FightSucceed", 2},
        {[](FightStateHub& h) { h.Clear(); }, "Clear", 4},
        {[](FightStateHub& h) { h.FightFailed(); }, "FightFailed", 3},
        {[](FightStateHub& h) { h.FightAgain(); }, "FightAgain", 1},
        {[](FightStateHub& h) { h.Idle(); }, "Idle", 0},
    };
    for (const Case& step : cases) {
        calls_.clear();
        step.broadcast(hub_);
        const std::string suffix = std::string(".") + step.name + "=" + std::to_string(step.stored);
        EXPECT_EQ(calls_, (std::vector<std::string>{"A" + suffix, "B" + suffix, "C" + suffix}));
        // The fallback of -1 keeps a missing key from passing as Idle, which is 0.
        EXPECT_EQ(engine::Prefs::Current().GetInt("GameStateValue", -1), step.stored);
    }
}

TEST_F(HubTest, DuplicateAddsAndUnknownRemovesChangeNothing) {
    Recorder a("A", calls_), never("N", calls_);
    hub_.AddListener(a);
    hub_.AddListener(a);
    hub_.RemoveListener(never);
    EXPECT_EQ(hub_.ListenerCount(), 1u);
    hub_.FightBegin();
    EXPECT_EQ(calls_, (std::vector<std::string>{"A.FightBegin=1"}));
    hub_.RemoveListener(a);
    calls_.clear();
    hub_.FightBegin();
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(bloomhold::GetGameStateValue(), GameState::Fighting);  // stored with no listeners
}

TEST_F(HubTest, ChangesDuringABroadcastFollowTheSnapshotRules) {
    Recorder a("A", calls_), b("B", calls_), late("L", calls_);
    engine::GameObject& object = runner_.scene().CreateObject("Screen");
    RecordingComponent& c = object.AddComponent<RecordingComponent>();
    c.calls = &calls_;
    hub_.AddListener(a);
    hub_.AddListener(b);  // c registered itself when enabled, before a and b
    // During A's call B is removed and is skipped in the same broadcast, while the late listener
    // is added and waits for the next one. The component was called before A, so its removal shows
    // only in the second broadcast.
    a.onCall = [&] {
        hub_.RemoveListener(b);
        engine::Destroy(&c);
        hub_.AddListener(late);
    };
    hub_.FightBegin();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Screen.FightBegin", "A.FightBegin=1"}));
    a.onCall = nullptr;
    calls_.clear();
    hub_.FightBegin();
    EXPECT_EQ(calls_, (std::vector<std::string>{"A.FightBegin=1", "L.FightBegin=1"}));
}

TEST_F(HubTest, ListenersLeaveWhenDestroyed) {
    {
        // Leaves the hub by itself at the end of this block, which is why the count below is 1 and
        // not 2.
        Recorder temporary("T", calls_);
        hub_.AddListener(temporary);
    }
    engine::GameObject& object = runner_.scene().CreateObject("Screen");
    object.AddComponent<RecordingComponent>().calls = &calls_;
    EXPECT_EQ(hub_.ListenerCount(), 1u);
    engine::Destroy(&object);
    EXPECT_EQ(hub_.ListenerCount(), 0u);  // at once, before the end-of-frame teardown
    runner_.Step();
    hub_.FightBegin();
    EXPECT_TRUE(calls_.empty());
}

TEST_F(HubTest, AThrowingListenerEndsTheBroadcastAfterTheStateWasStored) {
    Recorder a("A", calls_), b("B", calls_), c("C", calls_);
    for (Recorder* r : {&a, &b, &c}) hub_.AddListener(*r);
    b.onCall = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(hub_.FightFailed(), std::runtime_error);
    EXPECT_EQ(calls_, (std::vector<std::string>{"A.FightFailed=3", "B.FightFailed=3"}));
    EXPECT_EQ(bloomhold::GetGameStateValue(), GameState::Failed);
    b.onCall = nullptr;
    calls_.clear();
    hub_.Idle();  // the hub is still usable
    EXPECT_EQ(calls_.size(), 3u);
}

TEST_F(HubTest, ABroadcastFromInsideAListenerRunsCompletely) {
    Recorder a("A", calls_), b("B", calls_);
    hub_.AddListener(a);
    hub_.AddListener(b);
    // Clear() calls A again from inside its own hook; by then the stored state is 4, so the
    // condition ends the recursion.
    a.onCall = [&] {
        if (bloomhold::GetGameStateValue() == GameState::Succeed) hub_.Clear();
    };
    hub_.FightSucceed();
    // The inner broadcast finishes first: B hears Clear before FightSucceed, and by then finds 4
    // stored instead of 2. A listener cannot take the stored state to match the method being
    // called.
    EXPECT_EQ(calls_, (std::vector<std::string>{"A.FightSucceed=2", "A.Clear=4", "B.Clear=4", "B.FightSucceed=4"}));
}

TEST_F(HubTest, AFightStateComponentIsRegisteredExactlyWhileEnabled) {
    engine::GameObject& object = runner_.scene().CreateObject("Listener");
    RecordingComponent& listener = object.AddComponent<RecordingComponent>();
    listener.calls = &calls_;
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(hub_.ListenerCount(), 1u);
    hub_.FightBegin();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Listener.FightBegin"}));
    object.SetActive(false);
    hub_.FightBegin();
    // The list was not cleared, so a size still at 1 means the last broadcast did not reach the
    // inactive object.
    EXPECT_EQ(calls_.size(), 1u);
}

}  // namespace
