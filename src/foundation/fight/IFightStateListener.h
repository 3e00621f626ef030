#pragma once
// Receives the fight-state hub's broadcasts. A listener overrides the operations it needs; the
// others do nothing. They are called by these names only, never with arguments. A listener
// leaves the hub by itself when it goes away: when it is a component, from the moment it is
// destroyed (engine::Destroy); in any case when its C++ object is destroyed. No explicit
// RemoveListener is needed for safety.

#include <memory>

namespace bloomhold {

class FightStateHub;

class IFightStateListener {
public:
    virtual void Idle() {}
    virtual void FightBegin() {}
    virtual void FightSucceed() {}
    virtual void FightFailed() {}
    virtual void FightAgain() {}
    virtual void Clear() {}

protected:
    IFightStateListener() = default;
    // A copy is another listener: it gets a token of its own and is not registered.
    IFightStateListener(const IFightStateListener&) {}
    IFightStateListener& operator=(const IFightStateListener&) { return *this; }
    virtual ~IFightStateListener() { *alive_ = false; }

private:
    friend class FightStateHub;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bloomhold
