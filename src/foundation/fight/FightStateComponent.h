#pragma once
// FightStateComponent: a CachedComponent that listens to the fight-state hub exactly while it
// is enabled (registered in OnEnable, removed in OnDisable). Override the six operations it
// needs; all are empty by default.

#include "foundation/core/CachedComponent.h"
#include "foundation/fight/IFightStateListener.h"

namespace bloomhold {

class FightStateComponent : public CachedComponent, public IFightStateListener {
public:
    void Idle() override {}
    void FightBegin() override {}
    void FightSucceed() override {}
    void FightFailed() override {}
    void FightAgain() override {}
    void Clear() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bloomhold
