#pragma once
// Observer lists for the game's event fields (OnCoinChanged and the like).
//
// Contract:
// - Subscribe returns a Subscription token; Unsubscribe(token) (or token.Cancel()) removes
//   exactly that listener. ScopedSubscription removes it when it goes out of scope.
// - Subscribe(owner, fn) binds the listener to a component (or object): it is never called
//   after the owner was destroyed and is dropped then.
// - Raise calls the listeners in subscription order over a snapshot: a listener added during
//   a raise is first called by the next raise; one removed during a raise is not called.
//   Re-entrant raises work. Raising an empty list does nothing.
// - A listener that throws is logged by the engine's call boundary; the others still run.
// - An Event may be destroyed from inside its own raise; the raise then stops safely.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct EventSlotBase {
    std::uint64_t id = 0;
    bool removed = false;
};

// The type-erased part every event shares, so tokens can unsubscribe without knowing Args.
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Token naming one listener of one event. Copyable; cancelling twice is harmless.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}

    void Cancel() {
        if (auto s = state_.lock()) s->Remove(id_);
        state_.reset();
        id_ = 0;
    }
    bool Empty() const { return id_ == 0; }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    std::uint64_t id_ = 0;
};

// Unsubscribes when destroyed (hold one in a component field for automatic clean-up).
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription s) : sub_(std::move(s)) {}  // NOLINT: adopt a token
    ScopedSubscription(ScopedSubscription&& o) noexcept : sub_(std::exchange(o.sub_, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            sub_.Cancel();
            sub_ = std::exchange(o.sub_, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { sub_.Cancel(); }

    void Cancel() { sub_.Cancel(); }

private:
    Subscription sub_;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription Subscribe(Listener fn) { return Add(std::move(fn), {}); }

    // Bound to `owner`: skipped and dropped once the owner is destroyed.
    Subscription Subscribe(const Tracked& owner, Listener fn) { return Add(std::move(fn), owner.LivenessToken()); }

    void Unsubscribe(Subscription& token) { token.Cancel(); }

    // Removes every listener (those in a running raise are not called any more).
    void Clear() {
        if (!state_) return;
        for (auto& slot : state_->slots) slot->removed = true;
        state_->Compact();
    }

    // Number of listeners still subscribed (bound ones whose owner is gone are not counted).
    std::size_t Count() const {
        if (!state_) return 0;
        std::size_t n = 0;
        for (const auto& slot : state_->slots)
            if (slot->Live()) ++n;
        return n;
    }

    void Raise(Args... args) {
        if (!state_) return;
        std::shared_ptr<State> keep = state_;  // survives the event's own destruction mid-raise
        const std::size_t count = keep->slots.size();
        ++keep->raising;
        for (std::size_t i = 0; i < count && i < keep->slots.size(); ++i) {
            std::shared_ptr<Slot> slot = keep->slots[i];
            if (!slot->Live()) continue;
            CallGuarded(CallSite{"event handler"}, [&] { slot->fn(args...); });
        }
        --keep->raising;
        keep->Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Slot : detail::EventSlotBase {
        Listener fn;
        std::shared_ptr<const detail::Liveness> owner;  // null: not bound
        bool Live() const { return !removed && (!owner || owner->alive); }
    };

    struct State : detail::EventStateBase {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int raising = 0;

        void Remove(std::uint64_t id) override {
            for (auto& slot : slots)
                if (slot->id == id) slot->removed = true;
            Compact();
        }
        // Removed slots leave the list only when no raise walks it.
        void Compact() {
            if (raising > 0) return;
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->Live(); });
        }
    };

    Subscription Add(Listener fn, std::shared_ptr<const detail::Liveness> owner) {
        if (!state_) state_ = std::make_shared<State>();
        auto slot = std::make_shared<Slot>();
        slot->id = state_->nextId++;
        slot->fn = std::move(fn);
        slot->owner = std::move(owner);
        state_->slots.push_back(slot);
        return Subscription(std::weak_ptr<detail::EventStateBase>(state_), slot->id);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
