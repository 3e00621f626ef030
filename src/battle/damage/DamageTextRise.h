#pragma once
// The rise-and-fade of a damage number, part of its template: each time the number is switched
// on it starts again, lifting `label` by `riseHeight` (fast first, slowing down) over `duration`
// seconds of game time and fading `group` out over the last part from `fadeFrom` on. At a game
// time scale of 0 the number holds still.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace bloomhold {

struct DamageTextRiseRefs {
    engine::Ref<engine::GameObject> label;
    engine::Ref<engine::CanvasGroup> group;
    float duration = 0.8f;
    float riseHeight = 1.2f;
    float fadeFrom = 0.6f;  // share of the duration after which the fade begins
};

class DamageTextRise : public engine::Component {
public:
    DamageTextRise() = default;
    explicit DamageTextRise(DamageTextRiseRefs refs) : refs_(std::move(refs)) {}

    // Share of the animation played, 0 to 1.
    float Progress() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    DamageTextRiseRefs refs_;
    float elapsed_ = 0.0f;
    engine::Vec3 labelHome_{};
    bool homeKnown_ = false;
};

}  // namespace bloomhold
