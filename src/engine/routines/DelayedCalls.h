#pragma once
// Delayed calls: callables run once after a delay, owned by a component (game time) or by
// the engine (delayed Destroy, game or real time). The frame loop runs the due ones at
// step 6 in due-time order, ties in scheduling order. A call scheduled during a frame runs
// at the earliest in the next frame. Calls of a destroyed component are dropped; calls of an
// inactive object still run. Components use Component::Invoke / CancelInvoke / IsInvoking.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class FrameClock;

class DelayedCalls {
public:
    explicit DelayedCalls(const FrameClock& clock);
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // owner null: an engine-owned call (never dropped except by Clear).
    InvokeHandle Schedule(const Component* owner, std::string name, std::function<void()> fn, double seconds,
                          bool realTime = false);
    void Cancel(const Component& owner, std::string_view name);
    void Cancel(InvokeHandle handle);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    bool IsPending(const Component& owner) const;
    bool IsPending(InvokeHandle handle) const;

    void RunDue();  // step 6
    void Clear();
    std::size_t PendingCount() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        std::shared_ptr<const detail::Liveness> ownerLife;
        std::string name;
        std::function<void()> fn;
        double due = 0.0;
        std::uint64_t scheduledFrame = 0;
        bool realTime = false;
        bool cancelled = false;
        bool Live() const { return !cancelled && (!ownerLife || ownerLife->alive); }
    };

    const FrameClock* clock_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> due_;  // scratch, reused every frame
    std::uint64_t nextId_ = 1;
    bool running_ = false;
};

}  // namespace engine
