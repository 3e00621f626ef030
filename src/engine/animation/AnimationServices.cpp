/*
 * Adds the tween, animation and particle runners to an engine. Each is looked up separately, so
 * repeated calls add nothing and a service already present is kept.
 */
#include "engine/animation/AnimationServices.h"

#include "engine/animation/AnimationRunner.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

void EnsureAnimationServices(Engine& engine) {
    if (engine.GetService<TweenRunner>() == nullptr) engine.AddService<TweenRunner>(engine);
    if (engine.GetService<AnimationRunner>() == nullptr) engine.AddService<AnimationRunner>(engine);
    if (engine.GetService<ParticleRunner>() == nullptr) engine.AddService<ParticleRunner>(engine);
}

}  // namespace engine
