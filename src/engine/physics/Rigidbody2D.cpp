/*
 * Ties a component to a Box2D body while it is enabled. slot_ decides the path: with a slot the
 * calls reach the backend body, without one the setters just keep their value in a field, and
 * forces are dropped. Angles are in degrees outside and in radians in the backend. Bad numbers are
 * logged and leave the old value in place.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldState.h"

namespace engine {
namespace {

b2BodyType ToBackend(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    // Reached only for a value outside the enum.
    return b2_dynamicBody;
}

// False (with an error naming the object and the call) for a non-finite input.
bool CheckFinite(const Rigidbody2D& rb, const char* call, Vec2 v) {
    if (detail::IsFinite(v)) return true;
    Log::Error(std::string("Rigidbody2D.") + call + " on '" + rb.gameObject().Name() + "': not a finite vector, ignored",
               "Physics");
    return false;
}

bool CheckFinite(const Rigidbody2D& rb, const char* call, float v) {
    if (std::isfinite(v)) return true;
    Log::Error(std::string("Rigidbody2D.") + call + " on '" + rb.gameObject().Name() + "': not a finite number, ignored",
               "Physics");
    return false;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // world_ is null when the body was never enabled, and then there is nothing to remove.
    if (world_ != nullptr) world_->State().RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    world_ = &PhysicsWorld::Of(scene().engine());
    world_->State().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_ != nullptr) world_->State().RemoveBody(*this);
}

void Rigidbody2D::SetType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    if (slot_ == nullptr) return;
    slot_->body->SetType(ToBackend(type));
    // Box2D works out the mass anew when the type changes, so the body's own mass has to be
    // applied after SetType.
    detail::WorldState::ApplyMass(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (slot_ == nullptr) return;
    slot_->body->SetEnabled(simulated);
    // The body may have been asleep when it was switched off; left asleep, it would hang in place
    // without falling.
    if (simulated) slot_->body->SetAwake(true);
}

Vec2 Rigidbody2D::Velocity() const {
    if (type_ == BodyType::Static) return {};
    // Once the body is in the world, the backend holds the current velocity, and the field is not
    // read.
    return slot_ != nullptr ? detail::FromB2(slot_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // The number is checked before the type, so a bad value is logged for a static body too.
    if (!CheckFinite(*this, "SetVelocity", velocity) || type_ == BodyType::Static) return;
    if (slot_ == nullptr) {
        velocity_ = velocity;
        return;
    }
    // Box2D wakes a sleeping body for a velocity other than zero.
    slot_->body->SetLinearVelocity(detail::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    if (type_ == BodyType::Static) return 0.0f;
    return slot_ != nullptr ? slot_->body->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!CheckFinite(*this, "SetAngularVelocity", degreesPerSecond) || type_ == BodyType::Static) return;
    if (HasAll(constraints_, Constraints2D::FreezeRotation)) return;  // held: it does not turn
    if (slot_ == nullptr) {
        angularVelocity_ = degreesPerSecond;
        return;
    }
    slot_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (!CheckFinite(*this, "AddForce", force)) return;
    // Nothing is stored for later: a force on a body that is outside the world, switched off or
    // not dynamic is lost, unlike a velocity set before enabling.
    if (slot_ == nullptr || !simulated_ || type_ != BodyType::Dynamic) return;
    slot_->body->ApplyForceToCenter(detail::ToB2(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (!CheckFinite(*this, "AddImpulse", impulse)) return;
    if (slot_ == nullptr || !simulated_ || type_ != BodyType::Dynamic) return;
    // An impulse changes the velocity at once, by impulse divided by mass: (6, 0) on a free body
    // of mass 2 adds 3 units per second along x. The flag wakes a sleeping body.
    slot_->body->ApplyLinearImpulseToCenter(detail::ToB2(impulse), true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!CheckFinite(*this, "SetGravityScale", scale)) return;
    gravityScale_ = scale;
    if (slot_ == nullptr) return;
    slot_->body->SetGravityScale(scale);
    // A sleeping body is not moved by gravity, so without this a new scale would show only after
    // something else woke it.
    if (simulated_) slot_->body->SetAwake(true);
}

void Rigidbody2D::SetConstraints(Constraints2D constraints) {
    constraints_ = constraints;
    if (slot_ == nullptr) return;
    slot_->body->SetFixedRotation(HasAll(constraints, Constraints2D::FreezeRotation));
    // Changing the fixed rotation makes Box2D reset its mass data, so the mass is applied after
    // it.
    detail::WorldState::ApplyMass(*this);
    // Speed the body already has along a frozen axis is taken away, or it would drift on: (3, 4)
    // with FreezePositionX becomes (0, 4).
    b2Vec2 v = slot_->body->GetLinearVelocity();
    if (HasAll(constraints, Constraints2D::FreezePositionX)) v.x = 0.0f;
    if (HasAll(constraints, Constraints2D::FreezePositionY)) v.y = 0.0f;
    slot_->body->SetLinearVelocity(v);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetection mode) {
    detection_ = mode;
    if (slot_ != nullptr) slot_->body->SetBullet(mode == CollisionDetection::Continuous);
}

void Rigidbody2D::SetMass(float mass) {
    // The negated comparison also catches NaN, for which mass > 0 is false.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Rigidbody2D.SetMass on '" + gameObject().Name() + "': the mass must be above 0, got " +
                       std::to_string(mass),
                   "Physics");
        return;
    }
    mass_ = mass;
    // Called without looking at slot_, so ApplyMass is also reached for a body outside the world.
    detail::WorldState::ApplyMass(*this);
}

Vec2 Rigidbody2D::Position() const {
    // In the world this is the backend's position, so a transform moved by code since the last
    // step may not show here yet.
    return slot_ != nullptr ? detail::FromB2(slot_->body->GetPosition()) : transform().Position().xy();
}

}  // namespace engine
