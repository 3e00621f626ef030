#pragma once
// Singleton<T>: the one instance of a plain (non-component) class, created with T's
// parameterless constructor on first use of Instance() and never cleared by the game.
//
// Lifetime: an instance created while an engine runs lives as long as that engine (the game
// has one engine for the whole process, so for the game this is the life of the process);
// destroying the engine destroys it, so each test that makes a fresh engine also gets fresh
// plain singletons. One created with no engine running lives until Singletons::ResetAll().
// Main thread only.

#include <memory>

namespace bloomhold {

class Singletons {
public:
    Singletons() = delete;
    // Destroys every plain singleton now (test fixtures; the game never calls it). The next
    // Instance() of each type creates a fresh one.
    static void ResetAll();
};

namespace detail {
// Makes `reset` run when the current engine is destroyed (or at ResetAll without one).
void RegisterSingletonReset(void (*reset)());
}  // namespace detail

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) {
            instance_ = std::make_unique<T>();
            detail::RegisterSingletonReset(&Singleton::Reset);
        }
        return *instance_;
    }

    // The instance if it was created, else nullptr (never creates one).
    static T* Existing() { return instance_.get(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static void Reset() { instance_.reset(); }

    static inline std::unique_ptr<T> instance_;
};

}  // namespace bloomhold
