/*
 * Drives coroutines as tasks, each holding a stack of frames whose innermost one is resumed. Start
 * takes over the frame and steps it to its first wait; awaiting a wait records its kind and
 * deadline through BeginWait, and the two Resume passes step the tasks that IsDue accepts.
 * Awaiting another routine pushes its frame on the same stack, and its end pops it and continues
 * the caller. Ending a task and freeing its frames are separate steps, because a routine may be
 * stopped while its own code is running. Ended tasks leave the list in Compact, outside the
 * passes.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace engine {

// ---------------------------------------------------------------- coroutine plumbing

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // This awaiter lives in the frame destroyed below, so the task pointer is kept in a local and
    // the error is moved out beforehand.
    detail::RoutineTask* task = h.promise().task;
    if (task != nullptr && task->stack.size() > 1 && task->stack.back() == h) {
        // A nested routine ended: hand its error to the caller and continue the caller.
        task->childError = std::exchange(h.promise().error, nullptr);
        task->stack.pop_back();
        h.destroy();
        return task->stack.back();
    }
    // Resuming the no-op coroutine returns control to the resume() call in Step.
    return std::noop_coroutine();  // the started routine ended; the scheduler reaps it
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    task = parent.promise().task;
    // The child shares the caller's task, so its waits are recorded there and suspend the whole
    // stack.
    child.promise().task = task;
    // Ownership moves to the stack; emptying child keeps this awaiter's destructor from destroying
    // the frame a second time.
    Handle c = std::exchange(child, {});
    task->stack.push_back(c);
    // Returning the handle starts the child at once, without a trip through the scheduler.
    return c;
}

void Routine::NestedAwaiter::await_resume() {
    // Exchanging with null clears the error, so a later co_await in the same caller does not throw
    // it again.
    if (task != nullptr && task->childError) std::rethrow_exception(std::exchange(task->childError, nullptr));
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    detail::RoutineTask* task = h.promise().task;
    task->scheduler->BeginWait(*task, kind, seconds, std::move(until));
}

bool RoutineHandle::IsRunning() const {
    auto task = task_.lock();
    // An expired pointer means the task was already removed; a stopped routine still executing has
    // ended set and also reads as not running.
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    if (auto task = task_.lock())
        if (!task->ended && task->scheduler != nullptr) task->scheduler->Stop(*task);
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : clock_(&clock) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.IsAlive()) {
        Log::Error("StartRoutine refused: " + TypeName(typeid(owner)) + " is destroyed", "Routine");
        return {};
    }
    if (!owner.gameObject().ActiveInHierarchy()) {
        Log::Error("StartRoutine refused: '" + owner.gameObject().Name() + "' is inactive (" +
                       TypeName(typeid(owner)) + ")",
                   "Routine");
        return {};  // `routine` destroys the never-run frame
    }
    auto task = std::make_shared<detail::RoutineTask>();
    task->id = nextId_++;
    task->owner = &owner;
    task->ownerLife = owner.LivenessToken();
    task->scheduler = this;
    Routine::Handle h = routine.Release();
    // Must be set before Step, since the first co_await in the body reads the task from the
    // promise.
    h.promise().task = task.get();
    task->stack.push_back(h);
    // Listed and counted before the body runs, so a StopAll from inside the body finds this task
    // and MarkEnded has a count to take down.
    tasks_.push_back(task);
    ++owner.routines_;
    Step(*task);  // the body runs now, up to its first wait
    RoutineHandle handle{std::weak_ptr<detail::RoutineTask>(task)};
    // During a pass the erase is left to the pass, which is walking tasks_ by index.
    if (task->ended && passDepth_ == 0) Compact();
    return handle;
}

void RoutineScheduler::BeginWait(detail::RoutineTask& task, WaitKind kind, double seconds,
                                 std::function<bool()> until) {
    task.wait = kind;
    task.waitFrame = clock_->FrameCount();
    // Marks which end-of-frame pass the wait belongs to; IsDue demands a later one.
    task.waitPass = endOfFramePass_;
    task.forceDue = false;
    task.until = std::move(until);
    switch (kind) {
        case WaitKind::GameSeconds: task.deadline = clock_->GameTime() + seconds; break;
        case WaitKind::RealSeconds: task.deadline = clock_->UnscaledTime() + seconds; break;
        default: task.deadline = 0.0; break;
    }
}

bool RoutineScheduler::IsDue(const detail::RoutineTask& task, bool endOfFramePass) const {
    // The counter rises at the start of a pass. A wait begun with it at 6 is due in pass 7, while
    // one begun during pass 7 stores 7 and waits for pass 8.
    if (endOfFramePass) return task.wait == WaitKind::EndOfFrame && task.waitPass < endOfFramePass_;
    if (clock_->FrameCount() <= task.waitFrame) return false;  // nothing resumes in the frame it began waiting
    switch (task.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return FrameClock::Reached(clock_->GameTime(), task.deadline);
        case WaitKind::RealSeconds: return task.forceDue || FrameClock::Reached(clock_->UnscaledTime(), task.deadline);
        case WaitKind::Until: return true;  // the predicate is asked in Step
        default: return false;
    }
}

void RoutineScheduler::Step(detail::RoutineTask& task) {
    const Component* owner = task.owner;
    bool ok = CallGuarded(CallSite{"routine", owner}, [&] {
        if (task.wait == WaitKind::Until) {
            // Nothing else has changed yet, so the wait stands and the predicate is asked again
            // next frame.
            if (!task.until()) return;  // keep waiting
        }
        // Cleared before resuming, because the body may record its next wait during resume() and
        // clearing afterwards would wipe it.
        task.wait = WaitKind::None;
        task.until = nullptr;
        task.running = true;
        task.stack.back().resume();
        task.running = false;
        Routine::Handle top = task.stack.front();
        if (task.stack.size() == 1 && top.done()) {
            // The promise caught the body's exception; throwing it again here lets CallGuarded see
            // it and report failure.
            if (auto error = std::exchange(top.promise().error, nullptr)) std::rethrow_exception(error);
        }
    });
    task.running = false;
    if (!ok || (task.stack.size() == 1 && task.stack.front().done())) MarkEnded(task);  // finished or threw
    // Also frees a routine that was stopped during its own resume, when DestroyFrames had to hold
    // back.
    if (task.ended) DestroyFrames(task);
}

// A task that has not ended always has a live owner in memory (teardown stops routines
// before freeing their component), so the count can be kept on the owner.
void RoutineScheduler::MarkEnded(detail::RoutineTask& task) {
    // Makes a repeated stop harmless: the owner's count drops once per task.
    if (task.ended) return;
    task.ended = true;
    --task.owner->routines_;
}

void RoutineScheduler::DestroyFrames(detail::RoutineTask& task) {
    if (task.running) return;  // still executing: reaped when it next suspends
    // Innermost first, so a caller's locals outlive the callee's.
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
    // Releases whatever the predicate captured.
    task.until = nullptr;
}

void RoutineScheduler::Stop(detail::RoutineTask& task) {
    MarkEnded(task);
    DestroyFrames(task);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // The count on the owner spares a scan of the list for components without routines.
    if (owner.routines_ == 0) return;
    for (const auto& task : tasks_)
        if (task->owner == &owner && !task->ended) Stop(*task);
}

void RoutineScheduler::StopEverything() {
    for (const auto& task : tasks_) {
        task->ended = true;  // owners may be gone already: no count to keep
        // Lifts the guard in DestroyFrames so that each stack is emptied; no routine may be
        // executing at this point.
        task->running = false;
        DestroyFrames(*task);
    }
    tasks_.clear();
}

void RoutineScheduler::OnApplicationResumed() {
    // Only sets a flag: IsDue still applies its frame check first, and the next BeginWait resets
    // it.
    for (const auto& task : tasks_)
        if (!task->ended && task->wait == WaitKind::RealSeconds) task->forceDue = true;
}

void RoutineScheduler::ResumeFrame() {
    ++passDepth_;
    const std::size_t n = tasks_.size();  // routines started during the pass wait for the next
    for (std::size_t i = 0; i < n; ++i) {
        // The reference is to the task's own heap object, so it survives tasks_ growing when a
        // body starts another routine.
        detail::RoutineTask& task = *tasks_[i];
        if (task.ended) continue;
        // Checked before the wait, so an inactive object's routines end here even when not due or
        // waiting for the end of the frame.
        if (!task.ownerLife->alive || !task.owner->gameObject().ActiveInHierarchy()) {
            Stop(task);
            continue;
        }
        if (task.wait != WaitKind::EndOfFrame && IsDue(task, false)) Step(task);
    }
    --passDepth_;
    // Only the outermost pass erases, as an enclosing one would still be using its indices.
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++endOfFramePass_;
    ++passDepth_;
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineTask& task = *tasks_[i];
        // Other kinds of wait are left alone here, including the check for an inactive owner.
        if (task.ended || task.wait != WaitKind::EndOfFrame) continue;
        if (!task.ownerLife->alive || !task.owner->gameObject().ActiveInHierarchy()) {
            Stop(task);
            continue;
        }
        if (IsDue(task, true)) Step(task);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    // A task still inside resume is kept, since Step goes on using it after the body returns.
    std::erase_if(tasks_, [](const std::shared_ptr<detail::RoutineTask>& t) { return t->ended && !t->running; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->ended; }));
}

}  // namespace engine
