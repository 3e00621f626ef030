/*
 * Fires the configured trigger on each enable; an enable without an animator does nothing.
 */
#include "foundation/effects/DefaultAnimatorPlayer.h"

#include "engine/animation/Animator.h"

namespace bloomhold {

void DefaultAnimatorPlayer::OnEnable() {
    if (engine::Animator* target = animator()) target->SetTrigger(defaultTriggerName);
}

}  // namespace bloomhold
