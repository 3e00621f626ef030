#pragma once
// Routines: C++20 coroutines the engine resumes once per frame, owned by a component.
//
//   engine::Routine Blink() {                     // a member function of your component
//       while (true) {
//           co_await engine::WaitSeconds(0.5);     // game time
//           Toggle();
//       }
//   }
//   handle_ = StartRoutine(Blink());
//
// Contract (docs/engine-call-order.md has the full table):
// - StartRoutine runs the body at once up to its first wait and returns a RoutineHandle.
// - Waits: NextFrame(), EndOfFrame(), WaitSeconds(game s), WaitRealSeconds(real s),
//   WaitUntil(predicate), and `co_await SubRoutine()` which runs another Routine inline and
//   continues when it ends (its exception propagates to the caller).
//   A wait <= 0 seconds resumes next frame; a timed wait resumes in the first frame at or
//   after its deadline; nothing resumes in the frame in which it began waiting.
// - Routines resume in the order they were started. A routine ends when it returns, when it is
//   stopped (handle or StopAllRoutines), when its component is destroyed or when its object
//   becomes inactive in the hierarchy. The code after the stopping call still runs; the
//   routine just never resumes, and its frame (with its locals) is destroyed.
// - An exception escaping the body is logged (component type, object, "routine") and ends it.
//
// Lifetime rule: a coroutine keeps its parameters and `this`, nothing else. Member-function
// coroutines and free functions taking parameters BY VALUE are safe. A coroutine lambda must
// not capture anything (the captures die with the lambda object, before the routine resumes);
// pass what it needs as by-value parameters instead. Never take references or string_views
// as parameters of a routine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Runs `child` inline inside the awaiting routine.
    struct NestedAwaiter {
        Handle child;
        detail::RoutineTask* task = nullptr;

        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool Valid() const { return static_cast<bool>(h_); }
    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// What a routine is waiting for.
enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
// Resumes after every LateUpdate and render of the current frame (step 10).
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
// Game seconds: scaled by the time scale; stands still at scale 0.
inline WaitAwaiter WaitSeconds(double seconds) { return {WaitKind::GameSeconds, seconds, {}}; }
// Real seconds: unaffected by the time scale. After the app returns from the background a
// pending real-time wait completes on the next frame (time away is counted once).
inline WaitAwaiter WaitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
// Checked once per frame from the next frame on (step 5); resumes when it returns true.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {WaitKind::Until, 0.0, std::move(predicate)}; }

// Names a started routine. Empty when the start was refused. Copyable; outlives the routine
// and the engine safely (it then reads as not running).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}

    // True while the routine has neither ended nor been stopped.
    bool IsRunning() const;
    // Stops the routine (same as the owner's StopRoutine). Harmless when it already ended.
    void Stop() const;
    void Reset() { task_.reset(); }

private:
    std::weak_ptr<detail::RoutineTask> task_;
};

}  // namespace engine
