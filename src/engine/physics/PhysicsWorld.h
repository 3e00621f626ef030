#pragma once
// The 2D physics of one engine, as a frame service. Each fixed step (after the components'
// FixedUpdate) it brings the bodies to where their transforms are, steps the simulation by
// the engine's fixed delta, writes the new positions back to the transforms and works out
// which pairs began or stopped touching; the contact callbacks are delivered right after the
// step (AfterFixedStep). At time scale 0 there are no steps, so nothing moves and nothing is
// delivered. Game code never runs inside the simulation step.
//
// Units: one world unit is one metre of the backend, so the field's distances (tens of units)
// and speeds (up to tens of units per second) sit in its comfortable range. Gravity is in
// units per second squared (default (0, -9.81)).
//
// Queries see every collider in the world, as of the transforms now.
// One per engine: Of(engine) registers it on first use (any body or collider does that).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Engine;
namespace detail {
class WorldState;
}

// Which colliders a query sees: those whose object's layer bit is in the mask; triggers
// only with includeTriggers.
struct QueryFilter {
    std::uint32_t layerMask = 0xFFFFFFFFu;
    bool includeTriggers = true;
};

class PhysicsWorld final : public FrameService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's physics world, registered on first use.
    static PhysicsWorld& Of(Engine& engine);
    // The current engine's (throws std::logic_error when no engine runs).
    static PhysicsWorld& Current();

    Vec2 Gravity() const;
    // Wakes resting bodies when it changes, so they slide the new way. Non-finite values are
    // refused with an error log.
    void SetGravity(Vec2 gravity);

    // Solver iterations per step (default 8 and 3); values below 1 count as 1.
    int VelocityIterations() const { return velocityIterations_; }
    void SetVelocityIterations(int iterations);
    int PositionIterations() const { return positionIterations_; }
    void SetPositionIterations(int iterations);

    // Colliders whose area holds the world point (segments have no area), oldest first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, const QueryFilter& filter = {});
    Collider2D* OverlapPoint(Vec2 point, const QueryFilter& filter = {});
    // Colliders that overlap a box of `size` centred on `center`, turned by `angleDegrees`.
    std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0.0f,
                                           const QueryFilter& filter = {});
    Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0.0f, const QueryFilter& filter = {});

    // Bodies in the backend world (a static collider has one of its own) and colliders in it.
    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;
    // Dynamic bodies that are simulated and awake (resting ones fall asleep).
    std::size_t AwakeBodyCount() const;
    // Fixed steps simulated so far.
    std::uint64_t StepCount() const { return steps_; }

    void PhysicsStep(float fixedDelta) override;
    void AfterFixedStep() override;

    detail::WorldState& State() { return *state_; }

private:
    std::unique_ptr<detail::WorldState> state_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    std::uint64_t steps_ = 0;
};

}  // namespace engine
