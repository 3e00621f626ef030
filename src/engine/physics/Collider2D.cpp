/*
 * Enters the collider into the physics world when it is enabled and takes it out when it is
 * disabled or destroyed. The setters only store a value and raise the shape version; they do not
 * call the world themselves.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/WorldState.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_ != nullptr) world_->State().RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    world_ = &PhysicsWorld::Of(scene().engine());
    world_->State().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_ != nullptr) world_->State().RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    // Infinity becomes 0 here, not a very high friction.
    friction_ = std::isfinite(friction) ? std::max(friction, 0.0f) : 0.0f;
    ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::isfinite(bounciness) ? std::clamp(bounciness, 0.0f, 1.0f) : 0.0f;
    ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (slot_ == nullptr) return nullptr;
    // The walk begins at the collider's own object, so a body there wins over one on a parent.
    // Bodies that are not in the world are passed over.
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->Parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->IsInWorld()) return rb;
    return nullptr;
}

}  // namespace engine
