/*
 * Holds scheduled callables in one list and runs those whose time has come. Schedule appends an
 * entry, the Cancel methods only mark entries, and RunDue picks the due ones, sorts them, calls
 * them and then erases whatever is no longer live. Because marking leaves the list's positions
 * alone, callbacks may cancel or schedule calls while RunDue is working through its indices.
 */
#include "engine/routines/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/time/FrameClock.h"

namespace engine {

DelayedCalls::DelayedCalls(const FrameClock& clock) : clock_(&clock) {}

InvokeHandle DelayedCalls::Schedule(const Component* owner, std::string name, std::function<void()> fn, double seconds,
                                    bool realTime) {
    Entry e;
    e.id = nextId_++;
    e.owner = owner;
    // The token lets Live() notice a destroyed owner without following the owner pointer. An
    // engine-owned entry has no token and so depends on the cancelled flag alone.
    if (owner != nullptr) e.ownerLife = owner->LivenessToken();
    e.name = std::move(name);
    e.fn = std::move(fn);
    e.realTime = realTime;
    // The deadline is on the clock the entry will be checked against; a negative delay counts as
    // zero.
    e.due = (realTime ? clock_->UnscaledTime() : clock_->GameTime()) + std::max(seconds, 0.0);
    e.scheduledFrame = clock_->FrameCount();
    entries_.push_back(std::move(e));
    return InvokeHandle{entries_.back().id};
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (Entry& e : entries_)
        if (e.owner == &owner && e.Live() && e.name == name) e.cancelled = true;
}

void DelayedCalls::Cancel(InvokeHandle handle) {
    for (Entry& e : entries_)
        if (e.id == handle.id) e.cancelled = true;
}

void DelayedCalls::CancelAll(const Component& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner && e.Live()) e.cancelled = true;
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == &owner && e.Live() && e.name == name; });
}

bool DelayedCalls::IsPending(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == &owner && e.Live(); });
}

bool DelayedCalls::IsPending(InvokeHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id && e.Live(); });
}

void DelayedCalls::RunDue() {
    // A callback that calls RunDue again returns here, which protects the shared due_ list.
    if (running_) return;
    running_ = true;
    const std::uint64_t frame = clock_->FrameCount();
    due_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // A zero-delay call made in frame 10 is skipped while the count is 10 and can run from
        // frame 11.
        if (!e.Live() || e.scheduledFrame >= frame) continue;
        double now = e.realTime ? clock_->UnscaledTime() : clock_->GameTime();
        if (FrameClock::Reached(now, e.due)) due_.push_back(i);
    }
    std::sort(due_.begin(), due_.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        // Ids grow with each Schedule, so equal due times fall back to scheduling order.
        return x.due != y.due ? x.due < y.due : x.id < y.id;
    });
    // Entries only grow during the pass, so the indices stay valid.
    for (std::size_t i : due_) {
        Entry& e = entries_[i];
        if (!e.Live()) continue;  // cancelled or owner destroyed by an earlier call
        // Marked before the call, so inside its own callback the entry no longer counts as pending
        // and the same name can be scheduled afresh.
        e.cancelled = true;
        // The callback may schedule more calls and make entries_ reallocate, leaving e dangling;
        // what the call needs is taken out first.
        std::function<void()> fn = std::move(e.fn);
        std::string name = e.name;
        const Component* owner = e.owner;
        CallGuarded(CallSite{"delayed call", owner, nullptr, name}, fn);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.Live(); });
    running_ = false;
}

void DelayedCalls::Clear() { entries_.clear(); }

std::size_t DelayedCalls::PendingCount() const {
    // Cancelled and orphaned entries can stay in the list until RunDue erases them, so its size
    // would count too many.
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.Live(); }));
}

}  // namespace engine
