#pragma once
// Private to the physics: the backend world and the engine-side records of every body and
// collider in it. PhysicsWorld (the service), Rigidbody2D and the colliders talk to it;
// nothing outside src/engine/physics includes this header.
//
// Records:
//   BodySlot      one backend body: a Rigidbody2D's, or the static holder of one collider
//                 that hangs on no Rigidbody2D.
//   ColliderSlot  one collider in the world and the backend fixtures made from its shapes.
// Bodies are made at once when a Rigidbody2D enters the world (so an impulse right after
// enabling lands); colliders are attached and shaped at the next Flush (before each step and
// each query), which also drops records of destroyed components and teleports bodies whose
// transform was moved by code.

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

struct ColliderSlot;

// A version no transform ever has: the record was never compared with its transform.
inline constexpr std::uint64_t kNeverRead = ~std::uint64_t{0};

struct BodySlot {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: the static holder of one collider
    GameObject* object = nullptr;      // whose transform the body follows
    Pose synced;                       // the transform's pose as last read or written
    bool badPose = false;              // the transform reads non-finite (reported once)
    Affine2 world;                     // the object's local → world map, as of the last flush
    std::uint64_t syncedVersion = kNeverRead;  // the transform's ChainVersion when `world` was read
    std::vector<ColliderSlot*> colliders;
};

struct ColliderSlot {
    std::uint64_t id = 0;  // registration order, never reused
    Collider2D* collider = nullptr;
    BodySlot* body = nullptr;  // null until attached
    bool ownsBody = false;     // body is this collider's static holder
    bool needsAttach = true;
    GameObject* parentSeen = nullptr;  // the collider object's parent when last attached
    std::vector<b2Fixture*> fixtures;
    Affine2 placed;                 // collider's local space → body frame, as built
    std::uint64_t placedVersion = kNeverRead;  // the collider's ChainVersion when `placed` was checked
    std::uint64_t placedBodyVersion = kNeverRead;  // its body's syncedVersion then
    std::uint64_t builtVersion = 0;  // Collider2D::shapeVersion_ when built (0: never)
};

class WorldState {
public:
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    b2World& World() { return world_; }
    const b2World& World() const { return world_; }

    // --- registration (Rigidbody2D / Collider2D enable, disable, destroy) ---
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);

    // Mass and rotation setting of a Rigidbody2D's body after its type, constraints or
    // fixtures changed (the backend recomputes mass from shapes; ours is set).
    static void ApplyMass(Rigidbody2D& rb);

    // Brings the backend up to date with the scene (see the header comment).
    void Flush();
    // One simulation step, positions written back, contacts worked out and buffered.
    void Step(float dt, int velocityIterations, int positionIterations);
    // Delivers the contacts buffered by the last step.
    void Deliver() { contacts_.Deliver(); }

    // --- queries (after a Flush) ---
    std::vector<Collider2D*> OverlapPoint(Vec2 point, const QueryFilter& filter);
    std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees, const QueryFilter& filter);

    std::size_t BodyCount() const { return static_cast<std::size_t>(world_.GetBodyCount()); }
    std::size_t ColliderCount() const { return colliders_.size(); }

    static ColliderSlot* SlotOf(b2Fixture* f) {
        return reinterpret_cast<ColliderSlot*>(f->GetUserData().pointer);
    }

private:
    // Attaches every collider that waits for a body: new ones, those whose object changed
    // parent, and all of them after a Rigidbody2D came.
    void AttachPending();
    void Attach(ColliderSlot& slot);
    void Detach(ColliderSlot& slot);
    void Rebuild(ColliderSlot& slot, const Affine2& placed);
    void DestroyFixtures(ColliderSlot& slot);
    // Wakes what new or moved fixtures may concern: the body itself, or for a static body
    // every body under the fixtures' boxes (the backend wakes nothing for those).
    void Touched(BodySlot& body, const std::vector<b2Fixture*>& fixtures);
    void WakeAround(const std::vector<b2Fixture*>& fixtures);
    void DestroyBodySlot(BodySlot& body);
    BodySlot* FindBodyFor(const Collider2D& c) const;
    void WriteBack(BodySlot& slot, b2Vec2 before, float beforeAngle);
    bool Accepts(const ColliderSlot& slot, const QueryFilter& filter) const;

    b2World world_;
    std::vector<std::unique_ptr<BodySlot>> bodies_;        // registration order
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;  // registration order
    std::uint64_t nextColliderId_ = 1;
    bool attachAll_ = false;  // a Rigidbody2D came or went: every collider looks again
    bool attachWaiting_ = false;  // some collider may wait for a body (new, or its body went)
    std::uint64_t reparentsSeen_ = ~std::uint64_t{0};  // GameObject::ReparentCount() at the last pass
    ContactTracker contacts_;
    std::vector<b2Vec2> before_;  // per body, scratch of Step
    std::vector<float> beforeAngle_;
};

}  // namespace engine::detail
