#pragma once
// A state machine of clips on an object (windows' show/hide, counters' bounce, effects).
//
// Contract:
// - Parameters come from the controller. A trigger stays set until a transition consumes it or
//   ResetTrigger clears it; setting a trigger clears every other pending trigger, so when two
//   triggers are set in one frame the later one wins, and setting the same one twice counts once.
// - Transitions are evaluated at frame step 7 (one per frame) and also when the current state is
//   read while a trigger is pending, so the state a trigger leads to, and its length, are known
//   at the end of the frame in which the trigger was set. A state entered in a frame starts
//   counting its clip from the next frame.
// - Time runs on game time (stands still at scale 0) or unscaled time (SetUpdateMode). The state,
//   its time and pending triggers survive deactivation; the animator just does not advance
//   while inactive or disabled.
// - Named clip events reach every AnimationEventReceiver component on the same object.
// - Unknown parameters and states are logged as warnings and change nothing; with no controller
//   every call does nothing and queries answer empty, 0 or false.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playhead.h"
#include "engine/core/Component.h"
#include "engine/time/TimeMode.h"

namespace engine {

class AnimationRunner;

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    // Replaces the controller: parameters back to their defaults, the default state from its start.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // True when the controller has a parameter of exactly this name and type.
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    // Jumps to `state` at `normalizedTime` (1 = one clip length; loops wrap, so 3.25 is a quarter
    // into the fourth cycle). Events before that point do not fire.
    void Play(std::string_view state, float normalizedTime = 0.0f);

    // The current state (a pending trigger is settled first).
    std::string_view CurrentStateName();
    bool IsInState(std::string_view name);
    // Seconds one pass of the current state takes: its clip's length over the state's speed
    // (0 for a state without a clip).
    float CurrentStateLength();
    // Time in the current state over its clip length; passes 1 as it goes on (loops count up).
    float NormalizedTime();

    TimeMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(TimeMode mode) { updateMode_ = mode; }
    float Speed() const { return speed_; }
    // Throws std::invalid_argument for a negative or non-finite speed.
    void SetSpeed(float speed);

    // One update of `seconds` now, as the frame step does: a transition if one is due, else the
    // clip moves on (events are delivered before this returns).
    void Advance(float seconds);

protected:
    void OnEnable() override;

private:
    friend class AnimationRunner;
    struct Value {
        float number = 0.0f;  // floats and ints
        bool flag = false;    // bools and triggers
    };

    void FrameStep(double seconds, std::uint64_t frame);
    int Parameter(std::string_view name, AnimatorParameterType type, const char* call) const;
    void Enter(int state, double normalizedTime);
    void SettlePendingTrigger();
    bool TryTransition();
    bool Holds(const AnimatorController::Transition& t) const;
    float CurrentNormalized() const;
    void MoveClip(double seconds);
    std::uint64_t FrameNow() const;
    std::string Who() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    detail::Playhead head_;
    std::uint64_t enteredFrame_ = 0;
    std::uint64_t stateSerial_ = 0;  // counts state entries, so event delivery stops at a change
    TimeMode updateMode_ = TimeMode::Game;
    float speed_ = 1.0f;
    bool listed_ = false;  // in the runner's roster
    std::vector<detail::PlayheadMark> marks_;  // scratch
};

}  // namespace engine
