#pragma once
// FightStateComponent: a CachedComponent that listens to the fight-state hub exactly while it
// is enabled (registered in OnEnable, removed in OnDisable). Override the operations it needs;
// the others do nothing.

#include "foundation/core/CachedComponent.h"
#include "foundation/fight/IFightStateListener.h"

namespace bloomhold {

class FightStateComponent : public CachedComponent, public IFightStateListener {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bloomhold
