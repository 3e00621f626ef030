/*
 * Steps a particle system by real elapsed time while game time is stopped.
 */
#include "foundation/effects/RealTimeParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace bloomhold {

void RealTimeParticle::Start() {
    particleSystem_ = GetComponent<engine::ParticleSystem>();
    timeAtLastFrame_ = engine::Time::RealtimeSinceStartup();
}

void RealTimeParticle::Update() {
    engine::ParticleSystem* system = particleSystem_.Get();
    if (system == nullptr) return;
    const double now = engine::Time::RealtimeSinceStartup();
    deltaTime_ = static_cast<float>(now - timeAtLastFrame_);
    // Taken in running frames too, so the first stopped frame steps by one frame, say 0.016 s, not
    // by all the time since the last stop.
    timeAtLastFrame_ = now;
    if (engine::Time::TimeScale() == 0.0f) {
        system->Simulate(deltaTime_, false, false);
        system->Play(false);
    }
}

}  // namespace bloomhold
