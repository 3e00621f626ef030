#pragma once
// OneShotEffect: a burst or hit effect that removes its own object `seconds` of game time after
// it first becomes active (the effect templates of the skills carry one, so no copy is left
// behind).

#include "engine/core/Component.h"

namespace bloomhold {

class OneShotEffect : public engine::Component {
public:
    explicit OneShotEffect(float seconds = 1.0f) : seconds_(seconds) {}

    float Seconds() const { return seconds_; }

protected:
    void Awake() override;

private:
    float seconds_;
};

}  // namespace bloomhold
