// What the scene keeps so that frames scan nothing: the per-type component index behind
// FindComponent(s), the main camera found through it, the frame hooks a component never
// overrode, and the transform stamps the physics uses to skip unmoved bodies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/support/CallRecorder.h"
#include "engine/ui/Camera.h"

namespace {

using SceneIndex = engine_test::EngineTest;

class Base : public engine::Component {};
class Derived : public Base {};
class Other : public engine::Component {};

// Counts its Update calls; its base hooks are left alone.
class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST_F(SceneIndex, LookupsFollowComponentsAddedAndDestroyedAfterTheFirstLookup) {
    auto& a = Object("a");
    Base& first = a.AddComponent<Base>();
    EXPECT_EQ(scene().FindComponents<Base>().size(), 1u);  // the index is made here

    Derived& derived = Object("b").AddComponent<Derived>();
    auto& inactive = Object("c");
    inactive.SetActive(false);
    Base& hidden = inactive.AddComponent<Base>();
    Object("d").AddComponent<Other>();
    EXPECT_EQ(scene().FindComponents<Base>(), (std::vector<Base*>{&first, &derived, &hidden}));
    EXPECT_EQ(scene().FindComponent<Derived>(), &derived);

    first.gameObject().RemoveComponent(first);  // gone at once, forgotten at teardown
    EXPECT_EQ(scene().FindComponent<Base>(), &derived);
    runner.Step();
    engine::Destroy(&derived.gameObject());
    EXPECT_EQ(scene().FindComponents<Base>(), (std::vector<Base*>{&hidden}));
    runner.Step();
    EXPECT_EQ(scene().FindComponents<Base>(), (std::vector<Base*>{&hidden}));
    EXPECT_EQ(scene().FindComponents<Other>().size(), 1u);
}

// Counts its Update calls; destroyed, it makes a new counter from its OnDestroy.
class Heir : public Counter {
public:
    Counter** heir = nullptr;

protected:
    void OnDestroy() override {
        if (heir != nullptr) *heir = &scene().CreateObject("heir").AddComponent<Counter>();
    }
};

TEST_F(SceneIndex, TeardownOfOldAndYoungComponentsLeavesTheRestInOrderAndUpdated) {
    // Twelve counters; the oldest, two in the middle and the youngest die in one frame, one
    // alone off a living object, and one's OnDestroy makes a new counter during teardown.
    std::vector<Counter*> all;
    Counter* heir = nullptr;
    for (int i = 0; i < 12; ++i) {
        auto& o = Object("c" + std::to_string(i));
        if (i == 5) {
            auto& h = o.AddComponent<Heir>();
            h.heir = &heir;
            all.push_back(&h);
        } else {
            all.push_back(&o.AddComponent<Counter>());
        }
    }
    EXPECT_EQ(scene().FindComponents<Counter>().size(), 12u);  // indexed from here on
    runner.Step();
    engine::Destroy(&all[0]->gameObject());
    engine::Destroy(&all[5]->gameObject());
    all[6]->gameObject().RemoveComponent(*all[6]);
    engine::Destroy(&all[11]->gameObject());
    runner.Step();
    ASSERT_NE(heir, nullptr);

    std::vector<Counter*> alive;
    for (int i : {1, 2, 3, 4, 7, 8, 9, 10}) alive.push_back(all[static_cast<std::size_t>(i)]);
    std::vector<Counter*> expected = alive;
    expected.push_back(heir);
    EXPECT_EQ(scene().FindComponents<Counter>(), expected);
    runner.Step(3);
    for (Counter* c : alive) EXPECT_EQ(c->updates, 5) << c->gameObject().Name();
    EXPECT_EQ(heir->updates, 3);

    // A later death of the oldest survivor alone still leaves the younger ones in place.
    engine::Destroy(&alive.front()->gameObject());
    runner.Step();
    expected.erase(expected.begin());
    EXPECT_EQ(scene().FindComponents<Counter>(), expected);
    for (Counter* c : expected) EXPECT_EQ(c->updates, c == heir ? 4 : 6);
}

TEST_F(SceneIndex, MainCameraFollowsEnableDisableAndTagChanges) {
    auto& a = Object("A");
    engine::Camera& camA = a.AddComponent<engine::Camera>();
    auto& b = Object("B");
    engine::Camera& camB = b.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), nullptr);  // nothing tagged yet
    b.SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), &camB);
    a.SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), &camA);  // the first in creation order
    camA.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &camB);
    b.SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    camA.SetEnabled(true);
    EXPECT_EQ(engine::Camera::Main(), &camA);
    engine::Destroy(&a);
    EXPECT_EQ(engine::Camera::Main(), nullptr);  // reads as gone at once
}

TEST_F(SceneIndex, OverriddenFrameHooksRunEveryFrameAndEmptyOnesCostNothingAfterTheFirst) {
    Counter& counter = Object("counter").AddComponent<Counter>();
    Object("plain").AddComponent<Other>();
    auto& recorded = Record(Object("recorded"), "R");
    runner.Step(5);
    EXPECT_EQ(counter.updates, 5);
    int frames = 0;
    for (const std::string& entry : Take())
        if (entry == "R.Update") ++frames;
    EXPECT_EQ(frames, 5);
    // A component disabled and enabled again still gets its hooks.
    recorded.SetEnabled(false);
    recorded.SetEnabled(true);
    counter.SetEnabled(false);
    runner.Step();
    counter.SetEnabled(true);
    runner.Step(2);
    EXPECT_EQ(counter.updates, 7);
}

TEST_F(SceneIndex, TransformStampsGrowWithEveryChangeOfTheTransformOrItsParents) {
    auto& parent = Object("parent");
    auto& child = Object("child", &parent);
    const auto before = child.transform().ChainVersion();
    parent.transform().SetLocalPosition({1, 0, 0});
    const auto moved = child.transform().ChainVersion();
    EXPECT_GT(moved, before);
    child.transform().SetLocalRotationZ(30.0f);
    EXPECT_GT(child.transform().ChainVersion(), moved);
    const auto turned = child.transform().ChainVersion();
    auto& other = Object("other");
    child.SetParent(&other, engine::Reparent::KeepLocal);
    EXPECT_GT(child.transform().ChainVersion(), turned);
    auto& ui = Object("ui");
    ui.AddRectTransform();
    const auto laid = ui.transform().ChainVersion();
    ui.rectTransform()->SetSizeDelta({10, 10});
    EXPECT_GT(ui.transform().ChainVersion(), laid);
}

TEST_F(SceneIndex, ABodyMovedByItsParentAfterRestingIsTeleportedAndARestingPileSleeps) {
    auto& holder = Object("holder");
    auto& ball = Object("ball", &holder);
    auto& body = ball.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
    body.SetGravityScale(0.0f);
    ball.AddComponent<engine::CircleCollider2D>(0.5f);
    runner.Step(60);  // nothing moves: it falls asleep
    EXPECT_EQ(engine::PhysicsWorld::Current().AwakeBodyCount(), 0u);
    holder.transform().SetPosition({3, 0, 0});
    runner.Step();
    EXPECT_NEAR(ball.transform().Position().x, 3.0f, 1e-4f);
    EXPECT_NE(engine::PhysicsWorld::Current().OverlapPoint({3.0f, 0.0f}), nullptr);
    EXPECT_EQ(engine::PhysicsWorld::Current().OverlapPoint({0.0f, 0.0f}), nullptr);
}

}  // namespace
