#pragma once
// The frame services that advance tweens, animators, skeletons and particles at frame step 7.
// They register themselves the first time anything needs one, always in the same order
// (tweens, then animators and skeletons, then particles), so a tween's completion callback that
// sets a trigger is seen by the animators in the same frame.

namespace engine {

class Engine;

// Registers the three services on `engine` unless they are there already.
void EnsureAnimationServices(Engine& engine);

}  // namespace engine
