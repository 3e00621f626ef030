/*
 * Lifts a damage label and fades its group over a set duration. Enabling restarts the run, Update
 * advances the clock, and Apply derives position and alpha from progress alone.
 */
#include "battle/damage/DamageTextRise.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace bloomhold {

float DamageTextRise::Progress() const {
    // A zero, negative or NaN duration counts as finished, which avoids the division.
    if (!(refs_.duration > 0.0f)) return 1.0f;
    return std::clamp(elapsed_ / refs_.duration, 0.0f, 1.0f);
}

void DamageTextRise::OnEnable() {
    // The home position is recorded once, before the first move; reading it on each reuse would
    // start from the raised label and drift upwards.
    if (engine::GameObject* label = refs_.label.Get(); label != nullptr && !homeKnown_) {
        labelHome_ = label->transform().LocalPosition();
        homeKnown_ = true;
    }
    elapsed_ = 0.0f;
    // Applied at once so a reused number doesn't show its old end position.
    Apply();
}

void DamageTextRise::Update() {
    elapsed_ += engine::Time::DeltaTime();
    Apply();
}

void DamageTextRise::Apply() {
    const float t = Progress();
    if (engine::GameObject* label = refs_.label.Get()) {
        // Halfway through, the label has covered 0.75 of its height.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick start, soft stop
        label->transform().SetLocalPosition(labelHome_ + engine::Vec3{0.0f, refs_.riseHeight * eased, 0.0f});
    }
    if (engine::CanvasGroup* group = refs_.group.Get()) {
        // Staying below 1 keeps the divisor above zero. With fadeFrom 0.6, progress 0.8 gives
        // alpha 0.5.
        const float fadeFrom = std::clamp(refs_.fadeFrom, 0.0f, 0.999f);
        group->SetAlpha(t <= fadeFrom ? 1.0f : 1.0f - (t - fadeFrom) / (1.0f - fadeFrom));
    }
}

}  // namespace bloomhold
