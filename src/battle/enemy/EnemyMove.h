#pragma once
// EnemyMove: walks its zombie across the field and turns it at the borders. The walk is a
// routine at the end of every frame that moves the zombie's root by its direction x speed x
// the frame's game time; it holds while a guide step runs and ends when the zombie dies. At
// most one walk runs: Walk stops a running one first.
// Border bounce: touching a collider tagged "EnemyBorder" sends the zombie toward a random
// point of one of the three other borders (the scene orders the four borders Left, Right,
// Up, Down under one parent).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace bloomhold {

class Enemy;

class EnemyMove : public CachedComponent, public engine::ContactReceiver {
public:
    EnemyMove() = default;
    // `wolkCollider`: the walker's trigger, enabled while walking (may be empty).
    explicit EnemyMove(engine::Ref<engine::Collider2D> wolkCollider) : wolkCollider_(std::move(wolkCollider)) {}

    // moveDir = (1, 0, 0) when the zombie walks right at spawn (IsReverse), else (-1, 0, 0).
    void SetDirection();
    // Faces the zombie along moveDir.
    void Rotate();
    void Walk();
    void Stop();
    bool IsWalking() const { return walk_.IsRunning(); }

    // A border was touched: picks the next target and turns toward it.
    void OnBorderEnter(const engine::GameObject& border);
    void OnTriggerEnter2D(const engine::Collision2D& other) override;

    engine::Vec3 MoveDir() const { return moveDir_; }
    Enemy* Owner() const;

private:
    engine::Routine WalkRoutine();

    engine::Ref<engine::Collider2D> wolkCollider_;
    mutable engine::Ref<Enemy> enemy_;
    engine::Vec3 moveDir_{-1.0f, 0.0f, 0.0f};
    engine::RoutineHandle walk_;
};

}  // namespace bloomhold
