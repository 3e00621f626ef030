#pragma once
// RealTimeParticle: keeps the particle system of its scene object moving while game time is
// stopped (popups pause game time). Every frame it measures the real time since the previous
// frame; when the game-time scale is exactly 0 it advances that system alone (not its
// children, without restarting it) by that step and lets it play on. At any other scale the
// engine animates the system itself, so it is never stepped twice.
// The previous frame's time is taken as the component starts, so an effect that first shows
// behind a pausing popup starts from its beginning rather than jumping ahead by the whole
// time since the app started.

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class ParticleSystem;
}

namespace bloomhold {

class RealTimeParticle : public CachedComponent {
public:
    // Real seconds covered by the last frame's step.
    float LastStep() const { return deltaTime_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particleSystem_;
    float deltaTime_ = 0.0f;
    double timeAtLastFrame_ = 0.0;
};

}  // namespace bloomhold
