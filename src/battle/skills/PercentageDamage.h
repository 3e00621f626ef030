#pragma once
// PercentageDamage: the missile of the Blood skill. Init(start, percent) places it at the start
// point (the skill button) and flies it in a straight line toward the centre zombie's hit point
// as the screen shows it over the field (battle_ui::FieldPointOver); on arrival it leaves a hit
// effect, takes `percent` of the mission's whole hit-point pool shared evenly among the zombies
// alive, and is destroyed.

#include <string>

#include "engine/core/Math.h"
#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class PercentageDamage : public CachedComponent {
public:
    static constexpr float kSpeed = 25.0f;
    static constexpr float kAcceleration = 20.0f;

    PercentageDamage() = default;
    explicit PercentageDamage(std::string hitEffectPrefab) : hitEffectPrefab_(std::move(hitEffectPrefab)) {}

    void Init(engine::Vec2 startPoint, float percent);

    float Percent() const { return percent_; }

private:
    void OnArrive();

    std::string hitEffectPrefab_;
    float percent_ = 0.0f;
};

}  // namespace bloomhold
