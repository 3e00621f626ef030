#pragma once
// PosFollow: after every frame's updates, moves its object onto another object's position.
// With usOffset the followed position is first spread for the tablet layout (x by device
// aspect x 0.5 + 1, y by standard aspect x 0.5 + 1) and, with bUsOffPos, `offset` is added.
// The fields are set on the object that carries it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

// How the screen is laid out; the phone layout unless the screen controller marks a tablet.
struct PosFollowLayout {
    bool isIpad = false;
    float deviceAspect = 1.0f;    // CanvasHandle.device_aspect
    float standardAspect = 1.0f;  // CanvasHandle.standard_aspect
};

class PosFollow : public CachedComponent {
public:
    engine::Ref<engine::GameObject> target;
    bool usOffset = false;
    engine::Vec3 offset{30.0f, 0.0f, 0.0f};
    bool bUsOffPos = false;
    PosFollowLayout layout;

protected:
    void LateUpdate() override;
};

}  // namespace bloomhold
