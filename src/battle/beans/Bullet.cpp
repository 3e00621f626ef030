/*
 * Takes a pooled bean from the field to the gun. Init gives it a row, a picture and physics; a tap
 * or a swipe ends in LoadToGun, which hands the bean to the gun; Release readies it for its next
 * life. The first pick sets isLoading_ and Release clears it, so later picks of a flying bean
 * change nothing. The row decides both the picture and whether the bean is red, so ApplySprite
 * follows each change of row.
 */
#include "battle/beans/Bullet.h"

#include "battle/hero/Gun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/WallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/vibration/Vibration.h"

namespace bloomhold {

namespace {

// The red beans' last buzz, kept for the whole run (one engine per process in the game).
struct BeanVibrationClock final : Singleton<BeanVibrationClock> {
    engine::DateTime last = engine::DateTime::MinValue();
};

}  // namespace

// Reads the body from refs_, not from the parameter, which has already been moved from.
Bullet::Bullet(BulletRefs refs) : refs_(std::move(refs)) { SetBody(refs_.rigidbody.Get()); }

engine::DateTime Bullet::LastVibrationTime() { return BeanVibrationClock::Instance().last; }

void Bullet::Init(const BulletInfo& row, engine::Vec2 force) {
    bulletInfo_ = row;
    ApplySprite();
    Show(true);
    // Physics must be back on before the impulse: LoadToGun switched it off in the bean's previous
    // life.
    SetPhysics(true);
    if (force.x != 0.0f || force.y != 0.0f)
        if (engine::Rigidbody2D* body = Body()) body->AddImpulse(force);
    ShowTrail(false);
}

void Bullet::Init(const BulletInfo& row, float x, float y, engine::Vec2 force) {
    Init(row, force);
    transform().SetPosition({x, y, 0.0f});
}

void Bullet::ApplySprite() {
    engine::SpriteRenderer* renderer = refs_.spriteRenderer.Get();
    if (renderer == nullptr) return;
    renderer->SetSprite(AtlasUtil::GetSprite(bulletInfo_.atlasName, bulletInfo_.spriteName));
    TakePickBox(*renderer);
}

void Bullet::ShowTrail(bool shown) {
    if (engine::GameObject* trail = refs_.trail.Get()) trail->SetActive(shown);
}

void Bullet::OnTouch() {
    LoadToGun();
    if (IsReadBeen()) Vibration();
}

// With an interval of 0.5, red beans swiped at 0.0, 0.2 and 0.6 seconds buzz, stay silent and
// buzz: a silent pick does not move the stored time.
void Bullet::OnMove() {
    LoadToGun();
    if (!IsReadBeen()) return;
    const double interval = PlayerProgress::Instance().VibrationInterval.GetValue();
    const double elapsed = engine::WallClock::NowLocal().TotalSecondsSince(BeanVibrationClock::Instance().last);
    // A clock set back would otherwise hold every swipe's buzz until it caught up.
    if (elapsed >= interval || elapsed < 0.0) Vibration();
}

void Bullet::LoadToGun() {
    if (isLoading_) return;
    CheckDestroyRedEffect();
    isLoading_ = true;
    SetIsTouched(true);
    ShowTrail(true);
    SetPhysics(false);
    Gun::Instance()->Load(*this);
}

void Bullet::Vibration() {
    // Taps stamp the shared time too, so a tap also holds back the buzz of a swipe right after it.
    BeanVibrationClock::Instance().last = engine::WallClock::NowLocal();
    bloomhold::Vibration::Vibrate(0.0f, PlayerProgress::Instance().VibrationTime.GetValue(), 0);
}

void Bullet::Release() {
    Dropable::Release();
    isLoading_ = false;
    ShowTrail(false);
    // A red bean lost below the field still glows: its next life may be a normal bean.
    CheckDestroyRedEffect();
}

void Bullet::CheckCreateRedEffect() {
    if (IsReadBeen() && !redEffect_) CreateRedEffect();
}

void Bullet::CreateRedEffect() {
    engine::GameObject* glow = engine::Instantiate(refs_.redEffectPrefab, &gameObject());
    if (glow == nullptr) return;  // logged by the template store
    glow->SetActive(true);
    redEffect_ = glow;
}

void Bullet::CheckDestroyRedEffect() {
    if (engine::GameObject* glow = redEffect_.Get()) engine::Destroy(glow);
    redEffect_.Reset();
}

void Bullet::ChangeNormalToRed() {
    // Without a row 2 the bean keeps its old row. The glow is not made here; that takes
    // CheckCreateRedEffect.
    if (const BulletInfo* red = ConfigTables::Get().bulletInfos.Find(2)) bulletInfo_ = *red;
    ApplySprite();
}

}  // namespace bloomhold
