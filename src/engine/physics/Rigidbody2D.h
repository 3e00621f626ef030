#pragma once
// A 2D physics body on a GameObject. The colliders on its object and on its children (down to
// a child with its own Rigidbody2D) hang on it. The body follows the object's Transform:
// after each step the world position and rotation about z are written back; a transform moved
// by code teleports the body at the next step (its velocity stays).
//
// In the world only while enabled on an active object; leaving the world (disable,
// deactivation, destroy) drops its velocity. Switched off (SetSimulated(false)) it stays in
// the world but does not move and has no contacts; the velocity it had (or is given while
// off) is kept for when it is switched on again. Forces and impulses on a body that is off
// or not in the world are ignored.
//
// Mass is set, not derived from the collider sizes (default 1), so an impulse of I changes
// the velocity by I / mass whatever the shapes.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
namespace detail {
class WorldState;
struct BodySlot;
}  // namespace detail

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType type) : type_(type) {}
    ~Rigidbody2D() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);

    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // World units per second. A static body reads zero and ignores a new velocity.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise. Ignored while the rotation is frozen.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // A force applied over the next step (dynamic bodies only).
    void AddForce(Vec2 force);
    // An instant change of momentum: velocity += impulse / mass (dynamic bodies only).
    void AddImpulse(Vec2 impulse);

    // Multiplies the world gravity for this body (0: no gravity). Default 1.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    Constraints2D Constraints() const { return constraints_; }
    void SetConstraints(Constraints2D constraints);

    CollisionDetection CollisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetection mode);

    // Must be above 0 (anything else is refused with an error log).
    float Mass() const { return mass_; }
    void SetMass(float mass);

    // Where the body is now (its object's world position when it is not in the world).
    Vec2 Position() const;
    bool IsInWorld() const { return slot_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::WorldState;

    BodyType type_ = BodyType::Dynamic;
    bool simulated_ = true;
    Vec2 velocity_{};              // while not in the world
    float angularVelocity_ = 0.0f;  // degrees per second, while not in the world
    float gravityScale_ = 1.0f;
    Constraints2D constraints_ = Constraints2D::None;
    CollisionDetection detection_ = CollisionDetection::Discrete;
    float mass_ = 1.0f;
    PhysicsWorld* world_ = nullptr;
    detail::BodySlot* slot_ = nullptr;
};

}  // namespace engine
