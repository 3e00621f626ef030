#pragma once
// Test: runs a named path on its object for checking it by eye. Before its first frame it adds
// a PathMove; on each frame where `startMove` is set it clears it and runs `pathName` towards
// `targetPoint` (no callback, no loop). Without a target point it logs an error and stays.

#include <string>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
}

namespace bloomhold {
class PathMove;
}

namespace bloomhold::PathMaker {

class Test : public CachedComponent {
public:
    std::string pathName = "Path01";
    float speed = 10.0f;
    float acclection = 0.0f;
    bool autoRotate = true;
    engine::Ref<engine::GameObject> targetPoint;
    bool startMove = false;

    PathMove* pathMove() const { return pathMove_.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<PathMove> pathMove_;
};

}  // namespace bloomhold::PathMaker
