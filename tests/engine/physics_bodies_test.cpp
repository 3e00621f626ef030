// How 2D bodies move: gravity, forces and impulses, body kinds, constraints, collision
// detection modes, switching on and off, and the link between body and transform.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "physics_support/ContactLog.h"
#include "support/CallRecorder.h"

namespace engine_test {
namespace {

using engine::BodyType;
using engine::CollisionDetection;
using engine::Constraints2D;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Vec2;
using engine::Vec3;

// World() looks the world up from the runner's engine on each call. At() reads the transform and
// not the body, so the checks also cover that positions are written back after the steps.
class PhysicsBodies : public EngineTest {
protected:
    PhysicsWorld& World() { return PhysicsWorld::Of(runner.engine()); }
    Vec2 At(const GameObject& o) const { return o.transform().Position().xy(); }
};

TEST_F(PhysicsBodies, BodyFallsUnderGravityAndStandsStillAtTimeScaleZero) {
    auto& ball = Place(Object("Ball"), {0, 10});
    AddBody(ball);
    AddCircle(ball, 0.25f);
    runner.Step(60);  // one second: about g/2 down
    // The velocity is raised before the move in each step, so 60 steps fall about 4.99 rather than
    // the exact 4.905; the tolerance covers this.
    EXPECT_NEAR(At(ball).y, 10.0f - 9.81f / 2.0f, 0.2f);
    EXPECT_NEAR(AddBody(Object("Unused")).Velocity().x, 0.0f, 0.0f);

    engine::Time::SetTimeScale(0.0f);
    const Vec2 held = At(ball);
    const auto steps = World().StepCount();
    runner.Step(60);
    EXPECT_EQ(World().StepCount(), steps);
    EXPECT_EQ(At(ball), held);

    engine::Time::SetTimeScale(2.0f);
    runner.Step(30);
    // 30 frames at double scale pass one second of game time, which is 60 steps of 1/60 s. The
    // step length stays the same and only the number of steps grows.
    EXPECT_EQ(World().StepCount(), steps + 60);  // twice as many steps as frames
}

TEST_F(PhysicsBodies, GravityChangedAtRunTimeTurnsAFallingBody) {
    auto& ball = Place(Object("Bean"), {0, 0});
    auto& rb = AddBody(ball);
    AddCircle(ball, 0.25f);
    runner.Step(30);
    EXPECT_NEAR(rb.Velocity().x, 0.0f, 1e-5f);
    EXPECT_LT(rb.Velocity().y, -4.0f);

    // The phone leans right: gravity 60° from straight down, length 9.8.
    const float a = 60.0f * engine::kDegToRad;
    World().SetGravity({9.8f * std::sin(a), -9.8f * std::cos(a)});
    EXPECT_NEAR(World().Gravity().x, 9.8f * std::sin(a), 1e-5f);
    runner.Step(30);
    // Half a second of sideways pull: 9.8 * sin 60° * 0.5 is about 4.24.
    EXPECT_NEAR(rb.Velocity().x, 9.8f * std::sin(a) * 0.5f, 0.1f);
    EXPECT_GT(At(ball).x, 1.0f);
}

TEST_F(PhysicsBodies, NewGravityWakesABodyThatCameToRest) {
    auto& ground = Object("Ground");
    AddBox(ground, {20, 1});
    auto& box = Place(Object("Coin"), {0, 1});
    AddBody(box);
    AddBox(box, {0.5f, 0.5f});
    runner.Step(180);  // lands and falls asleep
    const Vec2 rest = At(box);
    // The ground's top is at 0.5 and the box is 0.25 from centre to side, so it rests at 0.75.
    EXPECT_NEAR(rest.y, 0.75f, 0.05f);

    // A sleeping body is left out of the simulation, so the change of gravity itself has to wake
    // the box or it would stay put.
    World().SetGravity({9.8f * std::sin(1.0f), -9.8f * std::cos(1.0f)});  // steeper than friction holds
    runner.Step(30);
    EXPECT_GT(At(box).x, rest.x + 0.5f);
}

TEST_F(PhysicsBodies, ImpulseChangesVelocityByImpulseOverMassAndIsIgnoredWhileOff) {
    // A pooled bean: shown, switched on and thrown in the same frame.
    auto& bean = Object("Bean");
    // The object is inactive while body, collider and mass are set up, so these values must carry
    // over when it enters the world.
    bean.SetActive(false);
    auto& rb = AddBody(bean);
    AddCircle(bean, 0.25f);
    rb.SetMass(2.0f);
    bean.SetActive(true);
    rb.SetSimulated(true);
    rb.AddImpulse({10.0f, -2.0f});
    // (10, -2) over mass 2 gives (5, -1), at once and before any step has run.
    EXPECT_EQ(rb.Velocity(), Vec2(5.0f, -1.0f));

    // Switched off, the body takes neither impulse nor force, but keeps the velocity it had.
    rb.SetSimulated(false);
    rb.AddImpulse({100.0f, 0.0f});
    rb.AddForce({100.0f, 0.0f});
    EXPECT_EQ(rb.Velocity(), Vec2(5.0f, -1.0f));
}

TEST_F(PhysicsBodies, VelocityGivenWhileOffIsKeptAndLeavingTheWorldDropsIt) {
    // A gift box arrives by path with physics off, then gets (0, -10) and physics on.
    auto& box = Place(Object("Box"), {0, 5});
    auto& rb = AddBody(box);
    AddBox(box, {1, 1});
    rb.SetSimulated(false);
    box.transform().SetPosition({3, 5, 0});  // moved by its path while off
    runner.Step(10);
    rb.SetVelocity({0.0f, -10.0f});
    // Switching on must take the position from the transform, which was moved while the body was
    // off, and use the velocity set meanwhile.
    rb.SetSimulated(true);
    runner.Step();
    EXPECT_NEAR(At(box).x, 3.0f, 1e-5f);
    // One step adds gravity first: speed 10 + 0.1635, divided by 60, is a drop of 0.169 to about
    // 4.831.
    EXPECT_NEAR(At(box).y, 5.0f - (10.0f + 9.81f / 60.0f) / 60.0f, 1e-3f);

    // Deactivating takes the body out of the world and loses its velocity, unlike
    // SetSimulated(false), which keeps it.
    box.SetActive(false);  // back to its pool
    box.SetActive(true);
    EXPECT_EQ(rb.Velocity(), Vec2(0, 0));
}

struct KindCase {
    const char* name;
    BodyType type;
    Vec2 expectedAfterOneSecond;  // from (0, 0) with velocity (2, 0) set and gravity on
};

// Joins the fixture's helpers with GetParam(), so one test body runs once for each kind.
class PhysicsBodyKinds : public PhysicsBodies, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PhysicsBodyKinds, MoveAsTheirKindSays) {
    auto& o = Object("Body");
    auto& rb = AddBody(o, GetParam().type);
    AddBox(o, {1, 1});
    // Each kind gets the same velocity. The dynamic body adds gravity to it, the kinematic one
    // follows it alone, and the static one ignores it.
    rb.SetVelocity({2.0f, 0.0f});
    runner.Step(60);
    EXPECT_NEAR(At(o).x, GetParam().expectedAfterOneSecond.x, 0.05f);
    EXPECT_NEAR(At(o).y, GetParam().expectedAfterOneSecond.y, 0.2f);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PhysicsBodyKinds,
                         ::testing::Values(KindCase{"Dynamic", BodyType::Dynamic, {2.0f, -9.81f / 2.0f}},
                                           KindCase{"Kinematic", BodyType::Kinematic, {2.0f, 0.0f}},
                                           KindCase{"Static", BodyType::Static, {0.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodies, GravityScaleZeroAndFrozenHeightKeepTheBodyLevel) {
    auto& floating = Place(Object("Zombie"), {0, 2});
    AddBody(floating).SetGravityScale(0.0f);
    AddCircle(floating, 0.5f);
    auto& frozen = Place(Object("Drop"), {0, 5});
    auto& rb = AddBody(frozen);
    AddCircle(frozen, 0.5f);
    rb.SetConstraints(Constraints2D::FreezePositionY);
    // With the default mass of 1 the impulse gives 3 units a second, so x is near 3 after 60
    // frames while the height is held.
    rb.AddImpulse({3.0f, 0.0f});
    runner.Step(60);
    EXPECT_EQ(At(floating), Vec2(0, 2));
    EXPECT_FLOAT_EQ(At(frozen).y, 5.0f);
    EXPECT_NEAR(At(frozen).x, 3.0f, 0.05f);
    EXPECT_EQ(rb.Velocity().y, 0.0f);

    rb.SetConstraints(Constraints2D::None);  // free again: it falls
    // Half a second of free fall is about 1.27 units, which brings the drop from 5 to about 3.7.
    runner.Step(30);
    EXPECT_LT(At(frozen).y, 4.0f);
}

TEST_F(PhysicsBodies, TransformMovedByCodeTeleportsTheBodyWhichKeepsItsVelocity) {
    auto& ball = Place(Object("Ball"), {0, 0});
    auto& rb = AddBody(ball);
    AddCircle(ball, 0.25f);
    runner.Step(30);
    const Vec2 v = rb.Velocity();
    ball.transform().SetPosition({10, 10, 4});
    runner.Step();
    EXPECT_NEAR(At(ball).x, 10.0f, 1e-4f);
    EXPECT_LT(At(ball).y, 10.0f);
    // The kept fall speed of about 4.9 moves the ball some 0.08 in one step, so it ends just below
    // 10.
    EXPECT_GT(At(ball).y, 9.5f);
    EXPECT_FLOAT_EQ(ball.transform().Position().z, 4.0f);  // z is the object's own
    EXPECT_LT(rb.Velocity().y, v.y);
}

TEST_F(PhysicsBodies, ParentMovedByCodeCarriesItsStaticChildCollider) {
    auto& field = Object("Field");
    auto& wall = Object("Wall", &field);
    AddEdge(wall, {{-5, 0}, {5, 0}});
    // The edge was added while the field stood at the origin. The parent's move must carry it to y
    // = -2, where a ball of radius 0.25 rests at -1.75.
    field.transform().SetPosition({0, -2, 0});
    auto& ball = Place(Object("Ball"), {0, 0});
    AddBody(ball);
    AddCircle(ball, 0.25f);
    runner.Step(90);
    EXPECT_NEAR(At(ball).y, -1.75f, 0.05f);
}

TEST_F(PhysicsBodies, RestingBodyFallsWhenTheStaticGroundUnderItIsMovedOrReshaped) {
    auto& shelf = Object("Shelf");
    AddBox(shelf, {2, 0.5f});
    auto& wall = Object("Wall");
    auto& line = AddEdge(wall, {{-5, -2}, {5, -2}});
    auto& coin = Place(Object("Coin"), {0, 1});
    AddBody(coin);
    AddBox(coin, {0.5f, 0.5f});
    runner.Step(180);  // lands on the shelf and falls asleep there
    EXPECT_NEAR(At(coin).y, 0.5f, 0.05f);

    // The sleeping coin has to be woken when its support goes. It then falls to the line at -2 and
    // rests half its height above, at -1.75.
    shelf.transform().SetPosition({10, 0, 0});
    runner.Step(90);
    EXPECT_NEAR(At(coin).y, -1.75f, 0.05f);  // now on the wall's line

    runner.Step(120);  // asleep again
    // New points rebuild the edge under a sleeping body, which must wake for this too and come to
    // rest at -4 + 0.25.
    line.SetPoints({{-5, -4}, {5, -4}});
    runner.Step(90);
    EXPECT_NEAR(At(coin).y, -3.75f, 0.05f);
}

TEST_F(PhysicsBodies, BeansRestingOnABeanThatIsPickedUpFallInItsPlace) {
    auto& ground = Object("Ground");
    AddBox(ground, {20, 1});
    // Builds a pile of two boxes with a gap of 0.1 between them, so they do not start overlapped,
    // and returns the lower body. Settled on the ground's top at 0.5, the centres are at 0.75 and
    // 1.25.
    auto stack = [&](const char* name, float x) -> engine::Rigidbody2D& {
        auto& low = Place(Object(std::string(name) + "Low"), {x, 1});
        auto& rb = AddBody(low);
        AddBox(low, {0.5f, 0.5f});
        auto& high = Place(Object(std::string(name) + "High"), {x, 1.6f});
        AddBody(high);
        AddBox(high, {0.5f, 0.5f});
        return rb;
    };
    auto& off = stack("Off", -3);
    auto& gone = stack("Gone", 3);
    runner.Step(180);  // the piles settle and fall asleep
    EXPECT_NEAR(At(*scene().Find("OffHigh")).y, 1.25f, 0.05f);

    // The two piles lose their lower box in different ways, and each way must wake the sleeping
    // box above so that it drops from 1.25 to 0.75.
    off.SetSimulated(false);             // picked up: its physics goes off
    gone.gameObject().SetActive(false);  // handed back to its pool
    off.gameObject().transform().SetPosition({-3, 10, 0});
    runner.Step(60);
    EXPECT_NEAR(At(*scene().Find("OffHigh")).y, 0.75f, 0.05f);
    EXPECT_NEAR(At(*scene().Find("GoneHigh")).y, 0.75f, 0.05f);
}

TEST_F(PhysicsBodies, ContinuousCollisionStopsAFastBodyAtAThinEdge) {
    auto& ground = Object("Ground");
    AddEdge(ground, {{-5, 0}, {5, 0}});
    auto& drop = Place(Object("Drop"), {0, 3});
    auto& rb = AddBody(drop);
    AddCircle(drop, 0.1f);
    // Without this the drop could be above the edge in one step and below it in the next, without
    // ever touching it.
    rb.SetCollisionDetectionMode(CollisionDetection::Continuous);
    rb.SetVelocity({0.0f, -100.0f});  // 1.7 units a step, far more than its size
    runner.Step(20);
    EXPECT_GT(At(drop).y, 0.0f);
    EXPECT_LT(At(drop).y, 0.5f);
}

// One collision mode and whether a body at 100 units a second ends up beyond the wall with it.
struct ModeCase {
    const char* name;
    CollisionDetection mode;
    bool passesThrough;
};

class PhysicsDetectionModes : public PhysicsBodies, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PhysicsDetectionModes, DecideWhetherAFastBodyCrossesAThinMovingWall) {
    auto& wall = Place(Object("Wall"), {5, 0});
    auto& wallBody = AddBody(wall);
    wallBody.SetGravityScale(0.0f);
    // The wall is a dynamic body too; its great mass keeps it near x = 5 when hit, so the
    // comparison with 5.0 still tells the sides apart.
    wallBody.SetMass(1000.0f);
    AddBox(wall, {0.1f, 10.0f});
    // From 0.5 at 1.667 a step the bean is at 2.17, 3.83 and then 5.5. The wall spans 4.95 to
    // 5.05, so no step ends on it and only a continuous check can notice it.
    auto& bean = Place(Object("Bean"), {0.5f, 0});
    auto& rb = AddBody(bean);
    rb.SetGravityScale(0.0f);
    AddCircle(bean, 0.1f);
    rb.SetCollisionDetectionMode(GetParam().mode);
    rb.SetVelocity({100.0f, 0.0f});
    runner.Step(10);
    EXPECT_EQ(At(bean).x > 5.0f, GetParam().passesThrough) << "bean at x=" << At(bean).x;
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsDetectionModes,
                         ::testing::Values(ModeCase{"Discrete", CollisionDetection::Discrete, true},
                                           ModeCase{"Continuous", CollisionDetection::Continuous, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodies, ClosedEdgeLoopKeepsDropsInsideWhicheverWayGravityPulls) {
    // The field's wall: an outline closed by repeating its first point; both sides are solid.
    auto& wall = Object("InEdge");
    AddEdge(wall, {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}, {-3, -3}});
    for (int i = 0; i < 6; ++i) {
        // The drops start 0.8 apart with a diameter of 0.4, so none overlap at the start.
        auto& drop = Place(Object("Drop" + std::to_string(i)), {-2.0f + 0.8f * static_cast<float>(i), 0});
        auto& rb = AddBody(drop);
        AddCircle(drop, 0.2f);
        rb.SetCollisionDetectionMode(CollisionDetection::Continuous);
        // The sideways part runs through -2, 0, 2, -1, 1, -2, so the drops do not all move alike.
        rb.AddImpulse({static_cast<float>(i * 7 % 5) - 2.0f, 4.0f});
    }
    const Vec2 pulls[] = {{0, -30}, {30, 0}, {0, 30}, {-30, 0}, {20, -20}};
    for (Vec2 g : pulls) {
        World().SetGravity(g);
        // 40 frames at a pull of 30 are enough for about 6.7 units, more than the 6 between
        // opposite walls, so the drops reach the side they are pulled to.
        runner.Step(40);
    }
    for (int i = 0; i < 6; ++i) {
        Vec2 p = At(*scene().Find("Drop" + std::to_string(i)));
        EXPECT_LT(std::fabs(p.x), 3.0f) << i;
        EXPECT_LT(std::fabs(p.y), 3.0f) << i;
    }
}

TEST_F(PhysicsBodies, SpinIsWrittenBackAboutZAndKeepsAMirroredObjectMirrored) {
    auto& zombie = Object("Zombie");
    // Turned about y, the object's right points to -x. A quarter turn in the plane takes it to -y,
    // and up to -x. Writing back a plain z angle would lose the mirror.
    zombie.transform().SetEulerAngles({0, 180, 0});  // faces left
    auto& rb = AddBody(zombie);
    rb.SetGravityScale(0.0f);
    AddBox(zombie, {1, 2});
    rb.SetAngularVelocity(90.0f);
    runner.Step(60);
    // A quarter turn counter-clockwise in the plane, the mirror untouched.
    EXPECT_TRUE(engine::Near(zombie.transform().Right(), Vec3(0, -1, 0), 0.02f));
    EXPECT_TRUE(engine::Near(zombie.transform().Up(), Vec3(-1, 0, 0), 0.02f));
    EXPECT_NEAR(rb.AngularVelocity(), 90.0f, 0.01f);

    auto& still = Object("Still");
    auto& stillBody = AddBody(still);
    stillBody.SetGravityScale(0.0f);
    stillBody.SetConstraints(Constraints2D::FreezeRotation);
    AddBox(still, {1, 1});
    // The frozen rotation wins over a spin that is set afterwards.
    stillBody.SetAngularVelocity(90.0f);
    runner.Step(30);
    EXPECT_TRUE(engine::Near(still.transform().Right(), Vec3(1, 0, 0)));
}

TEST_F(PhysicsBodies, BadInputIsRefusedWithAnErrorNamingTheObject) {
    engine::LogCapture logs;
    auto& drop = Object("Drop7");
    auto& rb = AddBody(drop);
    auto& box = AddBox(drop, {0, 0});  // no area: left out of the world with a warning
    const float nan = std::nanf("");
    rb.SetVelocity({nan, 0});
    rb.AddImpulse({0, nan});
    rb.SetMass(0.0f);
    rb.SetMass(-1.0f);
    World().SetGravity({0, nan});
    runner.Step(2);
    // One each for the velocity, the impulse and the gravity, and two for the masses. The
    // collider's message is a warning and is not counted.
    EXPECT_EQ(logs.Count(engine::LogSeverity::Error), 5u);
    EXPECT_TRUE(logs.Contains("SetVelocity on 'Drop7'"));
    EXPECT_TRUE(logs.Contains("SetMass on 'Drop7'"));
    EXPECT_TRUE(logs.Contains("BoxCollider2D on 'Drop7'"));
    EXPECT_FLOAT_EQ(rb.Mass(), 1.0f);
    EXPECT_EQ(World().Gravity(), Vec2(0.0f, -9.81f));
    // The refused values changed nothing, so two steps of default gravity give 2 * 9.81 / 60,
    // about 0.327 downwards.
    EXPECT_TRUE(engine::Near(rb.Velocity(), Vec2(0.0f, -9.81f / 30.0f), 1e-3f));

    box.SetSize({1, 1});  // now it has a shape again
    // The new size takes effect at once: the query finds the box without another step.
    EXPECT_EQ(World().OverlapPoint(At(drop)), &box);
}

}  // namespace
}  // namespace engine_test
