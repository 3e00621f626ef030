#pragma once
// PetHitEffect: the mark a pet's hit leaves; Init destroys its object `duration` seconds of
// game time later (0.5 unless the template sets another value).

#include "engine/core/Component.h"

namespace bloomhold {

class PetHitEffect : public engine::Component {
public:
    PetHitEffect() = default;
    explicit PetHitEffect(float duration) : duration(duration) {}

    void Init();

    float duration = 0.5f;
};

}  // namespace bloomhold
