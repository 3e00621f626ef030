#pragma once
// The frame service that moves every active particle system at frame step 7 (after animators).
// Registered on first use.

#include "engine/core/FrameService.h"
#include "engine/core/Roster.h"
#include "engine/time/TimeMode.h"

namespace engine {

class Engine;
class ParticleSystem;

class ParticleRunner final : public FrameService {
public:
    explicit ParticleRunner(Engine& engine);
    static ParticleRunner& Of(Engine& engine);

    void Join(ParticleSystem& system);
    void Animate() override;

private:
    Engine* engine_;
    FrameDeltas deltas_;
    detail::Roster<ParticleSystem> systems_;
};

}  // namespace engine
