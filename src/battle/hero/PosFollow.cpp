/*
 * Copies a target's position onto this object in LateUpdate, so moves made in the frame's Update
 * are already included.
 */
#include "battle/hero/PosFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bloomhold {

void PosFollow::LateUpdate() {
    const engine::GameObject* followed = target.Get();
    if (followed == nullptr) return;
    engine::Vec3 position = followed->transform().Position();
    if (!usOffset) {
        transform().SetPosition(position);
        return;
    }
    // With a device aspect of 0.75 the x factor is 1.375, so x = 2 becomes 2.75.
    if (layout.isIpad) {
        position.x *= layout.deviceAspect * 0.5f + 1.0f;
        position.y *= layout.standardAspect * 0.5f + 1.0f;
    }
    transform().SetPosition(position);
    if (bUsOffPos) transform().SetPosition(transform().Position() + offset);
}

}  // namespace bloomhold
