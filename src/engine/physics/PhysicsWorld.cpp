/*
 * Passes settings, queries and counts on to the world state, which holds the Box2D world. A fixed
 * step has two halves: PhysicsStep flushes and simulates, then AfterFixedStep delivers the contact
 * callbacks, so these run outside the simulation. The iteration counts are kept here and handed
 * over with each step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/detail/WorldState.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : state_(std::make_unique<detail::WorldState>()) { (void)engine; }

// Defined here because unique_ptr needs the complete WorldState type to delete it, and the header
// only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (auto* world = engine.GetService<PhysicsWorld>()) return *world;
    return engine.AddService<PhysicsWorld>(engine);
}

PhysicsWorld& PhysicsWorld::Current() { return Of(Engine::Current()); }

Vec2 PhysicsWorld::Gravity() const { return detail::FromB2(state_->World().GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // A NaN here would spread into the velocity and position of the falling bodies.
    if (!detail::IsFinite(gravity)) {
        Log::Error("PhysicsWorld.SetGravity: not a finite vector, ignored", "Physics");
        return;
    }
    b2World& world = state_->World();
    const b2Vec2 g = detail::ToB2(gravity);
    // Setting the same gravity again must not wake the bodies that are at rest.
    if (world.GetGravity() == g) return;
    world.SetGravity(g);
    // Resting bodies sleep; a new pull must reach them.
    for (b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->IsEnabled()) b->SetAwake(true);
}

// Used from the next PhysicsStep on; 0 and -5 both become 1.
void PhysicsWorld::SetVelocityIterations(int iterations) { velocityIterations_ = std::max(iterations, 1); }

void PhysicsWorld::SetPositionIterations(int iterations) { positionIterations_ = std::max(iterations, 1); }

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, const QueryFilter& filter) {
    return state_->OverlapPoint(point, filter);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& filter) {
    // The whole list is built even for a single answer; its front is the oldest match.
    auto all = state_->OverlapPoint(point, filter);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                     const QueryFilter& filter) {
    return state_->OverlapBox(center, size, angleDegrees, filter);
}

Collider2D* PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, const QueryFilter& filter) {
    auto all = state_->OverlapBox(center, size, angleDegrees, filter);
    return all.empty() ? nullptr : all.front();
}

std::size_t PhysicsWorld::BodyCount() const { return state_->BodyCount(); }

std::size_t PhysicsWorld::ColliderCount() const { return state_->ColliderCount(); }

std::size_t PhysicsWorld::AwakeBodyCount() const {
    std::size_t awake = 0;
    // The backend's list also holds static and kinematic bodies and those switched off, so they
    // are filtered out here.
    for (const b2Body* b = state_->World().GetBodyList(); b != nullptr; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->IsEnabled() && b->IsAwake()) ++awake;
    return awake;
}

void PhysicsWorld::PhysicsStep(float fixedDelta) {
    // Flush goes first so that the step works with the bodies as game code left them.
    state_->Flush();
    state_->Step(fixedDelta, velocityIterations_, positionIterations_);
    ++steps_;
}

void PhysicsWorld::AfterFixedStep() { state_->Deliver(); }

}  // namespace engine
