/*
 * Takes a reward drop through placement, flight, fall and opening. Derived classes call Place and
 * then FlyOnField during setup, and Open from their tap handler. The body stays unsimulated until
 * the flight ends, so physics does not pull at the drop while the path mover carries it.
 */
#include "battle/drops/DropBox.h"

#include "battle/drops/DropableManager.h"
#include "battle/paths/PathMove.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/session/GameSession.h"

namespace bloomhold {

DropBox::DropBox(DropBoxRefs refs, std::string entry) : refs_(std::move(refs)), entry_(std::move(entry)) {
    SetBody(refs_.rigidbody.Get());
}

void DropBox::Place(const RewardData& reward, float x, float y) {
    boxInfo_ = reward;
    SetPhysics(false);
    // A zombie at x = 35 gives a start at x = 5.
    transform().SetPosition({x - drop_box::kSideOffset, y, 0.0f});
}

void DropBox::FlyOnField(float y) {
    // The callback holds a Ref instead of a bare pointer, so an arrival after the drop was
    // destroyed does nothing.
    const engine::Ref<DropBox> self(this);
    auto arrived = [self] {
        if (DropBox* drop = self.Get()) drop->OnMoveEnd();
    };
    if (PathMove* path = refs_.pathMove.Get())
        path->Move(arrived, {0.0f, y, 0.0f}, drop_box::kArcPath, drop_box::kArcSpeed, 0.0f, false, false);
    else
        OnMoveEnd();
}

void DropBox::OnMoveEnd() {
    // The fall speed is set before simulation starts, so the first simulated step already moves
    // down.
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({0.0f, drop_box::kFallSpeed});
    SetPhysics(true);
}

std::optional<RewardData> DropBox::Open() {
    if (IsTouched() || !boxInfo_) return std::nullopt;
    SetPhysics(false);
    SetIsTouched(true);
    // The caller gets its own copy, independent of the drop that is handed back below.
    RewardData reward = *boxInfo_;
    GameSession& session = GameSession::Instance();
    session.boxRewardType = reward.rewardType;
    session.boxRewardValue = reward.rewardCount;
    DropableManager::Release(*this);
    return reward;
}

}  // namespace bloomhold
