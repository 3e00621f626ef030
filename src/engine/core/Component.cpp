/*
 * Forwards a component's calls to its owner object and, through the owner's scene, to the engine's
 * routine scheduler and delayed calls. The component holds no list of its own routines or calls;
 * it passes itself as the key by which they are found and cancelled. These paths go through
 * owner_, so it must be set before they are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or once destroyed, only the flag changes and the scene is not told.
    if (IsAlive() && awoken_) owner_->scene().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return IsAlive() && enabled_ && owner_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return owner_->scene().engine().routines().Start(*this, std::move(routine));
}

// The handle alone picks the routine; nothing checks that this component started it.
void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { owner_->scene().engine().routines().StopAll(*this); }

InvokeHandle Component::Invoke(std::string name, std::function<void()> fn, double seconds) {
    if (!IsAlive()) {
        Log::Error("Invoke '" + name + "' on a destroyed " + TypeName(typeid(*this)), "Component.Invoke");
        return {};
    }
    return owner_->scene().engine().delayedCalls().Schedule(this, std::move(name), std::move(fn), seconds);
}

void Component::CancelInvoke(std::string_view name) { owner_->scene().engine().delayedCalls().Cancel(*this, name); }

void Component::CancelInvoke(InvokeHandle handle) { owner_->scene().engine().delayedCalls().Cancel(handle); }

void Component::CancelAllInvokes() { owner_->scene().engine().delayedCalls().CancelAll(*this); }

bool Component::IsInvoking(std::string_view name) const {
    return owner_->scene().engine().delayedCalls().IsPending(*this, name);
}

bool Component::IsInvoking() const { return owner_->scene().engine().delayedCalls().IsPending(*this); }

}  // namespace engine
