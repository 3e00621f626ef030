#pragma once
// Data of an animator: clips, parameters, states and transitions, immutable once built and
// shared by every Animator that plays it. Build one in code with AnimatorControllerBuilder or
// load one from a JSON text asset (shape in docs/animation-data.md):
//
//   auto window = engine::AnimatorControllerBuilder("Window")
//       .Clip("WindowShow", 0.3f).Clip("WindowHide", 0.2f)
//       .Trigger("show").Trigger("hide")
//       .State("Hidden").State("Shown", "WindowShow").State("Gone", "WindowHide")
//       .OnTrigger(engine::kAnyState, "Shown", "show").OnTrigger(engine::kAnyState, "Gone", "hide")
//       .Build();
//
// Transitions are instant. Any-state transitions are tried first, then those of the current
// state, each in the order written; the first whose conditions hold (and whose exit time is
// reached, when it has one) fires and consumes the triggers it tested.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

inline constexpr std::string_view kAnyState = "Any State";

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
std::string_view ToString(AnimatorParameterType type);

enum class AnimatorConditionMode {
    If,        // trigger set / bool true
    IfNot,     // bool false
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f;  // bools: non-zero is true
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransitionSpec {
    std::string from;  // a state name, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of `from` after which it may fire
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorStateSpec {
    std::string name;
    std::string clip;    // empty: a state with no clip (length 0)
    float speed = 1.0f;  // >= 0
};

class AnimatorController {
public:
    struct Condition {
        int parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0.0f;
        bool canTransitionToSelf = true;
    };
    struct State {
        std::string name;
        int clip = -1;  // index into Clips(), -1 for none
        float speed = 1.0f;
        std::vector<int> transitions;  // indices into Transitions(), in the order written
    };

    // Checks everything and throws AnimationDataError naming `name` and the first problem.
    AnimatorController(std::string name, std::vector<AnimationClip> clips, std::vector<AnimatorParameter> parameters,
                       std::vector<AnimatorStateSpec> states, std::vector<AnimatorTransitionSpec> transitions,
                       std::string defaultState);

    // A controller from a JSON text asset ("Animators\Window"), parsed once and then shared.
    // Missing or malformed data is logged as an error naming the path and the problem; the
    // result is then null.
    static std::shared_ptr<const AnimatorController> Load(std::string_view gamePath);
    // Parses JSON text; throws AnimationDataError naming `name` and the offending key.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string name);
    static void ClearCache();

    const std::string& Name() const { return name_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    const std::vector<int>& AnyStateTransitions() const { return anyTransitions_; }
    int DefaultState() const { return defaultState_; }

    int StateIndex(std::string_view name) const;      // -1 when missing
    int ParameterIndex(std::string_view name) const;  // -1 when missing
    const AnimationClip* FindClip(std::string_view name) const;
    // The clip a state plays, or null.
    const AnimationClip* ClipOf(int state) const;

private:
    std::string name_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<int> anyTransitions_;
    int defaultState_ = 0;
};

// Builds a controller in code (object templates); Build() validates like the loader.
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& Clip(std::string name, float length, bool loop = false,
                                    std::vector<AnimationEventMark> events = {});
    AnimatorControllerBuilder& Trigger(std::string name);
    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0.0f);
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
    // The first state added is the default unless DefaultState names another.
    AnimatorControllerBuilder& State(std::string name, std::string clip = {}, float speed = 1.0f);
    AnimatorControllerBuilder& DefaultState(std::string name);
    AnimatorControllerBuilder& Transition(AnimatorTransitionSpec transition);
    // Shorthands: on a trigger, and when `from`'s clip has played up to `exitTime`.
    AnimatorControllerBuilder& OnTrigger(std::string_view from, std::string to, std::string trigger);
    AnimatorControllerBuilder& AfterClip(std::string from, std::string to, float exitTime = 1.0f);

    std::shared_ptr<const AnimatorController> Build() const;

private:
    std::string name_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorStateSpec> states_;
    std::vector<AnimatorTransitionSpec> transitions_;
    std::string defaultState_;
};

}  // namespace engine
