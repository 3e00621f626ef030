/*
 * Moves the object frame by frame along a flat direction fixed at the start, in a routine that
 * ends on arrival. Target and speed belong to the run, while the callback and the loop flag are
 * read from members, so a later Move changes those for a flight still going.
 */
#include "battle/paths/StraightMove.h"

#include "battle/paths/MoverFreeze.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace bloomhold {

void StraightMove::Move(Callback onArrive, engine::Vec3 target, float speed, float acceleration, bool autoRotate,
                        bool loop) {
    onArrive_ = std::move(onArrive);
    autoRotate_ = autoRotate;
    loop_ = loop;
    StartRoutine(MoveRoutine(target, speed, acceleration));
}

void StraightMove::Arrive(engine::Vec3 target) {
    transform().SetPosition(target);
    Callback arrived = onArrive_;  // the callback may start another move on this mover
    if (arrived) arrived();
}

engine::Routine StraightMove::MoveRoutine(engine::Vec3 target, float speed, float acceleration) {
    const engine::Vec3 start = transform().Position();
    const engine::Vec2 v = (target - start).xy();
    const engine::Vec3 direction = v.Normalized();
    if (direction.SqrLength() == 0.0f) {
        // Already there: no direction to fly in, so the flight is over (a loop just stays).
        if (!loop_) Arrive(target);
        co_return;
    }
    transform().SetRight(direction);
    // Comparing squares saves a root: a target 3 across and 4 up gives 25, and at a distance of
    // exactly 5 the flight still goes on.
    const float goal = v.SqrLength();
    float running = speed;
    while (true) {
        co_await engine::EndOfFrame();
        if (!MoversFrozen()) {
            const float dt = engine::Time::DeltaTime();
            // The step uses the speed before it grows: speed 10, acceleration 20 and a 0.1 s frame
            // move it by 1 and leave speed 12.
            transform().SetPosition(transform().Position() + direction * (running * dt));
            running += acceleration * dt;
        }
        if (!loop_ && (transform().Position() - start).SqrLength() > goal) {
            Arrive(target);
            co_return;
        }
    }
}

}  // namespace bloomhold
