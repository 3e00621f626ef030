#pragma once
// ComponentPool<T>: a pool of components whose scene objects are switched on when handed out
// and off when taken back. `creator` makes a new component (set by the owner before first
// use, with Init or directly); with no creator, Get logs and returns nullptr.
// Release(component, true) takes it back but leaves its object active.

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/pools/ObjectPool.h"

namespace bloomhold {

template <class T>
    requires std::derived_from<T, engine::Component>
class ComponentPool : public ObjectPool<T> {
public:
    using CreateFunc = std::function<T*()>;

    CreateFunc creator;

    ComponentPool() = default;

    void Init(CreateFunc create) { creator = std::move(create); }

    T* Get() override {
        T* component = ObjectPool<T>::Get();
        if (component != nullptr) component->gameObject().SetActive(true);
        return component;
    }

    void Release(T* component) override {
        ObjectPool<T>::ReleaseToPool(component);
        if (component != nullptr && component->IsAlive()) component->gameObject().SetActive(false);
    }

    void Release(T* component, bool keepActive) {
        if (keepActive) ObjectPool<T>::ReleaseToPool(component);
        else Release(component);
    }

protected:
    T* Create() override { return creator ? creator() : nullptr; }
};

}  // namespace bloomhold
