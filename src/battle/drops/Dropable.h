#pragma once
// Dropable: the base of everything that lies on the fight field and can be picked up (beans,
// coins, gift boxes, pet cages). A drop has a pick box (half-sizes extenX / extenY around its
// position, edges included, z ignored), a 2D body that is simulated while it lies on the field,
// a touched flag that pick tests skip, and an accelerating straight flight used to collect it.
//
// Fly(target, speed, acceleration, callback): stops every routine of the drop (a previous
// flight included) and flies it at the end of every frame by the game-time delta; the step of
// a frame uses the speed before that frame's increase. Once its distance from the start is no
// longer below the target's distance it is placed on the target and the callback runs with
// the drop. A flight to its own position ends at once, inside Fly; a negative start speed
// first moves it away and, should it get farther than the target, it is placed on the target.
// The flight is not held by tutorial steps. Deactivating the drop ends a flight.
//
// Release(): untouched, physics off, hidden; derived drops extend it. Drops are handed back to
// their spawner through DropableManager::Release, which calls this.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold {

class Dropable : public CachedComponent {
public:
    using FlyCallback = std::function<void(Dropable&)>;

    // A tap, resp. a swipe, picked this drop.
    virtual void OnTouch() = 0;
    virtual void OnMove() = 0;
    virtual void Release();

    bool IsPointIn(engine::Vec3 point) const;
    void Fly(engine::Vec3 target, float speed, float acceleration, FlyCallback callback);

    bool IsTouched() const { return isTouched_; }
    void SetIsTouched(bool touched) { isTouched_ = touched; }
    // Freezes the body's vertical position when true, no constraint when false.
    void SetFreezenY(bool freeze);

    // The body the template gives the drop (may be empty in a bare test object).
    engine::Rigidbody2D* Body() const;
    void SetBody(engine::Rigidbody2D* body);

    float extenX = 0.0f;
    float extenY = 0.0f;

    // The flight's record: where it began, target - start, its direction and squared length,
    // and the movement of the last frame.
    engine::Vec3 StartPos() const { return startPos_; }
    engine::Vec3 FlyVector() const { return flyVector_; }
    engine::Vec3 FlyStep() const { return flyStep_; }
    bool IsFlying() const { return flyRoutine_.IsRunning(); }

protected:
    // Simulated on / off (also a velocity-free "physics off" for a drop without a body).
    void SetPhysics(bool on);
    // The pick box from the renderer's world bounds.
    void TakePickBox(const engine::SpriteRenderer& renderer);
    void Show(bool shown);

private:
    engine::Routine FlyRoutine(engine::Vec3 target, float speed, float acceleration);

    engine::Ref<engine::Rigidbody2D> rigidbody_;
    bool isTouched_ = false;
    FlyCallback onFlyArrived_;
    engine::RoutineHandle flyRoutine_;
    engine::Vec3 startPos_{};
    engine::Vec3 flyVector_{};
    engine::Vec3 flyDirection_{};
    engine::Vec3 flyStep_{};
    float flyDistanceSq_ = 0.0f;
};

}  // namespace bloomhold
