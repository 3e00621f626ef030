#pragma once
// The engine's routine list (one per Engine). Components start and stop routines through
// Component::StartRoutine / StopRoutine / StopAllRoutines; the frame loop calls
// ResumeFrame (step 5) and ResumeEndOfFrame (step 10).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class Component;
class FrameClock;
class RoutineScheduler;

namespace detail {
struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::shared_ptr<const Liveness> ownerLife;
    std::vector<Routine::Handle> stack;  // [0] the started routine, back() the innermost
    std::exception_ptr childError;       // from a nested routine, rethrown in its caller
    WaitKind wait = WaitKind::None;
    double deadline = 0.0;
    std::uint64_t waitFrame = 0;  // frame in which the wait began
    std::uint64_t waitPass = 0;   // end-of-frame pass counter when the wait began
    bool forceDue = false;        // real-time wait released by an app resume
    std::function<bool()> until;
    bool running = false;  // inside resume (its frames must not be destroyed now)
    bool ended = false;
    RoutineScheduler* scheduler = nullptr;
};
}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();  // destroys every remaining coroutine frame
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // See Component::StartRoutine.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(detail::RoutineTask& task);
    void StopAll(const Component& owner);

    void ResumeFrame();       // step 5: every wait except end-of-frame
    void ResumeEndOfFrame();  // step 10
    // The app came back from the background: pending real-time waits complete next frame.
    void OnApplicationResumed();
    // Ends everything (engine shutdown).
    void StopEverything();

    std::size_t RunningCount() const;

    // Used by the awaiters.
    void BeginWait(detail::RoutineTask& task, WaitKind kind, double seconds, std::function<bool()> until);

private:
    bool IsDue(const detail::RoutineTask& task, bool endOfFramePass) const;
    void Step(detail::RoutineTask& task);  // resume once, guarded
    void DestroyFrames(detail::RoutineTask& task);
    void MarkEnded(detail::RoutineTask& task);
    void Compact();

    const FrameClock* clock_;
    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;  // start order
    std::uint64_t nextId_ = 1;
    std::uint64_t endOfFramePass_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
