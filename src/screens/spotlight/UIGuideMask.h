#pragma once
// UIGuideMask: the spotlight's dark screen with a clear circle, drawn by its image's material
// from "_Center" (the circle's centre in the mask's local space) and "_Silder" (its radius).
// Show(target, onDone) centres the circle on the target and shrinks it, in 0.5 s of real time,
// from the farthest corner of the mask (never less than the last showing's start) to the
// target's half diagonal, then calls onDone. Real time, so a spotlight shown while a popup
// holds game time still finishes.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace bloomhold {

class UIGuideMask : public CachedComponent {
public:
    static constexpr float kShrinkTime = 0.5f;

    explicit UIGuideMask(engine::Ref<engine::Image> maskImg = {}) : maskImg_(std::move(maskImg)) {}

    void Show(const engine::RectTransform& target, std::function<void()> onDone);

    float TargetRadius() const { return targetRadius_; }
    float StartRadius() const { return startRadius_; }
    float CurrentRadius() const { return currentRadius_; }
    bool IsShrinking() const { return shrink_.IsRunning(); }

private:
    engine::Routine Shrink();

    engine::Ref<engine::Image> maskImg_;
    std::function<void()> onDone_;
    float targetRadius_ = 0.0f;
    float startRadius_ = 0.0f;
    float currentRadius_ = 0.0f;
    float elapsed_ = 0.0f;
    engine::RoutineHandle shrink_;
};

}  // namespace bloomhold
