/*
 * Shows or hides scene objects by install attribution, once at start and again on each change
 * event.
 */
#include "battle/emotions/OrganicSwitch.h"

#include "engine/core/GameObject.h"
#include "platform/analytics/Analytics.h"

namespace bloomhold {

void OrganicSwitch::Start() {
    attributionChanged_ = Analytics::OnAttributionChanged().Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void OrganicSwitch::OnDestroy() { attributionChanged_.Cancel(); }

// Switching its own object off keeps the subscription, which is cancelled in OnDestroy and not
// here, so a later change can switch the object on again.
void OrganicEnable::Refresh() { gameObject().SetActive(!Analytics::IsNonOrganic()); }

void OrganicPosEnable::Refresh() {
    const bool nonOrganic = Analytics::IsNonOrganic();
    if (engine::GameObject* o = posNotOrganic.Get()) o->SetActive(nonOrganic);
    if (engine::GameObject* o = posOrganic.Get()) o->SetActive(!nonOrganic);
}

}  // namespace bloomhold
