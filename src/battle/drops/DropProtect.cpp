#include "battle/drops/DropProtect.h"

#include "battle/drops/Dropable.h"
#include "battle/drops/DropableManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

void DropProtect::StartChange() {
    if (!rigidbody_) rigidbody_ = GetComponent<engine::Rigidbody2D>();
    if (!rigidbody_) {
        Dbg::LogError("do not have Rigidbody2D error");
        return;
    }
    if (!dropable_) dropable_ = GetComponent<Dropable>();
    if (!dropable_) Dbg::LogError("do not have Dropbable error");
    StopAllRoutines();
    secondsLeft_ = kProtectSeconds;
    // Set again on every reuse: a pooled drop comes back with the discrete mode of its last life.
    rigidbody_->SetCollisionDetectionMode(engine::CollisionDetection::Continuous);
    StartRoutine(ProtectRoutine());
}

engine::Routine DropProtect::ProtectRoutine() {
    while (secondsLeft_ > 0.0f) {
        co_await engine::WaitRealSeconds(1.0);
        secondsLeft_ -= 1.0f;
    }
    if (engine::Rigidbody2D* body = rigidbody_.Get()) body->SetCollisionDetectionMode(engine::CollisionDetection::Discrete);
}

void DropProtect::Update() {
    // The world map the physics keeps as it writes a moved drop back: reading it is a load,
    // where the world position would be worked out again after every step that moved it.
    if (transform().LocalToWorld().t.y >= kLostHeight) return;
    Dropable* drop = dropable_.Get();
    // A picked drop on its way (a bean recoiling before it flies to the magazine) is not lost.
    if (drop == nullptr || drop->IsTouched()) return;
    // A drop lost below the field goes back to its spawner, so it no longer fills the caps.
    if (!DropableManager::Release(*drop)) drop->Release();
}

}  // namespace bloomhold
