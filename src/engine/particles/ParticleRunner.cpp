/*
 * Steps the active particle systems once per Animate, each with the delta of its own time mode,
 * and sweeps the roster only after the loop is done.
 */
#include "engine/particles/ParticleRunner.h"

#include "engine/animation/AnimationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleRunner::ParticleRunner(Engine& engine) : engine_(&engine), deltas_(engine.clock()) {}

ParticleRunner& ParticleRunner::Of(Engine& engine) {
    if (auto* runner = engine.GetService<ParticleRunner>()) return *runner;
    // This call has to register the runner as well, because the lookup after it is dereferenced
    // straight away.
    EnsureAnimationServices(engine);
    return *engine.GetService<ParticleRunner>();
}

void ParticleRunner::Join(ParticleSystem& system) { systems_.Join(system, system.listed_); }

void ParticleRunner::Animate() {
    const FrameClock& clock = engine_->clock();
    // Must run before the loop, which reads this frame's deltas through Of.
    deltas_.Advance(clock);
    const std::uint64_t frame = clock.FrameCount();
    systems_.ForEachActive([&](ParticleSystem& p) {
        CallGuarded(CallSite{"ParticleSystem step", &p},
                    [&] { p.FrameStep(deltas_.Of(p.GetSettings().timeMode), frame); });
    });
    systems_.Sweep([](ParticleSystem& p) -> bool& { return p.listed_; });
}

}  // namespace engine
