/*
 * Ties hub registration to the enabled state.
 */
#include "foundation/fight/FightStateComponent.h"

#include "foundation/fight/FightStateHub.h"

namespace bloomhold {

void FightStateComponent::OnEnable() { FightStateHub::Instance().AddListener(*this); }

void FightStateComponent::OnDisable() {
    // Existing() keeps a late disable from creating a fresh hub.
    if (FightStateHub* hub = FightStateHub::Existing()) hub->RemoveListener(*this);
}

}  // namespace bloomhold
