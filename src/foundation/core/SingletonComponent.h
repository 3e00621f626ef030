#pragma once
// SingletonComponent<T>: a component that is the single instance of its own type T (CRTP:
// `class TimeController : public SingletonComponent<TimeController>`), reached through
// T::Instance(). Managers put their creation-time set-up in an override of Init() that calls
// SingletonComponent<T>::Init() first (Awake is taken by this base).
//
// - Instance(): the claimed instance while it is alive; otherwise a new scene object named
//   after T ("TimeController") with a T added to it, whose Init claims the slot. While the
//   engine is quitting or tearing down (or with no engine) nothing is created and the result
//   is empty (dereferencing it throws engine::MissingObjectError, never undefined behaviour).
// - Init(): a second T created while the first is alive is neither destroyed nor registered;
//   Instance() keeps returning the first. A destroyed instance reads as absent, and the next
//   Instance() makes a fresh one. Nothing needs resetting between engines: the slot is a weak
//   handle, empty once the engine that held the instance is gone.
// Main thread only.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/core/TypeNames.h"

namespace bloomhold {

template <class T>
class SingletonComponent : public CachedComponent {
public:
    static engine::Ref<T> Instance() {
        if (instance_) return instance_;
        if (engine::Engine::IsQuitting()) return {};
        engine::GameObject& holder = engine::CreateObject(ShortTypeName<T>());
        T& created = holder.AddComponent<T>();
        instance_ = &created;
        return instance_;
    }

protected:
    virtual void Init() {
        if (instance_) return;
        instance_ = static_cast<T*>(this);
    }

    void Awake() final { Init(); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace bloomhold
