/*
 * Turns authored animator data into a checked controller whose states, clips and parameters refer
 * to each other by index instead of by name. The builder only collects specs; Build() hands them
 * to the constructor, which does the checking and throws on the first problem. The constructor
 * works in a fixed order: clips and parameters, then states, which look up clips, then
 * transitions, which look up states and parameters.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/animation/DataChecks.h"

namespace engine {
namespace {

// Decides which tests a transition may make on a parameter: a trigger can only be tested as set,
// and equality is refused for floats but allowed for ints.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == M::If;
        case AnimatorParameterType::Bool: return mode == M::If || mode == M::IfNot;
        case AnimatorParameterType::Float: return mode == M::Greater || mode == M::Less;
        case AnimatorParameterType::Int:
            return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
    }
    return false;
}

}  // namespace

std::string_view ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "trigger";
}

AnimatorController::AnimatorController(std::string name, std::vector<AnimationClip> clips,
                                       std::vector<AnimatorParameter> parameters, std::vector<AnimatorStateSpec> states,
                                       std::vector<AnimatorTransitionSpec> transitions, std::string defaultState)
    : name_(std::move(name)), clips_(std::move(clips)), parameters_(std::move(parameters)) {
    const auto fail = [this](const std::string& what) { detail::Fail(name_, what); };

    std::set<std::string, std::less<>> seen;
    // Taken by non-const reference because CheckClipTimes sorts the clip's events in place.
    for (AnimationClip& clip : clips_) {
        detail::CheckName(clip.name, "clip", name_);
        if (!seen.insert(clip.name).second) fail("clip '" + clip.name + "' is defined twice");
        detail::CheckClipTimes(clip.length, clip.events, "clip '" + clip.name + "'", name_);
    }
    // Cleared between lists, so names must be unique within clips, parameters or states, yet a
    // clip and a state may share one.
    seen.clear();
    for (const AnimatorParameter& p : parameters_) {
        detail::CheckName(p.name, "parameter", name_);
        if (!seen.insert(p.name).second) fail("parameter '" + p.name + "' is defined twice");
        if (!std::isfinite(p.defaultValue)) fail("parameter '" + p.name + "' has a default that is not a number");
    }
    if (states.empty()) fail("there is no state");
    seen.clear();
    for (const AnimatorStateSpec& s : states) {
        detail::CheckName(s.name, "state", name_);
        // A transition's from is compared with kAnyState before any state lookup, so a state of
        // that name could never be a transition's source.
        if (s.name == kAnyState) fail("no state may be called '" + std::string(kAnyState) + "'");
        if (!seen.insert(s.name).second) fail("state '" + s.name + "' is defined twice");
        // NaN compares false with everything, so the finiteness test is what rejects it; a speed
        // of 0 is accepted.
        if (!std::isfinite(s.speed) || s.speed < 0.0f) fail("state '" + s.name + "' has a negative or invalid speed");
        State state{s.name, -1, s.speed, {}};
        if (!s.clip.empty()) {
            const AnimationClip* clip = FindClip(s.clip);
            if (clip == nullptr) detail::Fail(name_, "state '" + s.name + "' names unknown clip '" + s.clip + "'");
            // FindClip returns a pointer into clips_, so subtracting the start gives the index:
            // the third clip yields 2. The order of clips_ must not change after this.
            state.clip = static_cast<int>(clip - clips_.data());
        }
        states_.push_back(std::move(state));
    }
    // Index 0 is valid here because an empty state list has already failed. The lookup needs
    // states_ to be filled, so it comes after the loop.
    if (defaultState.empty()) defaultState_ = 0;
    else if ((defaultState_ = StateIndex(defaultState)) < 0) fail("the default state '" + defaultState + "' does not exist");

    for (const AnimatorTransitionSpec& t : transitions) {
        const std::string where = "transition '" + t.from + "' -> '" + t.to + "'";
        Transition out;
        // Here -1 means any state, but from StateIndex it means missing, so the reserved name is
        // tested first.
        if (t.from == kAnyState) out.from = -1;
        else if ((out.from = StateIndex(t.from)) < 0) fail(where + " starts at an unknown state");
        // kAnyState fails as a target, since no state can carry that name.
        if ((out.to = StateIndex(t.to)) < 0) fail(where + " leads to an unknown state");
        for (const AnimatorCondition& c : t.conditions) {
            const int p = ParameterIndex(c.parameter);
            if (p < 0) fail(where + " tests unknown parameter '" + c.parameter + "'");
            if (!ModeFits(c.mode, parameters_[static_cast<std::size_t>(p)].type))
                fail(where + " tests " + std::string(ToString(parameters_[static_cast<std::size_t>(p)].type)) +
                     " parameter '" + c.parameter + "' in a way that type does not allow");
            if (!std::isfinite(c.threshold)) fail(where + " has a threshold that is not a number");
            out.conditions.push_back(Condition{p, c.mode, c.threshold});
        }
        if (t.exitTime) {
            if (!std::isfinite(*t.exitTime) || *t.exitTime < 0.0f) fail(where + " has a negative or invalid exit time");
            out.hasExitTime = true;
            out.exitTime = *t.exitTime;
        }
        if (out.conditions.empty() && !out.hasExitTime) fail(where + " has neither conditions nor an exit time");
        // Reached with an exit time alone, which is not enough when no single source state is
        // given.
        if (out.from < 0 && out.conditions.empty()) fail(where + " from any state needs a condition");
        out.canTransitionToSelf = t.canTransitionToSelf;
        // Taken before the push_back below, so it is the slot this transition will occupy: with
        // two already stored it is 2. Appending in input order keeps the per-state and any-state
        // lists in the order written.
        const int index = static_cast<int>(transitions_.size());
        if (out.from < 0) anyTransitions_.push_back(index);
        else states_[static_cast<std::size_t>(out.from)].transitions.push_back(index);
        transitions_.push_back(std::move(out));
    }
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

// The range check turns a -1 from StateIndex into null; a state without a clip also gives null.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || static_cast<std::size_t>(state) >= states_.size()) return nullptr;
    const int clip = states_[static_cast<std::size_t>(state)].clip;
    return clip < 0 ? nullptr : &clips_[static_cast<std::size_t>(clip)];
}

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : name_(std::move(name)) {}

AnimatorControllerBuilder& AnimatorControllerBuilder::Clip(std::string name, float length, bool loop,
                                                           std::vector<AnimationEventMark> events) {
    clips_.push_back(AnimationClip{std::move(name), length, loop, std::move(events)});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0.0f});
    return *this;
}

// Defaults of every type share one float field: true is stored as 1, false as 0.
AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Float, defaultValue});
    return *this;
}

// Kept as a float, which holds every whole number exactly only up to 16777216 in size; 16777217
// would become 16777216.
AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue)});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, std::string clip, float speed) {
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(AnimatorTransitionSpec transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::OnTrigger(std::string_view from, std::string to,
                                                                std::string trigger) {
    AnimatorTransitionSpec t;
    t.from = std::string(from);
    t.to = std::move(to);
    t.conditions.push_back({std::move(trigger), AnimatorConditionMode::If, 0.0f});
    return Transition(std::move(t));
}

// Sets no condition, so the constructor refuses it when from is kAnyState. exitTime is a fraction
// of the clip: 0.5 of a 0.3 second clip is 0.15 seconds.
AnimatorControllerBuilder& AnimatorControllerBuilder::AfterClip(std::string from, std::string to, float exitTime) {
    AnimatorTransitionSpec t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.exitTime = exitTime;
    return Transition(std::move(t));
}

// Copies the collected lists rather than moving them, so the builder can be extended and built
// again without affecting controllers already made.
std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build() const {
    return std::make_shared<const AnimatorController>(name_, clips_, parameters_, states_, transitions_, defaultState_);
}

}  // namespace engine
