// Point and box queries of the 2D physics (touch picking of drops).

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "physics_support/ContactLog.h"
#include "support/CallRecorder.h"

namespace engine_test {
namespace {

using engine::BodyType;
using engine::Collider2D;
using engine::PhysicsWorld;
using engine::QueryFilter;
using engine::Vec2;

// Fixture whose tests place colliders at known spots and then probe the world of the runner's own
// engine, looked up afresh on each World() call.
class PhysicsQueries : public EngineTest {
protected:
    PhysicsWorld& World() { return PhysicsWorld::Of(runner.engine()); }
};

// The coin covers x 0.5 to 1.5 at y = 1 and the bean x 1.0 to 1.6, so 1.2 lies in both and 1.55 in
// the bean alone. The point at x = -3 is exactly on the wall's line and still finds nothing.
TEST_F(PhysicsQueries, PointFindsTheCollidersThatHoldItOldestFirst) {
    auto& coin = Place(Object("Coin"), {1, 1});
    AddBody(coin, BodyType::Kinematic);
    auto& coinShape = AddCircle(coin, 0.5f);
    auto& bean = Place(Object("Bean"), {1.3f, 1});
    AddBody(bean, BodyType::Kinematic);
    auto& beanShape = AddBox(bean, {0.6f, 0.6f});
    auto& wall = Object("Wall");
    AddEdge(wall, {{-5, 1}, {5, 1}});  // a line has no area
    runner.Step();

    EXPECT_EQ(World().OverlapPointAll({1.2f, 1.0f}), (std::vector<Collider2D*>{&coinShape, &beanShape}));
    EXPECT_EQ(World().OverlapPoint({1.55f, 1.0f}), &beanShape);
    EXPECT_EQ(World().OverlapPoint({-3.0f, 1.0f}), nullptr);
    EXPECT_EQ(World().OverlapPoint({5.0f, 5.0f}), nullptr);
}

TEST_F(PhysicsQueries, ColliderOutOfTheWorldOrFilteredOutIsNotFound) {
    // Unit boxes set two apart leave gaps between them, so a probe at one box's centre can't hit a
    // neighbour.
    auto make = [&](const char* name, float x) -> Collider2D& {
        auto& o = Place(Object(name), {x, 0});
        AddBody(o, BodyType::Kinematic);
        return AddBox(o, {1, 1});
    };
    auto& off = make("Off", 0);
    off.gameObject().GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
    auto& hidden = make("Hidden", 2);
    hidden.gameObject().SetActive(false);
    auto& disabled = make("Disabled", 4);
    disabled.SetEnabled(false);
    auto& trigger = make("Trigger", 6);
    trigger.SetTrigger(true);
    auto& layered = make("Layered", 8);
    layered.gameObject().SetLayer(5);

    for (float x : {0.0f, 2.0f, 4.0f}) EXPECT_EQ(World().OverlapPoint({x, 0}), nullptr) << x;
    EXPECT_EQ(World().OverlapPoint({6, 0}), &trigger);
    // The mask lets every layer through, so only the false flag can be what hides the trigger.
    EXPECT_EQ(World().OverlapPoint({6, 0}, QueryFilter{0xFFFFFFFFu, false}), nullptr);
    EXPECT_EQ(World().OverlapPoint({8, 0}), &layered);
    EXPECT_EQ(World().OverlapPoint({8, 0}, QueryFilter{1u << 5, true}), &layered);
    EXPECT_EQ(World().OverlapPoint({8, 0}, QueryFilter{~(1u << 5), true}), nullptr);
}

// No step runs once the drop exists, so each answer rests on the position just set and not on
// simulated movement.
TEST_F(PhysicsQueries, QueriesSeeWhatWasAddedAndMovedSinceTheLastStep) {
    runner.Step();
    auto& drop = Place(Object("Drop"), {3, 3});
    AddBody(drop);
    auto& shape = AddCircle(drop, 0.5f);
    EXPECT_EQ(World().OverlapPoint({3, 3}), &shape);  // no step yet

    drop.transform().SetPosition({-4, 0, 0});
    EXPECT_EQ(World().OverlapPoint({3, 3}), nullptr);
    EXPECT_EQ(World().OverlapPoint({-4, 0}), &shape);
}

TEST_F(PhysicsQueries, BoxFindsEverythingItOverlapsLinesIncluded) {
    auto& ground = Object("Ground");
    auto& line = AddEdge(ground, {{-5, 0}, {5, 0}});
    auto& coin = Place(Object("Coin"), {2, 1});
    auto& coinShape = AddCircle(coin, 0.3f);
    auto& far = Place(Object("Far"), {9, 9});
    AddBox(far, {1, 1});

    // This box spans x -1 to 3 and y -0.5 to 1.5, which takes in the line at y = 0 and the coin
    // but not the far box.
    EXPECT_EQ(World().OverlapBoxAll({1, 0.5f}, {4, 2}), (std::vector<Collider2D*>{&line, &coinShape}));
    // The coin's top is at y = 1.3: a box starting at y = 1.1 reaches it, the next one starting at
    // 1.5 doesn't.
    EXPECT_EQ(World().OverlapBox({2, 1.6f}, {1, 1}), &coinShape);
    EXPECT_EQ(World().OverlapBox({2, 2}, {1, 1}), nullptr);
    // A thin box that misses the coin unless turned to lie along its way.
    EXPECT_EQ(World().OverlapBox({2, 3}, {0.2f, 3.0f}, 0.0f), nullptr);
    // Turned 45 degrees counterclockwise, the lower end of the long side swings to about (1.98,
    // 1.02), almost the coin's centre. Turned the other way it would end near x = -1 and miss.
    EXPECT_EQ(World().OverlapBox({0.5f, 2.5f}, {0.2f, 4.2f}, 45.0f), &coinShape);
}

// The child's offset (1, 0) is doubled and then turned to (0, 2), which puts its centre at (10,
// 2). The box covers x 9.5 to 10.5 and y 1 to 3, so 2.9 is inside only because of the turn, and
// 10.7 is outside for the same reason.
TEST_F(PhysicsQueries, ScaledTurnedChildColliderIsWhereItsTransformPutsIt) {
    auto& parent = Place(Object("Pet"), {10, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    auto& child = Object("Hit", &parent);
    child.transform().SetLocalPosition({1, 0, 0});  // two units up in the world
    auto& shape = AddBox(child, {1.0f, 0.5f});     // 2 × 1 in the world, long side vertical

    EXPECT_EQ(World().OverlapPoint({10, 2}), &shape);
    EXPECT_EQ(World().OverlapPoint({10, 2.9f}), &shape);
    EXPECT_EQ(World().OverlapPoint({10.7f, 2}), nullptr);
    EXPECT_EQ(World().OverlapPoint({10, 0}), nullptr);
}

}  // namespace
}  // namespace engine_test
