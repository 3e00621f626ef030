#pragma once
// SceneObjectPool: a pool of scene objects, switched on when handed out and off when taken
// back. `creator` makes a new object (set by the owner before first use); with no creator,
// Get logs and returns nullptr.

#include <functional>

#include "engine/core/GameObject.h"
#include "foundation/pools/ObjectPool.h"

namespace bloomhold {

class SceneObjectPool : public ObjectPool<engine::GameObject> {
public:
    using CreateFunc = std::function<engine::GameObject*()>;

    CreateFunc creator;

    SceneObjectPool() = default;

    engine::GameObject* Get() override {
        engine::GameObject* object = ObjectPool::Get();
        if (object != nullptr) object->SetActive(true);
        return object;
    }

    void Release(engine::GameObject* object) override {
        ReleaseToPool(object);
        if (object != nullptr && object->IsAlive()) object->SetActive(false);
    }

protected:
    engine::GameObject* Create() override { return creator ? creator() : nullptr; }
};

}  // namespace bloomhold
