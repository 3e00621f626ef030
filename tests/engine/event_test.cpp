// Observer lists: order, snapshot semantics, re-entrancy, owner binding, throwing listeners.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/log/Log.h"
#include "engine/support/CallRecorder.h"

namespace {

using engine_test::EngineTest;
using testing::ElementsAre;

TEST(Event, RaisesInSubscriptionOrderAndUnsubscribesByToken) {
    engine::Event<int> ev;
    std::vector<std::string> seen;
    auto a = ev.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    auto b = ev.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    auto c = ev.Subscribe([&](int v) { seen.push_back("c" + std::to_string(v)); });
    ev.Raise(1);
    // Unsubscribe on the event and Cancel on the token do the same job, and a token that has
    // already been used does nothing more.
    ev.Unsubscribe(b);
    b.Cancel();  // twice is harmless
    ev.Raise(2);
    EXPECT_THAT(seen, ElementsAre("a1", "b1", "c1", "a2", "c2"));
    EXPECT_EQ(ev.Count(), 2u);
    engine::Event<> empty;
    empty.Raise();  // nothing subscribed: nothing happens
}

TEST(Event, ARaiseWalksASnapshot) {
    engine::Event<> ev;
    std::vector<std::string> seen;
    // Both tokens are declared before the first listener so that its lambda can refer to them;
    // they are filled in later.
    engine::Subscription second;
    engine::Subscription added;
    auto first = ev.Subscribe([&] {
        seen.push_back("first");
        second.Cancel();  // removed during the raise: not called
        // The Empty check keeps the second raise from subscribing another copy.
        if (added.Empty()) added = ev.Subscribe([&] { seen.push_back("added"); });  // next raise only
    });
    second = ev.Subscribe([&] { seen.push_back("second"); });
    ev.Raise();
    // A raise covers the listeners present when it began, minus those cancelled before their turn:
    // "second" is skipped and "added" has to wait.
    EXPECT_THAT(seen, ElementsAre("first"));
    seen.clear();
    ev.Raise();
    EXPECT_THAT(seen, ElementsAre("first", "added"));
}

TEST(Event, ReentrantRaiseCallsEveryoneAgainInOrder) {
    engine::Event<int> ev;
    std::vector<std::string> seen;
    auto a = ev.Subscribe([&](int depth) {
        seen.push_back("a" + std::to_string(depth));
        // Raises again only at depth 0, which stops the recursion after one level.
        if (depth == 0) ev.Raise(1);
    });
    auto b = ev.Subscribe([&](int depth) { seen.push_back("b" + std::to_string(depth)); });
    ev.Raise(0);
    // The inner raise runs to its end before the outer one goes on, so b hears 1 before it hears
    // 0.
    EXPECT_THAT(seen, ElementsAre("a0", "a1", "b1", "b0"));
}

TEST(Event, AThrowingListenerIsLoggedAndTheRestStillRun) {
    engine::Log::SetEchoEnabled(false);
    engine::LogCapture log;
    engine::Event<> ev;
    int after = 0;
    auto a = ev.Subscribe([] { throw std::runtime_error("listener failed"); });
    auto b = ev.Subscribe([&] { ++after; });
    // Raise itself must not throw: the failure is logged and the walk goes on to the next
    // listener.
    ev.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("event handler threw: listener failed"));
    engine::Log::SetEchoEnabled(true);
}

TEST(Event, TheEventMayBeDestroyedFromInsideItsOwnRaise) {
    auto ev = std::make_unique<engine::Event<>>();
    int later = 0;
    // Destroys the event while its Raise is still running. The walk must therefore not depend on
    // the event object itself, and the second listener is still called.
    auto a = ev->Subscribe([&] { ev.reset(); });
    auto b = ev->Subscribe([&] { ++later; });
    ev->Raise();
    EXPECT_EQ(ev, nullptr);
    EXPECT_EQ(later, 1) << "the snapshot finished";
    a.Cancel();  // tokens of a destroyed event are inert
}

TEST(Event, ScopedSubscriptionUnsubscribesWhenItGoesAway) {
    engine::Event<> ev;
    int calls = 0;
    {
        // The scoped form cancels at the closing brace, so the raise after the block reaches
        // nobody.
        engine::ScopedSubscription s = ev.Subscribe([&] { ++calls; });
        ev.Raise();
    }
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

using EventOwner = EngineTest;

class Listener : public engine::Component {};

TEST_F(EventOwner, AListenerBoundToAComponentStopsWithItsDestruction) {
    engine::Event<> ev;
    auto& l = Object("l").AddComponent<Listener>();
    int calls = 0;
    // The returned token is not kept, because the component given as owner decides how long the
    // listener lasts.
    ev.Subscribe(l, [&] { ++calls; });
    ev.Raise();
    // Only marks the object as destroyed. The raise that follows must check the owner, since the
    // teardown has not run yet.
    engine::Destroy(&l.gameObject());
    ev.Raise();  // still before teardown: already not called
    runner.Step();
    ev.Raise();
    EXPECT_EQ(calls, 1);
    // The entry is really gone from the list by now, not just skipped, so dead owners do not pile
    // up in a long-lived event.
    EXPECT_EQ(ev.Count(), 0u);
}

}  // namespace
