#pragma once
// SkillButton: fires one learned skill from the main screen. A press while Active applies the
// skill's effect (SkillManager.ApplyPlayerSkill at the button's position) and starts its cycle:
// the duration (state Duration, a radial fill and an MM:SS label counting down), then the effect
// is removed unless the skill is instant, then the cooldown (state InActive, a fill growing and
// the label counting down), then Active again with the ready effect shown. The SpeedUp skill
// counts real time, so its seconds stay seconds while the game runs faster; every other skill
// counts game time and stands while the game is paused. Duration and cooldown are read when
// their phase begins, with the game session's multipliers.
//
// Guarantees at the edges:
// - A missing skill sound is logged ("Sound not found:<name>") and the skill still fires.
// - Release, and the button's object being switched off (which ends its cycle), remove a running
//   effect exactly once and return the button to Active; during the cooldown they only reset it.

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/SkillRows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

enum class SkillButtonState { Active = 0, Duration = 1, InActive = 2 };

struct SkillButtonRefs {
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> durationImg;  // radial fill, shown only during the duration
    engine::Ref<engine::Image> cdImage;      // fill of the cooldown; full when ready
    engine::Ref<engine::Text> cooldownTime;  // MM:SS left
    std::int32_t skillId = 0;                // set in the scene; the behaviour does not read it
    engine::Ref<engine::GameObject> durationEffect;
    engine::Ref<engine::GameObject> readyEffect;
};

class SkillButton : public CachedComponent {
public:
    SkillButton() = default;
    explicit SkillButton(SkillButtonRefs refs) : refs_(std::move(refs)) {}

    // Shows the button for a learned skill; a running cycle and the state are left as they are.
    void Init(std::int32_t skillId);
    // Hides the button and cancels its cycle (removing a running effect).
    void Release();
    // The button's click: only while Active and shown.
    void Press();

    SkillButtonState State() const { return state_; }
    const SkillInfo& Info() const { return skillInfo_; }
    float AppliedValue() const { return appliedValue_; }
    std::int32_t SkillLevel() const { return skillLevel_; }
    bool IsCycleRunning() const { return cycle_.IsRunning(); }
    // The phase lengths as the next phase would read them now.
    float Duration();
    float Cooldown() const;
    const SkillButtonRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Activate();
    void PlaySkillSound();
    void EndEffect();
    void ResetCycle();
    bool CountsRealTime() const;
    engine::Routine CycleRoutine();

    SkillButtonRefs refs_;
    SkillInfo skillInfo_;
    std::int32_t skillLevel_ = 0;
    float appliedValue_ = 0.0f;
    engine::Ref<engine::AudioSource> loopSource_;
    SkillButtonState state_ = SkillButtonState::Active;
    engine::RoutineHandle cycle_;
};

}  // namespace bloomhold
