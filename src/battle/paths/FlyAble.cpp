/*
 * Flies an object in a straight line to a target with changing speed, one step per frame, then
 * places it exactly on the target and reports arrival through the stored callback.
 */
#include "battle/paths/FlyAble.h"

#include "battle/paths/MoverFreeze.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace bloomhold {

void FlyAble::Fly(engine::Vec2 target, float speed, float acceleration, Callback callback) {
    // Stored before the routine starts, because a flight that begins on its target reports arrival
    // without waiting a frame.
    onFlyArrived_ = std::move(callback);
    StartRoutine(FlyRoutine(target, speed, acceleration));
}

engine::Routine FlyAble::FlyRoutine(engine::Vec2 target, float speed, float acceleration) {
    const engine::Vec2 start = transform().Position().xy();
    const engine::Vec2 v = target - start;
    const engine::Vec2 direction = v.Normalized();
    if (direction.SqrLength() > 0.0f) {  // else already on the target: nothing to fly
        transform().SetUp(direction);
        const float goal = v.SqrLength();
        float running = speed;
        // Measures squared distance from the start, so the loop ends only once the target is
        // passed: from (0, 0) to (3, 4) the goal is 25. Speed and acceleration must be able to
        // carry the object that far.
        while ((transform().Position().xy() - start).SqrLength() <= goal) {
            co_await engine::EndOfFrame();
            // Skipping here adds neither distance nor speed while movers are frozen.
            if (MoversFrozen()) continue;
            const float dt = engine::Time::DeltaTime();
            const engine::Vec2 step = direction * (running * dt);
            running += acceleration * dt;
            transform().SetPosition(transform().Position() + engine::Vec3(step));
        }
    }
    // Takes back the overshoot of the last step.
    transform().SetPosition(engine::Vec3(target));
    Callback arrived = onFlyArrived_;  // the callback may start another flight
    if (arrived) arrived(*this);
}

}  // namespace bloomhold
