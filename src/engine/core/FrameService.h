#pragma once
// Extension point of the frame loop. Engine services (input, physics, UI events, tweens,
// animators, audio, render backends) derive from FrameService, override the slots they need
// and register with Engine::AddService; the loop calls every service's slot, in registration
// order, at its place in the frame (numbers as in docs/engine-call-order.md):
//   1  CollectInput          touches, tilt, platform messages
//   2  BeforeFixedStep       each fixed step, before the components' FixedUpdate
//      PhysicsStep(dt)       each fixed step, after the components' FixedUpdate
//      AfterFixedStep        each fixed step: deliver buffered contacts
//   4  DispatchUiEvents      after Update
//   7  Animate               after delayed calls: tweens, animators, skeletons
//   9  Render                after LateUpdate
//   12 EndFrame              after teardown of destroyed objects, before the prefs commit
// OnApplicationPause / OnApplicationQuit reach services after the components.
// A service that throws is logged and the frame goes on. Services are destroyed after the
// scene, in reverse registration order, so components may still call them in OnDestroy.

#include <string_view>

namespace engine {

class FrameService {
public:
    virtual ~FrameService() = default;

    virtual void CollectInput() {}
    virtual void BeforeFixedStep() {}
    virtual void PhysicsStep(float fixedDelta) { (void)fixedDelta; }
    virtual void AfterFixedStep() {}
    virtual void DispatchUiEvents() {}
    virtual void Animate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
};

}  // namespace engine
