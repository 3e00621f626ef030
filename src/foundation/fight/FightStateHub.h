#pragma once
// FightStateHub: the one place through which the battle announces where a mission stands.
// Each broadcast first stores its GameState under "GameStateValue" (so a listener reading the
// stored state during the broadcast already sees the new value), then calls the operation of
// the same name on every registered listener, in registration order.
//
//   broadcast      stores
//   Idle           Idle (0)       FightSucceed   Succeed (2)     FightAgain   Fighting (1)
//   FightBegin     Fighting (1)   FightFailed    Failed (3)      Clear        Clear (4)
//
// - AddListener ignores a listener already registered; RemoveListener ignores one that is not.
// - A broadcast walks the list as it was when the broadcast began: a listener added during it
//   is first called by the next broadcast; one removed or destroyed during it (or before it)
//   is not called. Broadcasts from inside a listener work.
// - An exception from a listener ends that broadcast there (the stored state keeps the new
//   value) and goes on to the caller.
// Reached through Singleton<FightStateHub>::Instance(). Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameState.h"
#include "foundation/fight/IFightStateListener.h"

namespace bloomhold {

class FightStateHub : public Singleton<FightStateHub> {
public:
    void AddListener(IFightStateListener& listener);
    void RemoveListener(IFightStateListener& listener);
    // Listeners still registered and alive.
    std::size_t ListenerCount() const;

    void Idle();
    void FightBegin();
    void FightSucceed();
    void FightFailed();
    void FightAgain();
    void Clear();

private:
    struct Entry {
        IFightStateListener* listener = nullptr;
        std::shared_ptr<const bool> alive;                       // the listener's own token
        std::shared_ptr<const engine::detail::Liveness> tracked;  // set when it is a component
        bool removed = false;
        bool Live() const { return !removed && *alive && (!tracked || tracked->alive); }
    };

    void Broadcast(GameState state, void (IFightStateListener::*slot)());
    void Compact();

    std::vector<std::shared_ptr<Entry>> entries_;
    int walking_ = 0;  // broadcasts in progress; the list is compacted only when none runs
};

}  // namespace bloomhold
