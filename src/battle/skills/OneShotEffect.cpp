/*
 * Schedules the destruction of its own object when it awakens.
 */
#include "battle/skills/OneShotEffect.h"

#include "engine/core/GameObject.h"

namespace bloomhold {

void OneShotEffect::Awake() { engine::Destroy(&gameObject(), seconds_); }

}  // namespace bloomhold
