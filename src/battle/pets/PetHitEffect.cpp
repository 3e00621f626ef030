/*
 * Schedules the effect's own removal, counted from the Init call.
 */
#include "battle/pets/PetHitEffect.h"

#include "engine/core/GameObject.h"

namespace bloomhold {

void PetHitEffect::Init() { engine::Destroy(&gameObject(), duration); }

}  // namespace bloomhold
