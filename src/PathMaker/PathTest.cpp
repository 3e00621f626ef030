/*
 * Turns a flag into one run of a named path: Start adds the mover, and Update polls the flag and
 * hands the mover the target's position and the current settings.
 */
#include "PathMaker/PathTest.h"

#include "battle/paths/PathMove.h"
#include "engine/core/GameObject.h"
#include "foundation/log/Dbg.h"

namespace bloomhold::PathMaker {

void Test::Start() { pathMove_ = gameObject().AddComponent<PathMove>(); }

void Test::Update() {
    if (!startMove) return;
    // Cleared before the checks, so a failed request logs one error instead of one per frame.
    startMove = false;
    PathMove* move = pathMove_.Get();
    const engine::GameObject* target = targetPoint.Get();
    if (move == nullptr || target == nullptr) {
        Dbg::LogError("Path test on " + gameObject().Name() + " has no target point to run " + pathName + " to");
        return;
    }
    move->Move(nullptr, target->transform().Position(), pathName, speed, acclection, autoRotate, false);
}

}  // namespace bloomhold::PathMaker
