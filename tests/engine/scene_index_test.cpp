// What the scene keeps so that frames scan nothing: the per-type component index behind
// FindComponent(s), the main camera found through it, the frame hooks a component never
// overrode, and the transform stamps the physics uses to skip unmoved bodies.

#include <gtest/gtest.h>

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
