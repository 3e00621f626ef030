/*
 * Turns pointer input into touches on drops. A press, and then the pointer's position in each
 * frame while isPressed_ is set, is converted to field coordinates and looked up in
 * DropableManager. The answer is an effect from one of two pools, returned after kEffectSeconds.
 * Start gives the pools their creators, so it has to run before the first effect.
 */
#include "battle/touch/FightTouch.h"

#include "battle/drops/Dropable.h"
#include "battle/drops/DropableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "foundation/stores/PlayerProgress.h"

namespace bloomhold {

void FightTouch::Start() {
    touchEffectPool_.creator = [this] { return CreateTouchEffect(); };
    hitEffectPool_.creator = [this] { return CreateHitEffect(); };
}

engine::GameObject* FightTouch::CreateTouchEffect() { return engine::Instantiate(refs_.touchEffectPrefab, &gameObject()); }

engine::GameObject* FightTouch::CreateHitEffect() { return engine::Instantiate(refs_.hitEffectPrefab, &gameObject()); }

engine::Vec3 FightTouch::ToField(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the screen position is used unconverted as the field position.
    if (camera == nullptr) return engine::Vec3(screen);
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void FightTouch::OnPointerDown(engine::PointerEventData& e) { OnTouchBegin(ToField(e.position)); }

void FightTouch::OnPointerUp(engine::PointerEventData& e) {
    (void)e;
    isPressed_ = false;
}

void FightTouch::OnTouchBegin(engine::Vec3 point) {
    isPressed_ = true;
    auto manager = DropableManager::Instance();
    Dropable* drop = nullptr;
    if (manager && manager->GetDropable(point, drop)) {
        drop->OnTouch();
        PlayHitEffect(point.xy());
    } else {
        PlayTouchEffect(point.xy());
    }
    // Runs on every press, hit or miss. It follows the lookup, so a press cannot touch a bullet
    // that it creates itself.
    if (manager) manager->TryCreateOneBulllet(point.x, {});
}

void FightTouch::OnTouchMoved(engine::Vec3 point) {
    auto manager = DropableManager::Instance();
    Dropable* drop = nullptr;
    // Unlike a press, a held pointer over empty ground plays no effect.
    if (!manager || !manager->GetDropable(point, drop)) return;
    drop->OnMove();
    PlayHitEffect(point.xy());
}

void FightTouch::Update() {
    if (isPressed_) OnTouchMoved(ToField(engine::Input::MousePosition()));
    CheckShowGuideHand();
}

void FightTouch::CheckShowGuideHand() {
    engine::GameObject* hand = refs_.guideClick.Get();
    if (hand == nullptr) return;
    const bool show = DropableManager::GetBulletCount() < kFewBeans && PlayerProgress::Instance().CurMission.GetValue() > 0;
    // Switches the hand only when its state differs, as this check runs every frame.
    if (hand->ActiveSelf() != show) hand->SetActive(show);
}

void FightTouch::PlayTouchEffect(engine::Vec2 point) { PlayEffect(touchEffectPool_, point, "RecycleTouchEffect"); }

void FightTouch::PlayHitEffect(engine::Vec2 point) { PlayEffect(hitEffectPool_, point, "RecycleHitEffect"); }

void FightTouch::PlayEffect(SceneObjectPool& pool, engine::Vec2 point, const char* recycleName) {
    engine::GameObject* effect = pool.Get();
    if (effect == nullptr) return;
    effect->transform().SetPosition({point.x, point.y, 0.0f});
    // The effect may be destroyed before the delay is over; the Ref then yields null and nothing
    // is released. The pool is captured by reference, which works because both pools are members
    // of this component.
    const engine::Ref<engine::GameObject> held(effect);
    Invoke(recycleName, [&pool, held] {
        if (engine::GameObject* e = held.Get()) pool.Release(e);
    }, kEffectSeconds);
}

}  // namespace bloomhold
