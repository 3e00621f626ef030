/*
 * Sets one local scale across a branch of particle systems.
 */
#include "foundation/effects/PSScale.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace bloomhold {

void PSScale::Reset() {
    for (engine::ParticleSystem* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Assigned, not multiplied, so repeated runs agree; nested scales still compound, 0.1
        // under 0.1 giving 0.01.
        system->transform().SetLocalScale(engine::Vec3(psScaleFloat, psScaleFloat, psScaleFloat));
        engine::Log::Info("------------->");
    }
}

}  // namespace bloomhold
