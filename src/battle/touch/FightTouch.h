#pragma once
// FightTouch: the touch surface over the fight field (a UI graphic that takes pointer downs
// and ups). Every touch-down is a tap: the drop under the finger is picked (OnTouch, a hit
// effect) or, with none, a touch effect shows; either way one new bean drops at the finger's
// x. While the finger stays down, every frame picks the untouched drop under the primary
// pointer (OnMove, a hit effect): a swipe. There is no threshold between the two. A guide step
// beginning lets go of the press until the next touch-down. Every frame the tutorial hand
// shows exactly when fewer than 5 beans are out from mission 1 on. Effects go back to their
// pools after 0.5 s of game time. Screen points become field points through the main camera.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/pools/SceneObjectPool.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

struct FightTouchRefs {
    std::string touchEffectPrefab;  // where a touch hits no drop
    std::string hitEffectPrefab;    // where a touch or swipe picks a drop
    engine::Ref<engine::GameObject> guideClick;  // the tutorial hand
};

class FightTouch : public CachedComponent, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr int kFewBeans = 5;
    static constexpr double kEffectSeconds = 0.5;

    FightTouch() = default;
    explicit FightTouch(FightTouchRefs refs) : refs_(std::move(refs)) {}

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    bool IsPressed() const { return isPressed_; }
    // A guide step began (the tutorial calls it through its fightTouch ref): the press is let
    // go until the next touch-down.
    void OnGuideBegin() { isPressed_ = false; }
    const SceneObjectPool& TouchEffectPool() const { return touchEffectPool_; }
    const SceneObjectPool& HitEffectPool() const { return hitEffectPool_; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnTouchBegin(engine::Vec3 point);
    void OnTouchMoved(engine::Vec3 point);
    void PlayTouchEffect(engine::Vec2 point);
    void PlayHitEffect(engine::Vec2 point);
    void PlayEffect(SceneObjectPool& pool, engine::Vec2 point, const char* recycleName);
    void CheckShowGuideHand();
    engine::GameObject* CreateTouchEffect();
    engine::GameObject* CreateHitEffect();
    static engine::Vec3 ToField(engine::Vec2 screen);

    FightTouchRefs refs_;
    SceneObjectPool touchEffectPool_;
    SceneObjectPool hitEffectPool_;
    bool isPressed_ = false;
};

}  // namespace bloomhold
