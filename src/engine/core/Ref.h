#pragma once
// Weak handles to scene objects and components. A Ref<T> reads as empty (false / nullptr)
// from the moment its target is destroyed (Destroy marks at once, even though teardown
// waits for the end of the frame), so no dead object is ever reached through it.
// Keep Ref<T> in any field that points at another object or component.

#include <compare>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when an empty handle is dereferenced; the engine's call boundary logs it.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
// One per object or component; outlives it for as long as handles exist.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

// Base of everything a Ref<T> can point at (GameObject, Component).
class Tracked {
public:
    Tracked() : life_(std::make_shared<detail::Liveness>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // False from the moment Destroy was called on it (or on an ancestor).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<const detail::Liveness>& LivenessToken() const { return lifeView_; }

protected:
    ~Tracked() { life_->alive = false; }
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<detail::Liveness> life_;
    std::shared_ptr<const detail::Liveness> lifeView_ = life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: empty handle from nullptr
    Ref(T* target) {        // NOLINT: handles are taken from pointers everywhere
        if (target != nullptr) {
            life_ = static_cast<const Tracked*>(target)->LivenessToken();
            ptr_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}  // NOLINT

    // The target, or nullptr once it is destroyed (or when the handle is empty).
    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Dereferencing an empty handle throws MissingObjectError (never undefined behaviour).
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() { life_.reset(); ptr_ = nullptr; }

    // Two handles are equal when they name the same target (both empty counts as equal;
    // a destroyed target compares equal to an empty handle).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    T& Checked() const {
        T* p = Get();
        if (p == nullptr) throw MissingObjectError("the referenced object no longer exists");
        return *p;
    }

    std::shared_ptr<const detail::Liveness> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
