#pragma once
// Base of every behaviour attached to a GameObject. Override the hooks you need; the engine
// calls them in the order written in docs/engine-call-order.md:
//   Awake        once, when the component first exists on an object active in the hierarchy
//                (inside AddComponent / Instantiate / the first SetActive(true) that reaches it)
//   OnEnable     each time it becomes active-and-enabled (after Awake the first time)
//   Start        once, at the first frame that begins with it active-and-enabled, before its
//                first FixedUpdate / Update / LateUpdate; never inside SetActive or AddComponent
//   FixedUpdate  each fixed step; Update and LateUpdate each frame (only once started)
//   OnDisable    each time it stops being active-and-enabled (deactivation, disable, destroy)
//   OnDestroy    once at teardown (end of the frame of Destroy), if Awake ran
//   OnApplicationPause(bool) / OnApplicationQuit   on every active-in-hierarchy component
// An exception escaping a hook is logged with this component's type and the hook's name;
// the frame goes on.
//
// Components are created only through GameObject::AddComponent<T>(args...); the object
// owns them. Keep Ref<T> (not raw pointers) to components of other objects.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

namespace detail {
// A small number per type asked for, handed out in the order of first use.
std::size_t NextTypeSlot();
template <class T> std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}
}  // namespace detail

// Names one pending delayed call; cancelling a finished one does nothing.
struct InvokeHandle {
    std::uint64_t id = 0;
    bool Empty() const { return id == 0; }
    bool operator==(const InvokeHandle&) const = default;
};

class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    // The component's own switch; it runs only while enabled and its object is active in the
    // hierarchy. Disabling does not stop its routines or delayed calls.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // --- Routines (see engine/routines/Routine.h) ---
    // Runs the routine's body at once up to its first wait and returns its handle. Refused
    // (error log, empty handle, body never runs) when the object is inactive in the hierarchy
    // or the component is destroyed. The routine ends for good when this component is
    // destroyed or its object becomes inactive in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // --- Delayed calls (game time) ---
    // Calls fn once after `seconds` of game time (a value <= 0 means the next frame). Several
    // may be pending, under the same name too. They keep running while the object is inactive
    // and are dropped when this component is destroyed.
    InvokeHandle Invoke(std::string name, std::function<void()> fn, double seconds);
    void CancelInvoke(std::string_view name);  // every pending call with this name
    void CancelInvoke(InvokeHandle handle);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;  // any pending call

    // Shorthands for the owner's lookups.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    // The per-frame hooks. Their empty versions mark themselves as not overridden, so the frame
    // loop stops calling them; they are private so that no override can call them and be
    // taken for one that does nothing.
    enum EmptyHook : std::uint8_t { kEmptyFixedUpdate = 1, kEmptyUpdate = 2, kEmptyLateUpdate = 4 };
    virtual void FixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
    virtual void Update() { emptyHooks_ |= kEmptyUpdate; }
    virtual void LateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
    // The hooks T is known not to override, from its declarations alone: a hook T or a class
    // between declares (under any access) counts as overridden until it is found empty.
    template <class T> static constexpr std::uint8_t EmptyHooksOf() {
        using Hook = void (Component::*)();
        std::uint8_t bits = 0;
        if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }) bits |= kEmptyFixedUpdate;
        if constexpr (requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) bits |= kEmptyUpdate;
        if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }) bits |= kEmptyLateUpdate;
        return bits;
    }

    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0;         // creation order across the scene
    std::uint64_t enabledFrame_ = 0;  // frame count when it last became active-and-enabled
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    std::uint32_t routines_ = 0;  // running routines, so stopping none costs nothing
    std::uint8_t emptyHooks_ = 0;  // EmptyHook bits of the hooks found not overridden
    // detail::TypeSlot of the type it was made as (AddComponent<T>), so a lookup of a final
    // type compares a number instead of walking the type's bases.
    std::size_t typeSlot_ = static_cast<std::size_t>(-1);
};

// The free form of Component::StartRoutine.
inline RoutineHandle StartRoutine(Component& owner, Routine routine) { return owner.StartRoutine(std::move(routine)); }

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
}  // namespace engine
