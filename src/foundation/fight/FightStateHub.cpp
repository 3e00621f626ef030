/*
 * Stores each fight-state change, then passes it to the live listeners in the order they
 * registered. Listeners may join, leave or broadcast again during a walk, so removal only marks an
 * entry and erasure waits until no walk is running.
 */
#include "foundation/fight/FightStateHub.h"

#include <algorithm>

#include "foundation/fight/GameStateStore.h"

namespace bloomhold {
void FightStateHub::AddListener(IFightStateListener& listener) {
    // Only a live entry counts as a duplicate, so a new listener at a dead one's address is still
    // registered.
    for (const auto& e : entries_)
        if (e->listener == &listener && e->Live()) return;
    auto entry = std::make_shared<Entry>();
    entry->listener = &listener;
    entry->alive = listener.alive_;
    if (const auto* tracked = dynamic_cast<const engine::Tracked*>(&listener)) entry->tracked = tracked->LivenessToken();
    Compact();
    entries_.push_back(std::move(entry));
}

void FightStateHub::RemoveListener(IFightStateListener& listener) {
    for (auto& e : entries_)
        if (e->listener == &listener && e->Live()) e->removed = true;
    Compact();
}

std::size_t FightStateHub::ListenerCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->Live(); }));
}

void FightStateHub::Idle() { Broadcast(GameState::Idle, &IFightStateListener::Idle); }
void FightStateHub::FightBegin() { Broadcast(GameState::Fighting, &IFightStateListener::FightBegin); }
void FightStateHub::FightSucceed() { Broadcast(GameState::Succeed, &IFightStateListener::FightSucceed); }
void FightStateHub::FightFailed() { Broadcast(GameState::Failed, &IFightStateListener::FightFailed); }
// Stores Fighting, as FightBegin does; only the called operation tells the two apart.
void FightStateHub::FightAgain() { Broadcast(GameState::Fighting, &IFightStateListener::FightAgain); }
void FightStateHub::Clear() { Broadcast(GameState::Clear, &IFightStateListener::Clear); }

void FightStateHub::Broadcast(GameState state, void (IFightStateListener::*slot)()) {
    SetGameStateValue(state);
    // Counts this walk however it ends (a listener may throw), then drops dead entries.
    struct Walk {
        FightStateHub& hub;
        explicit Walk(FightStateHub& h) : hub(h) { ++hub.walking_; }
        ~Walk() {
            // Decrement first, or Compact would still count this walk and return. After a nested
            // broadcast the count drops from 2 to 1, so erasure waits for the outer walk.
            --hub.walking_;
            hub.Compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    } walk(*this);
    // Fixed before the loop: with 3 entries, one added during a call lands at index 3, which this
    // walk never reaches.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Entry> entry = entries_[i];  // the list may grow during the call
        if (entry->Live()) (entry->listener->*slot)();
    }
}

void FightStateHub::Compact() {
    if (walking_ > 0) return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
}

}  // namespace bloomhold
