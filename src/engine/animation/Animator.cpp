/*
 * Plays the clips of a controller's states and moves between states by parameters. Setters only
 * store values; TryTransition reads them, from the frame step, from Advance, or from a state query
 * while a trigger is pending. Every state change goes through Enter, which resets the playhead and
 * notes the frame and a new serial. FrameStep uses that frame to hold a new state still until the
 * next one, and MoveClip uses the serial to stop delivering events of a state already left.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // -1 means no state; with a null controller it stays so and the step methods return at once.
    state_ = -1;
    head_ = {};
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->Parameters()) {
        Value v;
        // values_ runs parallel to the controller's parameters, one entry each in the same order.
        // Int defaults are rounded (2.6 becomes 3), and triggers start unset whatever their
        // default.
        if (p.type == AnimatorParameterType::Bool) v.flag = p.defaultValue != 0.0f;
        else if (p.type == AnimatorParameterType::Int) v.number = std::round(p.defaultValue);
        else if (p.type == AnimatorParameterType::Float) v.number = p.defaultValue;
        values_.push_back(v);
    }
    Enter(controller_->DefaultState(), 0.0);
}

std::uint64_t Animator::FrameNow() const {
    Engine* engine = Engine::CurrentOrNull();
    // Without an engine the frame counts as 0, so an animator can be built and given a controller
    // before one exists.
    return engine != nullptr ? engine->clock().FrameCount() : 0;
}

std::string Animator::Who() const {
    const std::string controller = controller_ ? controller_->Name() : std::string("no controller");
    return "Animator (" + controller + ") on '" + gameObject().Name() + "'";
}

// Turns a name into an index into values_, or -1. A parameter of another type counts as not found
// and is logged under the caller's name; a missing controller gives -1 silently.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* call) const {
    if (!controller_) return -1;
    const int i = controller_->ParameterIndex(name);
    if (i < 0 || controller_->Parameters()[static_cast<std::size_t>(i)].type != type) {
        Log::Warning(Who() + ": " + call + " found no " + std::string(ToString(type)) + " parameter '" +
                     std::string(name) + "'");
        return -1;
    }
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger");
    // Leaving before the loop means an unknown name does not drop a trigger that is already
    // pending.
    if (i < 0) return;
    // The latest trigger wins: any other pending one is dropped.
    for (std::size_t k = 0; k < values_.size(); ++k)
        if (controller_->Parameters()[k].type == AnimatorParameterType::Trigger) values_[k].flag = false;
    values_[static_cast<std::size_t>(i)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].flag = false;
}

// Looks the trigger up without Parameter(), so an unknown name is simply false with no warning,
// and asking does not settle the trigger.
bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = controller_ ? controller_->ParameterIndex(name) : -1;
    return i >= 0 && controller_->Parameters()[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger &&
           values_[static_cast<std::size_t>(i)].flag;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int i = Parameter(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<std::size_t>(i)].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<std::size_t>(i)].flag;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int i = Parameter(name, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<std::size_t>(i)].number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int i = Parameter(name, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].number = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)].number) : 0;
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    if (!controller_) return false;
    const int i = controller_->ParameterIndex(name);
    return i >= 0 && controller_->Parameters()[static_cast<std::size_t>(i)].type == type;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!controller_) return;
    const int s = controller_->StateIndex(state);
    if (s < 0) {
        Log::Warning(Who() + ": Play found no state '" + std::string(state) + "'");
        return;
    }
    // Playing the current state restarts it. Pending triggers stay set and may still move the
    // animator on.
    Enter(s, normalizedTime);
}

void Animator::Enter(int state, double normalizedTime) {
    state_ = state;
    const AnimationClip* clip = controller_->ClipOf(state);
    // A state without a clip gets a playhead of length 0 that does not loop.
    head_ = detail::Playhead::At(normalizedTime, clip ? clip->length : 0.0, clip && clip->loop);
    enteredFrame_ = FrameNow();
    ++stateSerial_;
}

// Makes one transition attempt, however many parameters there are. A trigger that no transition
// accepts stays pending, and the next query tries again.
void Animator::SettlePendingTrigger() {
    if (!controller_) return;
    for (std::size_t k = 0; k < values_.size(); ++k)
        if (values_[k].flag && controller_->Parameters()[k].type == AnimatorParameterType::Trigger) {
            TryTransition();
            return;
        }
}

std::string_view Animator::CurrentStateName() {
    SettlePendingTrigger();
    // The view points into the controller's own data, so copy the name if it must outlive the
    // controller.
    return state_ < 0 ? std::string_view{} : std::string_view(controller_->States()[static_cast<std::size_t>(state_)].name);
}

// An empty name is refused because it would otherwise match the empty answer given when there is
// no state.
bool Animator::IsInState(std::string_view name) { return !name.empty() && CurrentStateName() == name; }

float Animator::CurrentStateLength() {
    SettlePendingTrigger();
    const AnimationClip* clip = controller_ ? controller_->ClipOf(state_) : nullptr;
    if (clip == nullptr) return 0.0f;
    const float speed = controller_->States()[static_cast<std::size_t>(state_)].speed;
    // A 0.5 s clip at state speed 2 takes 0.25 s. Speed 0 falls back to the plain clip length
    // instead of dividing by zero. The animator's own speed_ is not counted.
    return speed > 0.0f ? clip->length / speed : clip->length;
}

float Animator::NormalizedTime() {
    SettlePendingTrigger();
    return CurrentNormalized();
}

float Animator::CurrentNormalized() const {
    if (state_ < 0) return 0.0f;
    const AnimationClip* clip = controller_->ClipOf(state_);
    // No clip, or one of length 0, counts as one finished pass, which also avoids a division by
    // zero.
    if (clip == nullptr || clip->length <= 0.0f) return 1.0f;
    return static_cast<float>(head_.Time(clip->length) / clip->length);
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) throw std::invalid_argument("Animator speed must be 0 or more");
    speed_ = speed;
}

// Tests the exit time and then every condition, changing nothing; triggers are consumed by
// TryTransition. With neither exit time nor conditions a transition holds at once.
bool Animator::Holds(const AnimatorController::Transition& t) const {
    if (t.hasExitTime && !FrameClock::Reached(CurrentNormalized(), t.exitTime)) return false;
    for (const auto& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        const auto type = controller_->Parameters()[static_cast<std::size_t>(c.parameter)].type;
        const float number = type == AnimatorParameterType::Int ? std::round(v.number) : v.number;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.flag; break;
            case AnimatorConditionMode::IfNot: ok = !v.flag; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == std::round(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = number != std::round(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    if (!controller_ || state_ < 0) return false;
    const auto& all = controller_->Transitions();
    const auto tryOne = [&](int index) {
        const auto& t = all[static_cast<std::size_t>(index)];
        // A negative from marks a transition from any state. Without this check, one whose Bool
        // condition stays true would re-enter its target at every evaluation and the clip would
        // never get going.
        if (t.from < 0 && !t.canTransitionToSelf && t.to == state_) return false;
        if (!Holds(t)) return false;
        // Triggers are cleared only once the whole transition holds, and only those it names, so a
        // failed attempt uses nothing up.
        for (const auto& c : t.conditions)
            if (controller_->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                values_[static_cast<std::size_t>(c.parameter)].flag = false;
        Enter(t.to, 0.0);
        return true;
    };
    // Any-state transitions go before the state's own, each list in order; the first that holds
    // wins.
    for (int index : controller_->AnyStateTransitions())
        if (tryOne(index)) return true;
    // Safe to walk while Enter changes state_: the walk ends at the first transition that fires.
    for (int index : controller_->States()[static_cast<std::size_t>(state_)].transitions)
        if (tryOne(index)) return true;
    return false;
}

void Animator::MoveClip(double seconds) {
    const AnimationClip* clip = controller_->ClipOf(state_);
    if (clip == nullptr) return;
    // Both speeds multiply: 0.02 s at animator speed 2 and state speed 0.5 moves the clip 0.02 s.
    const double scaled = seconds * speed_ * controller_->States()[static_cast<std::size_t>(state_)].speed;
    marks_.clear();
    detail::AdvancePlayhead(head_, scaled, clip->length, clip->loop, clip->events, marks_);
    if (marks_.empty()) return;
    // Copy the names out: a receiver may swap the controller while we deliver.
    std::vector<std::string> names;
    for (const auto& m : marks_)
        if (m.event != nullptr) names.push_back(m.event->name);
    // A receiver may call Play, or read the state and so settle a trigger. The serial then differs
    // and the remaining events are dropped, for the other receivers too.
    const std::uint64_t serial = stateSerial_;
    for (const std::string& name : names) {
        for (Component* c : gameObject().Components()) {
            // Checked before every receiver, since the previous one may have destroyed this
            // animator.
            if (!IsAlive() || serial != stateSerial_) return;
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
            if (receiver == nullptr || !c->IsAlive()) continue;
            CallGuarded(CallSite{"OnAnimationEvent", c, nullptr, name}, [&] { receiver->OnAnimationEvent(name); });
        }
    }
}

// Does not look at enteredFrame_, so unlike FrameStep it can move a state entered in this same
// frame. A transition uses up the whole step, and negative seconds count as 0.
void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0) return;
    if (TryTransition()) return;
    MoveClip(std::max(0.0f, seconds));
}

void Animator::FrameStep(double seconds, std::uint64_t frame) {
    // A state entered earlier in this frame, say by a query that settled a trigger, neither moves
    // nor transitions again in this step.
    if (!controller_ || state_ < 0 || enteredFrame_ == frame) return;
    if (TryTransition()) return;
    // Transitions were tried above even with 0 seconds, so a trigger still works while game time
    // stands still; only the clip waits.
    if (seconds > 0.0) MoveClip(seconds);
}

// No OnDisable answers this: the runner steps only active animators and sweeps its roster after
// each walk.
void Animator::OnEnable() { AnimationRunner::Of(scene().engine()).Join(*this); }

}  // namespace engine
