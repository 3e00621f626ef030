/*
 * Moves a zombie across the field a step per frame and turns it at the borders. Walk resets the
 * heading, faces the zombie, enables its trigger and starts the routine. From then on the border
 * handler and the routine meet in moveDir_: the handler rewrites it and the routine reads it at
 * the end of the frame. Facing follows the sign of moveDir_.x, so Rotate has to run after a change
 * of heading.
 */
#include "battle/enemy/EnemyMove.h"

#include "UIFrameWork/scene/NullSafe.h"
#include "battle/enemy/Enemy.h"
#include "battle/hooks/BattleHooks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "foundation/log/Dbg.h"
#include "foundation/util/DateRandomUtil.h"

namespace bloomhold {

namespace {

using null_safe::SetShown;

constexpr std::size_t kBorderCount = 4;  // Left, Right, Up, Down under one parent

// The shift from a border's own place in the list to the border a zombie turns toward.
int BorderShift(const std::string& name) {
    // Each shift is the border's own child index, so these values must match the scene's order.
    if (name == "Right") return 1;
    if (name == "Up") return 2;
    if (name == "Down") return 3;
    return 0;  // "Left" and any other name
}

}  // namespace

Enemy* EnemyMove::Owner() const {
    if (!enemy_) enemy_ = GetComponent<Enemy>();
    return enemy_.Get();
}

void EnemyMove::SetDirection() {
    const Enemy* enemy = Owner();
    moveDir_ = (enemy != nullptr && enemy->IsReverse) ? engine::Vec3(1.0f, 0.0f, 0.0f) : engine::Vec3(-1.0f, 0.0f, 0.0f);
}

void EnemyMove::Rotate() {
    Enemy* enemy = Owner();
    if (enemy == nullptr) return;
    const bool facingRight = moveDir_.x > 0.0f;
    SetShown(enemy->Parts().aniHelp, !facingRight);
    SetShown(enemy->Parts().aniHelpReverse, facingRight);
    enemy->Rotate(facingRight ? 180.0f : 0.0f);
}

void EnemyMove::Walk() {
    SetDirection();
    Rotate();
    if (engine::Collider2D* walker = wolkCollider_.Get()) walker->SetEnabled(true);
    walk_.Stop();
    walk_ = StartRoutine(WalkRoutine());
}

void EnemyMove::Stop() { walk_.Stop(); }

engine::Routine EnemyMove::WalkRoutine() {
    while (true) {
        co_await engine::EndOfFrame();
        const Enemy* enemy = Owner();
        if (enemy == nullptr) co_return;
        if (enemy->IsDeath()) {
            if (engine::Collider2D* walker = wolkCollider_.Get()) walker->SetEnabled(false);
            co_return;
        }
        // The loop keeps waiting here, so the walk goes on with the same heading once the guide
        // step ends.
        if (BattleHooks::Instance().IsGuiding()) continue;
        transform().SetPosition(transform().Position() + moveDir_ * (enemy->Speed() * engine::Time::DeltaTime()));
    }
}

void EnemyMove::OnTriggerEnter2D(const engine::Collision2D& other) {
    if (other.tag != "EnemyBorder") return;
    if (const engine::GameObject* border = other.gameObject.Get()) OnBorderEnter(*border);
}

void EnemyMove::OnBorderEnter(const engine::GameObject& border) {
    const engine::GameObject* borders = border.Parent();
    if (borders == nullptr || borders->ChildCount() < kBorderCount) {
        Dbg::LogErrorFormat("border {0} is not one of four borders under one parent", border.Name());
        return;
    }
    // Adding 1 to 3 to the border's own index, modulo 4, cannot land on that border again: Right
    // is 1, and 1 + 3 = 4 wraps to 0, Left.
    const int k = DateRandomUtil::RandomRange(1, 3) + BorderShift(border.Name());
    const engine::GameObject& next = borders->Child(static_cast<std::size_t>(k) % kBorderCount);
    engine::Vec3 target = next.transform().Position();
    // A border without child points is itself the target.
    if (next.ChildCount() > 0) {
        const int i = DateRandomUtil::RandomRange(0, static_cast<int>(next.ChildCount()) - 1);
        target = next.Child(static_cast<std::size_t>(i)).transform().Position();
    }
    // Depth is left out and the length is 1, so a slanted walk is as fast as a level one.
    const engine::Vec2 toTarget = (target - transform().Position()).xy().Normalized();
    moveDir_ = engine::Vec3(toTarget.x, toTarget.y, 0.0f);
    Rotate();
}

}  // namespace bloomhold
