/*
 * Turns a click into a timed skill: Press applies the effect and starts a routine that counts the
 * duration, ends the effect and then counts the cooldown. The shared state_ gates presses and
 * tells ResetCycle whether an effect is still running. The value applied is kept until removal, so
 * both sides use the same number. Start hooks up the click, and Init has to load the skill's row
 * before a press.
 */
#include "battle/skills/SkillButton.h"

#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "battle/skills/SkillManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundType.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

namespace {

using null_safe::SetShown;

constexpr std::string_view kFillIntervalType = "FillIntervalPlus";
constexpr std::string_view kSpeedUpType = "SpeedUp";

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

std::string MinuteSecond(float seconds) {
    // The cast drops the fraction, so 59.9 counts as 59; the last frame of a phase can overshoot
    // below zero, which counts as 0.
    return CommonUtil::ToMinuteSecond(seconds > 0.0f ? static_cast<int>(seconds) : 0);
}

}  // namespace

void SkillButton::Start() {
    if (engine::Button* button = refs_.btn.Get()) CommonUtil::AddClickListener(*button, *this, [this] { Press(); });
}

void SkillButton::Init(std::int32_t skillId) {
    skillInfo_ = SkillBook::Instance().skillInfos.At(skillId);
    SetShown(refs_.cooldownTime, false);
    SetShown(refs_.durationEffect, false);
    SetShown(refs_.btn, true);
    SetFill(refs_.cdImage, 1.0f);
    SetShown(refs_.durationImg, false);
    if (engine::Image* icon = refs_.iconImg.Get()) icon->SetSprite(AtlasUtil::GetSprite(skillInfo_.atlasName, skillInfo_.spriteName));
}

void SkillButton::Press() {
    // A hidden button could not run its cycle, so its effect would never be removed.
    if (state_ != SkillButtonState::Active || !IsActiveAndEnabled()) return;
    Activate();
    cycle_ = StartRoutine(CycleRoutine());
}

void SkillButton::Activate() {
    PlaySkillSound();
    // Read once per press and stored, so a level gained while the effect runs does not change the
    // amount EndEffect hands back.
    appliedValue_ = SkillBook::Instance().GetSkillValue(skillInfo_.id);
    const std::int32_t mission = PlayerProgress::Instance().CurMission.GetValue();
    // Until the GuidedReborn flag is set, missions 15 to 17 replace the skill's value with 1,
    // whatever its level.
    if (!GuideProgress::Instance().GuidedReborn.GetValue() && mission >= 15 && mission <= 17) appliedValue_ = 1.0f;
    const engine::Vec3 at = transform().Position();
    if (auto skills = SkillManager::Instance()) skills->ApplyPlayerSkill(skillInfo_.type, appliedValue_, {at.x, at.y});
}

void SkillButton::PlaySkillSound() {
    const bool loops = skillInfo_.type == kFillIntervalType;
    // The sound is found by name: type "SpeedUp" asks for "SpeedUpSound".
    const std::string name = skillInfo_.type + "Sound";
    const std::optional<SoundType> sound = ParseSoundType(name);
    if (!sound) {
        Dbg::LogError("Sound not found:" + name);
        return;
    }
    auto sounds = SoundController::Instance();
    if (!sounds) return;
    engine::Ref<engine::AudioSource> source = sounds->PlaySound(*sound, loops);
    // A looping source is kept because EndEffect has to stop it; a one-shot sound plays out by
    // itself.
    if (loops) loopSource_ = source;
}

bool SkillButton::CountsRealTime() const { return skillInfo_.type == kSpeedUpType; }

float SkillButton::Duration() {
    float seconds = skillInfo_.duration;
    if (skillInfo_.growthType == 1) {
        skillLevel_ = SkillBook::Instance().GetSkillLevel(skillInfo_.id);
        // Level 1 gives the base duration and further levels add growthValue: a base of 10 with
        // growth 2 at level 4 is 10 + 2 * 3 = 16 s, before the session multiplier.
        seconds += skillInfo_.growthValue * static_cast<float>(skillLevel_ - 1);
    }
    return seconds * GameSession::Instance().GetSkillDurationMultiplier();
}

