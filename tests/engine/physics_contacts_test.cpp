// Contact callbacks of the 2D physics: which pairs enter and exit, when they are delivered,
// and who hears them.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "physics_support/ContactLog.h"
#include "support/CallRecorder.h"

namespace engine_test {
namespace {

using engine::BodyType;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Vec2;

// The logs of one test write to the same journal under their own labels, so a comparison with
// Take() checks the order across objects too. Take() also empties the journal, so each check sees
// only what came after the previous one.
class PhysicsContacts : public EngineTest {
protected:
    PhysicsWorld& World() { return PhysicsWorld::Of(runner.engine()); }
    ContactLog& Log(GameObject& o, const std::string& label) { return o.AddComponent<ContactLog>(journal, label); }
};

TEST_F(PhysicsContacts, MovingTriggerEntersEachColliderOnceAndExitsWhenItLeaves) {
    // A bullet moved by its transform through three zombies: one enter and one exit per zombie,
    // nothing while it stays inside, both sides told.
    auto& bullet = Object("Bullet");
    AddBody(bullet, BodyType::Kinematic);
    AddBox(bullet, {0.4f, 0.4f}, true);
    Log(bullet, "Bullet");
    for (int i = 1; i <= 3; ++i) {
        auto& z = Place(Object("Zombie" + std::to_string(i)), {3.0f * static_cast<float>(i), 0.0f});
        z.SetTag("Enemy");
        AddBox(z, {1.0f, 1.0f});
        // Only the first zombie has a log, so the other two appear in the journal from the
        // bullet's side alone.
        if (i == 1) Log(z, "Zombie1");
    }
    // Steps of 0.25 up to x = 11 keep the bullet inside each zombie for several frames and end
    // clear of the third, whose right side is at 9.5.
    for (int f = 1; f <= 44; ++f) {
        bullet.transform().SetPosition({0.25f * static_cast<float>(f), 0.0f, 0.0f});
        runner.Step();
    }
    // Within a pair the bullet hears first because it was created first.
    EXPECT_EQ(Take(), (Journal{"Bullet.TriggerEnter:Zombie1", "Zombie1.TriggerEnter:Bullet", "Bullet.TriggerExit:Zombie1",
                               "Zombie1.TriggerExit:Bullet", "Bullet.TriggerEnter:Zombie2", "Bullet.TriggerExit:Zombie2",
                               "Bullet.TriggerEnter:Zombie3", "Bullet.TriggerExit:Zombie3"}));
    for (const auto& c : bullet.GetComponent<ContactLog>()->received) {
        EXPECT_EQ(c.tag, "Enemy");
        EXPECT_TRUE(c.collider);
        EXPECT_FALSE(c.rigidbody);  // the zombies here are static colliders
        EXPECT_EQ(c.ownCollider.Get(), bullet.GetComponent<engine::Collider2D>());
    }
}

TEST_F(PhysicsContacts, ManyPairsBeginningAndEndingTogetherAreEachToldOncePerVisitAndExitInCreationOrder) {
    // A wide trigger jumps onto a row of ninety colliders, off it, and back, three times:
    // ninety pairs begin in one step and end in one step, again and again, while a second
    // trigger stays inside two of them the whole time.
    auto& sweep = Object("Sweep");
    AddBody(sweep, BodyType::Kinematic);
    // Half the width is 100, so at y = 0 it covers the whole row from x = 0 to 89; at y = 50 it
    // touches nothing.
    AddBox(sweep, {200.0f, 1.0f}, true);
    ContactLog& sweepLog = Log(sweep, "Sweep");
    Place(sweep, {0.0f, 50.0f});
    // Spans 0.25 to 0.75 and so overlaps C0, which ends at 0.45, and C1, which begins at 0.55, but
    // no other collider of the row.
    auto& stay = Place(Object("Stay"), {0.5f, 0.0f});
    AddBody(stay, BodyType::Kinematic);
    AddBox(stay, {0.5f, 0.5f}, true);
    ContactLog& stayLog = Log(stay, "Stay");
    constexpr int kRow = 90;
    for (int i = 0; i < kRow; ++i) {
        auto& c = Place(Object("C" + std::to_string(i)), {static_cast<float>(i), 0.0f});
        AddBox(c, {0.9f, 0.9f});
    }
    runner.Step();
    EXPECT_EQ(stayLog.received.size(), 2u);  // C0 and C1, entered once
    (void)Take();

    for (int visit = 1; visit <= 3; ++visit) {
        sweep.transform().SetPosition({0.0f, 0.0f, 0.0f});
        // The second step of each pair would show a contact that is told again while it lasts.
        runner.Step(2);
        sweep.transform().SetPosition({0.0f, 50.0f, 0.0f});
        runner.Step(2);
        const Journal heard = Take();
        Journal enters;
        Journal exits;
        for (const std::string& line : heard) {
            // rfind with position 0 matches only at the start of the line; 19 and 18 are the
            // lengths of the two prefixes, so the partner's name remains.
            if (line.rfind("Sweep.TriggerEnter:", 0) == 0) enters.push_back(line.substr(19));
            if (line.rfind("Sweep.TriggerExit:", 0) == 0) exits.push_back(line.substr(18));
        }
        ASSERT_EQ(enters.size(), static_cast<std::size_t>(kRow) + 1) << "visit " << visit;  // the row and Stay
        Journal expectedExits{"Stay"};  // made before the row, so it hears first
        for (int i = 0; i < kRow; ++i) expectedExits.push_back("C" + std::to_string(i));
        // Exits are compared as they came, since their order is part of the rule. This must happen
        // before expectedExits is sorted below.
        EXPECT_EQ(exits, expectedExits) << "visit " << visit;
        // The order of the enters is left open, so both lists are sorted and only the members are
        // compared: each partner once, none missing.
        std::sort(enters.begin(), enters.end());
        std::sort(expectedExits.begin(), expectedExits.end());
        EXPECT_EQ(enters, expectedExits) << "visit " << visit;
    }
    // The trigger that never moved heard nothing more: its two pairs lasted through it all.
    EXPECT_EQ(stayLog.received.size(), 2u + 2u * 3u);  // plus Sweep's enter and exit per visit
    // Three visits with an enter and an exit for each of 91 partners make 546.
    EXPECT_EQ(sweepLog.received.size(), 3u * 2u * (kRow + 1));
}

TEST_F(PhysicsContacts, KinematicWalkerTriggerReachesStaticBorderWithItsTagNameAndPlace) {
    auto& borders = Object("Borders");
    const char* names[] = {"Left", "Right", "Up", "Down"};
    const Vec2 at[] = {{-2, 0}, {2, 0}, {0, 2}, {0, -2}};
    for (int i = 0; i < 4; ++i) {
        auto& b = Place(Object(names[i], &borders), at[i]);
        b.SetTag("EnemyBorder");
        // Each border is an upright line. Those at Up and Down start one unit from the walker's
        // path, out of reach of its 0.3 radius, so Left is the first one met.
        AddEdge(b, {{0, -1}, {0, 1}});
    }
    auto& walker = Object("Zombie");
    auto& rb = AddBody(walker, BodyType::Kinematic);
    AddCircle(walker, 0.3f, true);
    auto& log = Log(walker, "Zombie");
    // 30 frames at 5 units a second cover 2.5 units, and the walker touches Left at about x =
    // -1.7.
    rb.SetVelocity({-5.0f, 0.0f});
    runner.Step(30);

    ASSERT_FALSE(log.received.empty());
    const auto& hit = log.received.front();
    EXPECT_EQ(journal.front(), "Zombie.TriggerEnter:Left");
    EXPECT_EQ(hit.tag, "EnemyBorder");
    ASSERT_TRUE(hit.gameObject);
    EXPECT_EQ(hit.gameObject->Parent(), &borders);
    // The index among the siblings tells which border was hit, as the four were created in a fixed
    // order.
    EXPECT_EQ(hit.gameObject->SiblingIndex(), 0u);
    EXPECT_EQ(borders.ChildCount(), 4u);
}

TEST_F(PhysicsContacts, FallingBodyEntersCollisionWithGroundOnceAndExitsWhenLifted) {
    auto& ground = Object("Ground");
    AddEdge(ground, {{-5, 0}, {5, 0}});
    Log(ground, "Ground");
    auto& ball = Place(Object("Ball"), {0, 2});
    auto& rb = AddBody(ball);
    AddCircle(ball, 0.25f);
    auto& log = Log(ball, "Ball");

    // The fall takes about 0.6 s, so the ball lies on the ground for more than a second, and that
    // time must add no further enter.
    runner.Step(120);  // falls, lands, rests
    // Both sides hear it, the collider that came into the world first hears first.
    EXPECT_EQ(Take(), (Journal{"Ground.CollisionEnter:Ball", "Ball.CollisionEnter:Ground"}));
    EXPECT_NEAR(ball.transform().Position().y, 0.25f, 0.05f);
    ASSERT_EQ(log.received.size(), 1u);
    EXPECT_FALSE(log.received[0].rigidbody);  // the ground is static
    EXPECT_EQ(ground.GetComponent<ContactLog>()->received[0].rigidbody.Get(), &rb);

    ball.transform().SetPosition({0, 3, 0});
    // The exit does not come from setting the position but from the next step, which finds the
    // pair apart.
    runner.Step();
    EXPECT_EQ(Take(), (Journal{"Ground.CollisionExit:Ball", "Ball.CollisionExit:Ground"}));
}

TEST_F(PhysicsContacts, ContactsAreDeliveredRightAfterTheStepBeforeTheUpdates) {
    auto& ground = Object("Ground");
    AddEdge(ground, {{-5, 0}, {5, 0}});
    auto& ball = Place(Object("Ball"), {0, 5});
    // Without gravity the ball stays where it is put, so the contact comes from the move below and
    // not from a fall.
    AddBody(ball).SetGravityScale(0.0f);
    AddCircle(ball, 0.5f);
    Record(ball, "Mark");
    Log(ball, "Ball");
    runner.Step();
    // Throws away what the first frame recorded, leaving only the frame under test.
    Take();

    ball.transform().SetPosition({0, 0.5f, 0});  // onto the ground
    runner.Step();
    EXPECT_EQ(Take(), (Journal{"Mark.FixedUpdate", "Ball.CollisionEnter:Ground", "Mark.Update", "Mark.LateUpdate"}));
}

TEST_F(PhysicsContacts, ColliderCreatedInACallbackJoinsOnlyTheNextStep) {
    auto& zone = Object("Zone");
    AddBox(zone, {2, 2}, true);
    auto& zoneLog = Log(zone, "Zone");
    auto& ball = Place(Object("Ball"), {10, 0});
    AddBody(ball, BodyType::Kinematic);
    AddCircle(ball, 0.2f);
    Log(ball, "Ball");
    auto& mark = Record(Object("Mark"), "Mark");
    mark.recordFrames = true;
    // Runs inside the delivery of the first step's contacts, so Late is added while that step's
    // pairs are still being told.
    zoneLog.onTriggerEnter = [&](const engine::Collision2D&) {
        auto& late = Object("Late");
        AddBox(late, {1, 1}, true);
        journal.push_back("made Late");
    };
    runner.SetFrameDelta(2.0 / 60.0);  // two fixed steps per frame
    runner.Step();
    Take();

    ball.transform().SetPosition({0, 0, 0});
    const auto steps = World().StepCount();
    runner.Step();
    EXPECT_EQ(World().StepCount(), steps + 2);
    // Late stands where the ball is, yet the ball meets it only in the second step. Zone reports
    // nothing about Late, since neither of the two has a moving body.
    EXPECT_EQ(Take(), (Journal{"Mark.FixedUpdate", "Zone.TriggerEnter:Ball", "made Late", "Ball.TriggerEnter:Zone",
                               "Mark.FixedUpdate", "Ball.TriggerEnter:Late", "Mark.Update", "Mark.LateUpdate"}));
}

TEST_F(PhysicsContacts, ObjectDestroyedByItsPartnersCallbackHearsNothing) {
    auto& a = Object("A");
    AddBody(a, BodyType::Kinematic);
    AddCircle(a, 0.5f, true);
    auto& logA = Log(a, "A");
    auto& b = Object("B");
    AddBox(b, {1, 1});
    Log(b, "B");
    // A hears first and destroys B before B's own enter is due, so B's log must stay silent.
    logA.onTriggerEnter = [&](const engine::Collision2D& other) { engine::Destroy(other.gameObject); };

    runner.Step(3);
    EXPECT_EQ(Take(), (Journal{"A.TriggerEnter:B", "A.TriggerExit:B"}));
    ASSERT_EQ(logA.received.size(), 2u);
    // The exit still reaches A in a later step. By then the object reference is empty, so a
    // receiver has to check it before use; the name can still be read.
    EXPECT_FALSE(logA.received[1].gameObject);  // gone, but still named
    EXPECT_EQ(logA.received[1].name, "B");
}

// One way to end a contact: act does it to the mover, and expected lists who must hear the exit.
struct PairEnd {
    const char* name;
    std::function<void(GameObject& mover)> act;
    Journal expected;
};

class PhysicsPairEnds : public PhysicsContacts, public ::testing::WithParamInterface<PairEnd> {};

TEST_P(PhysicsPairEnds, EndsThePairWithAnExitToWhoeverIsStillThere) {
    auto& mover = Object("Mover");
    AddBody(mover, BodyType::Kinematic);
    AddCircle(mover, 0.3f);
    Log(mover, "Mover");
    auto& zone = Object("Zone");
    AddBox(zone, {2, 2}, true);
    Log(zone, "Zone");
    runner.Step();
    ASSERT_EQ(Take(), (Journal{"Mover.TriggerEnter:Zone", "Zone.TriggerEnter:Mover"}));

    GetParam().act(mover);
    // Five steps, so that an exit told twice would show.
    runner.Step(5);
    EXPECT_EQ(Take(), GetParam().expected);
}

// As long as the mover's object is active it hears its exit, even with its collider or body
// switched off. Deactivated or destroyed, it hears nothing and only the zone is told.
INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsPairEnds,
    ::testing::Values(
        PairEnd{"Separated", [](GameObject& m) { m.transform().SetPosition({5, 0, 0}); },
                {"Mover.TriggerExit:Zone", "Zone.TriggerExit:Mover"}},
        PairEnd{"ColliderDisabled", [](GameObject& m) { m.GetComponent<engine::Collider2D>()->SetEnabled(false); },
                {"Mover.TriggerExit:Zone", "Zone.TriggerExit:Mover"}},
        PairEnd{"BodySwitchedOff", [](GameObject& m) { m.GetComponent<engine::Rigidbody2D>()->SetSimulated(false); },
                {"Mover.TriggerExit:Zone", "Zone.TriggerExit:Mover"}},
        PairEnd{"ObjectDeactivated", [](GameObject& m) { m.SetActive(false); }, {"Zone.TriggerExit:Mover"}},
        PairEnd{"ObjectDestroyed", [](GameObject& m) { engine::Destroy(&m); }, {"Zone.TriggerExit:Mover"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, BodySwitchedOffReceivesNothingAndDoesNotMoveUntilSwitchedOn) {
    auto& ground = Object("Ground");
    AddEdge(ground, {{-5, -3}, {5, -3}});
    auto& zone = Object("Zone");
    AddBox(zone, {4, 1}, true);
    Log(zone, "Zone");
    auto& ball = Place(Object("Ball"), {0, 0});
    auto& rb = AddBody(ball);
    AddCircle(ball, 0.25f);
    Log(ball, "Ball");
    // Switched off before the first step, the ball lies inside the zone and still causes no enter
    // on either side.
    rb.SetSimulated(false);

    runner.Step(30);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ball.transform().Position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(rb.Velocity(), Vec2(0, 0));

    rb.SetSimulated(true);
    runner.Step(90);
    // The ball enters where it lies, falls out of the zone's lower side at -0.5 and lands on the
    // line at -3. The ground has no log, so only the ball's side of the landing is listed.
    EXPECT_EQ(Take(), (Journal{"Zone.TriggerEnter:Ball", "Ball.TriggerEnter:Zone", "Zone.TriggerExit:Ball",
                               "Ball.TriggerExit:Zone", "Ball.CollisionEnter:Ground"}));
}

TEST_F(PhysicsContacts, InactiveObjectsHaveNoBodiesInTheWorld) {
    auto& holder = Object("Holder");
    // The child is active itself, but under an inactive parent its body must stay out of the
    // world.
    holder.SetActive(false);
    auto& drop = Object("Drop", &holder);
    AddBody(drop);
    AddCircle(drop, 0.5f);
    auto& wall = Object("Wall");
    wall.SetActive(false);
    AddBox(wall, {1, 1});
    runner.Step();
    EXPECT_EQ(World().BodyCount(), 0u);

    holder.SetActive(true);
    wall.SetActive(true);
    runner.Step();
    EXPECT_EQ(World().BodyCount(), 2u);  // the drop's body, the wall's static one
    EXPECT_EQ(World().ColliderCount(), 2u);

    holder.SetActive(false);
    wall.SetActive(false);
    // Removal is checked without a step in between: bodies and colliders leave the moment their
    // objects are switched off.
    EXPECT_EQ(World().BodyCount(), 0u);
    EXPECT_EQ(World().ColliderCount(), 0u);
}

TEST_F(PhysicsContacts, ChildColliderHangsOnItsParentsBodyAndBothObjectsHearIt) {
    auto& zone = Place(Object("Zone"), {0, -3});
    AddBox(zone, {10, 4}, true);
    auto& zombie = Place(Object("Zombie"), {0, 0});
    auto& rb = AddBody(zombie);
    Log(zombie, "Zombie");
    auto& feet = Object("Feet", &zombie);
    // The feet's lower side is at -0.6 and the zone's top at -1, so the contact comes only after a
    // fall of 0.4, well within the 40 frames.
    feet.transform().SetLocalPosition({0, -0.5f, 0});
    auto& collider = AddBox(feet, {0.5f, 0.2f});
    Log(feet, "Feet");
    runner.Step();
    EXPECT_EQ(collider.AttachedRigidbody(), &rb);

    runner.Step(40);
    // The collider's own object hears first, then the object that carries the body. Zone has no
    // log, so its side is not listed.
    EXPECT_EQ(Take(), (Journal{"Feet.TriggerEnter:Zone", "Zombie.TriggerEnter:Zone"}));
    EXPECT_NEAR(feet.transform().Position().y - zombie.transform().Position().y, -0.5f, 1e-4f);  // it went down with its body
}

TEST_F(PhysicsContacts, ColliderPutUnderAnotherBodyGoesWithIt) {
    auto& shield = Place(Object("Shield"), {0, 0});
    auto& shape = AddBox(shield, {1, 1});
    auto& pet = Place(Object("Pet"), {0, 0});
    auto& rb = AddBody(pet);
    runner.Step();
    // A collider with no body on its object or above it belongs to no Rigidbody2D; the world holds
    // it on a static body of its own.
    EXPECT_EQ(shape.AttachedRigidbody(), nullptr);

    shield.SetParent(&pet, engine::Reparent::KeepWorld);  // it stays where it is, on the pet
    runner.Step(30);
    EXPECT_EQ(shape.AttachedRigidbody(), &rb);
    EXPECT_EQ(World().BodyCount(), 1u);  // its own static body is gone
    EXPECT_EQ(World().OverlapPoint(shield.transform().Position().xy()), &shape);
    // 30 frames of fall are about 1.27 units. The point query above follows the shield's
    // transform, so it finds the shape only if both went down together.
    EXPECT_LT(pet.transform().Position().y, -1.0f);  // falling, and the shield with it

    // Put back at the top after several quiet steps, it stands on its own again.
    runner.Step(5);
    shield.SetParent(nullptr, engine::Reparent::KeepWorld);
    runner.Step();
    EXPECT_EQ(shape.AttachedRigidbody(), nullptr);
    // The pet's body and the shield's own static one, which has to be made anew.
    EXPECT_EQ(World().BodyCount(), 2u);
}

TEST_F(PhysicsContacts, ThrowingReceiverIsLoggedAndTheNextStillHears) {
    engine::LogCapture logs;
    auto& zone = Object("Zone");
    AddBox(zone, {2, 2}, true);
    // Two logs on one object, called in the order they were added, so the failing one comes before
    // the one that must still hear.
    auto& first = Log(zone, "First");
    Log(zone, "Second");
    first.onTriggerEnter = [](const engine::Collision2D&) { throw std::runtime_error("boom"); };
    auto& ball = Object("Ball");
    AddBody(ball, BodyType::Kinematic);
    AddCircle(ball, 0.2f);

    runner.Step();
    // First's line is there as well, because its log writes the journal before it calls the
    // handler that throws.
    EXPECT_EQ(Take(), (Journal{"First.TriggerEnter:Ball", "Second.TriggerEnter:Ball"}));
    // Exactly one entry: the exception is caught for that receiver alone and logged with the
    // callback's name and its own text.
    EXPECT_EQ(logs.Count(engine::LogSeverity::Exception), 1u);
    EXPECT_TRUE(logs.Contains("OnTriggerEnter2D"));
    EXPECT_TRUE(logs.Contains("boom"));
}

}  // namespace
}  // namespace engine_test
