#pragma once
// The damage number's object template "Prefabs/DamageText": a world-space canvas of its own
// (for the sorting order) holding the number's label with an outline, the four colour pairs,
// and its rise-and-fade. DamageTextClip is the animation's clip: its length is how long a
// number stays on the field.

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace bloomhold {

inline constexpr std::string_view kDamageTextTemplate = "Prefabs/DamageText";

// Registers the template (replacing one registered before).
void RegisterDamageTextTemplate();
engine::AnimationClip DamageTextClip();

}  // namespace bloomhold