float SkillButton::Cooldown() const { return skillInfo_.cooldown * GameSession::Instance().GetSkillCooldownMultiplier(); }

engine::Routine SkillButton::CycleRoutine() {
    SetShown(refs_.cooldownTime, true);
    SetShown(refs_.durationEffect, true);
    // Read once, so a level or multiplier that changes during the phase moves neither its end nor
    // the scale of the fill.
    const float total = Duration();
    float left = total;
    // With a duration of zero the Duration state is skipped and the division by total below is
    // never reached.
    if (left > 0.0f) {
        state_ = SkillButtonState::Duration;
        SetShown(refs_.durationImg, true);
        SetShown(refs_.cdImage, false);
    }
    while (left > 0.0f) {
        left -= CountsRealTime() ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        SetFill(refs_.durationImg, left / total);
        if (engine::Text* label = refs_.cooldownTime.Get()) label->SetText(MinuteSecond(left));
        co_await engine::EndOfFrame();
    }

    // Leaves Duration before EndEffect runs: ResetCycle removes the effect in that state alone, so
    // a reset from here on cannot remove it a second time.
    state_ = SkillButtonState::InActive;
    if (!skillInfo_.instant) EndEffect();
    SetFill(refs_.durationImg, 0.0f);
    SetShown(refs_.durationImg, false);
    SetShown(refs_.cdImage, true);
    SetShown(refs_.durationEffect, false);
    if (engine::Button* button = refs_.btn.Get()) button->SetInteractable(false);
    const float cd = Cooldown();
    float elapsed = 0.0f;
    while (elapsed < cd) {
        elapsed += CountsRealTime() ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        // The fill rises while the label falls: 3 s into a 12 s cooldown the fill is 0.25 and the
        // label has 9 s left. A cooldown of zero skips the loop, and with it this division.
        SetFill(refs_.cdImage, elapsed / cd);
        if (engine::Text* label = refs_.cooldownTime.Get()) label->SetText(MinuteSecond(cd - elapsed));
        co_await engine::EndOfFrame();
    }

    state_ = SkillButtonState::Active;
    SetShown(refs_.cooldownTime, false);
    SetFill(refs_.cdImage, 1.0f);
    if (engine::Button* button = refs_.btn.Get()) button->SetInteractable(true);
    SetShown(refs_.readyEffect, true);
}

void SkillButton::EndEffect() {
    if (skillInfo_.type == kFillIntervalType && loopSource_) {
        if (auto sounds = SoundController::Instance()) sounds->StopAudioSource(loopSource_);
        loopSource_ = {};
    }
    if (auto skills = SkillManager::Instance()) skills->UnApplyPlayerSkill(skillInfo_.type, appliedValue_);
}

void SkillButton::ResetCycle() {
    // An Active button has nothing to undo, so a second reset, such as OnDisable after Release,
    // does nothing.
    if (state_ == SkillButtonState::Active) return;
    // Stopped first, so the routine cannot resume after the reset and run its own EndEffect or
    // overwrite the state.
    StopRoutine(cycle_);
    if (!skillInfo_.instant && state_ == SkillButtonState::Duration) EndEffect();
    state_ = SkillButtonState::Active;
    if (engine::Button* button = refs_.btn.Get()) button->SetInteractable(true);
    SetFill(refs_.cdImage, 1.0f);
    SetShown(refs_.durationImg, false);
}

void SkillButton::Release() {
    ResetCycle();
    SetShown(refs_.btn, false);
}

// Also hides the label and the duration effect, which ResetCycle leaves as they are.
void SkillButton::OnDisable() {
    // Switching the object off ends the cycle routine; without this the effect would never be
    // removed and the button would never be pressable again.
    ResetCycle();
    SetShown(refs_.cooldownTime, false);
    SetShown(refs_.durationEffect, false);
}

}  // namespace bloomhold
