#pragma once
// The engine: one scene, its frame clock, routines, delayed calls and frame services, and the
// frame loop that drives them all in one fixed order (docs/engine-call-order.md).
//
// There is one current engine at a time (Engine::Current()), reached by game singletons and
// by engine::Time. Constructing an Engine makes it current; destroying it tears everything
// down (every object destroyed with its OnDisable/OnDestroy, routines and delayed calls
// dropped, services destroyed) and leaves no current engine. Tests make a fresh one each.
// Drive it with HeadlessRunner (tests, benchmarks, headless runs) or the desktop backend.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Scene.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/FrameClock.h"

namespace engine {

class Engine {
public:
    // Throws std::logic_error when another engine is current.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();
    // True while the current engine is quitting or tearing down, and when there is no engine:
    // singletons must not create objects then.
    static bool IsQuitting();

    Scene& scene() { return *scene_; }
    FrameClock& clock() { return clock_; }
    RoutineScheduler& routines() { return *routines_; }
    DelayedCalls& delayedCalls() { return *delayedCalls_; }

    // Registers a service into the frame loop (see FrameService.h) and returns it.
    template <class T, class... Args>
        requires std::is_base_of_v<FrameService, T>
    T& AddService(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        services_.push_back(std::move(owned));
        foundServices_.clear();  // a type looked up before and missing may be this one
        return ref;
    }
    // The first registered service of type T, or nullptr. Found once per type and kept until
    // the next AddService (services are removed only at teardown, which keeps nothing), so a
    // lookup on a frame path costs an index, not a scan of every service.
    template <class T> T* GetService() const {
        const std::size_t slot = detail::TypeSlot<T>();
        if (slot < foundServices_.size() && foundServices_[slot].known)
            return static_cast<T*>(foundServices_[slot].service);
        T* found = nullptr;
        for (const auto& s : services_)
            if ((found = dynamic_cast<T*>(s.get())) != nullptr) break;
        if (tearingDown_) return found;
        if (slot >= foundServices_.size()) foundServices_.resize(slot + 1);
        foundServices_[slot] = {const_cast<void*>(static_cast<const void*>(found)), true};
        return found;
    }

    // Runs one whole frame with `unscaledDelta` real seconds since the previous one.
    // Not re-entrant: a call from inside a frame throws std::logic_error.
    void Frame(double unscaledDelta);

    // The app went to / came back from the background: OnApplicationPause(paused) on every
    // active component and service; pausing saves the preference store; resuming releases
    // pending real-time waits on the next frame. Repeating the current state does nothing.
    void DeliverPause(bool paused);
    bool IsPaused() const { return paused_; }
    // Real time passing with no frames (the app in the background).
    void AdvanceRealTime(double seconds) { clock_.AddBackgroundTime(seconds); }
    // The app is quitting: OnApplicationQuit everywhere, then the preference store is saved.
    // From here IsQuitting() is true. Only the first call does anything.
    void DeliverQuit();
    bool HasQuit() const { return quit_; }

private:
    void RunServices(void (FrameService::*slot)(), const char* name);
    void CommitPreferences(bool save);

    // What GetService<T> found, by detail::TypeSlot<T>(); `service` holds a T* as void*.
    struct FoundService {
        void* service = nullptr;
        bool known = false;
    };

    FrameClock clock_;
    std::vector<std::unique_ptr<FrameService>> services_;
    mutable std::vector<FoundService> foundServices_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayedCalls_;
    std::unique_ptr<Scene> scene_;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quit_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
