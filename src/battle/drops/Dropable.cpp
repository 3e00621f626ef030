/*
 * Implements the shared state of field drops: body, visibility, pick box and collecting flight.
 * Fly stores the callback and starts a routine that moves the transform itself, frame by frame,
 * and then calls back. Release resets what the next use from a pool relies on.
 */
#include "battle/drops/Dropable.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace bloomhold {

engine::Rigidbody2D* Dropable::Body() const { return rigidbody_.Get(); }

void Dropable::SetBody(engine::Rigidbody2D* body) { rigidbody_ = body; }

void Dropable::Release() {
    // Cleared for reuse: Coin::Init does not reset the flag, and a coin still marked as touched
    // could not be collected.
    isTouched_ = false;
    SetPhysics(false);
    Show(false);
}

bool Dropable::IsPointIn(engine::Vec3 point) const {
    const engine::Vec3 p = transform().Position();
    return std::fabs(point.x - p.x) <= extenX && std::fabs(point.y - p.y) <= extenY;
}

void Dropable::Fly(engine::Vec3 target, float speed, float acceleration, FlyCallback callback) {
    // Stored before the routine starts, because a flight of zero length calls back inside
    // StartRoutine.
    onFlyArrived_ = std::move(callback);
    StopAllRoutines();
    // A flight that ends at once has already called back (which may have started another).
    engine::RoutineHandle started = StartRoutine(FlyRoutine(target, speed, acceleration));
    // Storing a finished handle here would overwrite that of a flight begun by the callback, and
    // IsFlying would report false.
    if (started.IsRunning()) flyRoutine_ = started;
}

void Dropable::SetFreezenY(bool freeze) {
    engine::Rigidbody2D* body = rigidbody_.Get();
    if (body == nullptr) return;
    body->SetConstraints(freeze ? engine::Constraints2D::FreezePositionY : engine::Constraints2D::None);
}

void Dropable::SetPhysics(bool on) {
    if (engine::Rigidbody2D* body = rigidbody_.Get()) body->SetSimulated(on);
}

void Dropable::TakePickBox(const engine::SpriteRenderer& renderer) {
    // Extents are half-sizes. They are a snapshot, so call this again after changing the sprite.
    const engine::Vec3 extents = renderer.WorldBounds().extents;
    extenX = extents.x;
    extenY = extents.y;
}

void Dropable::Show(bool shown) { gameObject().SetActive(shown); }

engine::Routine Dropable::FlyRoutine(engine::Vec3 target, float speed, float acceleration) {
    startPos_ = transform().Position();
    flyVector_ = target - startPos_;
    flyDirection_ = flyVector_.Normalized();
    flyDistanceSq_ = flyVector_.SqrLength();
    flyStep_ = {};
    // Distance is measured from the start, so overshooting ends the loop instead of turning the
    // drop around. With speed and acceleration 25, frames of 0.1 s and a target 5 away, the steps
    // are 2.5 and 2.75; 5.25 is past 5 and the loop stops.
    while ((transform().Position() - startPos_).SqrLength() < flyDistanceSq_) {
        co_await engine::EndOfFrame();
        const float dt = engine::Time::DeltaTime();
        flyStep_ = flyDirection_ * (speed * dt);
        speed += acceleration * dt;
        transform().SetPosition(transform().Position() + flyStep_);
    }
    // Removes the overshoot, 0.25 in that example.
    transform().SetPosition(target);
    // The callback may release the drop or start another flight: take it out first.
    FlyCallback arrived = onFlyArrived_;
    if (arrived) arrived(*this);
}

}  // namespace bloomhold
