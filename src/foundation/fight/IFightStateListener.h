#pragma once
// Receives the fight-state hub's broadcasts. A listener implements all six operations (empty
// bodies where it has nothing to do); they are called in this slot order's names only, never
// with arguments. A listener leaves the hub by itself when it goes away: when it is a
// component, from the moment it is destroyed (engine::Destroy); in any case when its C++
// object is destroyed. No explicit RemoveListener is needed for safety.

#include <memory>

namespace bloomhold {

class FightStateHub;

class IFightStateListener {
public:
    virtual void Idle() = 0;
    virtual void FightBegin() = 0;
    virtual void FightSucceed() = 0;
    virtual void FightFailed() = 0;
    virtual void FightAgain() = 0;
    virtual void Clear() = 0;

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
