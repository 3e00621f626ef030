#pragma once
// Bullet: a bean lying on the fight field (a Dropable). A tap or a swipe picks it: it loses its
// red glow, shows its trail, leaves the physics and flies into the magazine, where the gun
// queues it as one shot. A red bean (BulletInfo row 2) deals critical damage and buzzes the
// phone when picked: a tap always, a swipe at most once per "VibrationInterval" seconds of the
// local clock across all beans (a clock set back counts as the interval having passed).
// Picking a bean that is already on its way does nothing more. Release also removes a glow
// the bean still has (a red bean lost below the field).
// Pooled by the bean spawner: Init on the field, picked, flying, released on arrival.

#include <string>

#include "battle/drops/Dropable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"
#include "foundation/tables/BattleRows.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold {

// The parts of the bean template.
struct BulletRefs {
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> trail;  // shown while the bean flies to the magazine
    engine::Ref<engine::Rigidbody2D> rigidbody;
    std::string redEffectPrefab;  // template of the red glow
};

class Bullet : public Dropable {
public:
    Bullet() = default;
    explicit Bullet(BulletRefs refs);

    // Ready on the field with `row`; an impulse when the force is not zero.
    void Init(const BulletInfo& row, engine::Vec2 force);
    void Init(const BulletInfo& row, float x, float y, engine::Vec2 force);

    void OnTouch() override;
    void OnMove() override;
    void Release() override;
    void LoadToGun();

    // The red glow: made when the bean is red and has none; made; removed.
    void CheckCreateRedEffect();
    void CreateRedEffect();
    void CheckDestroyRedEffect();
    void ChangeNormalToRed();

    bool IsReadBeen() const { return bulletInfo_.id == 2; }
    const std::string& AtlasName() const { return bulletInfo_.atlasName; }
    const std::string& FrameSpriteName() const { return bulletInfo_.frameSpriteName; }
    const BulletInfo& Info() const { return bulletInfo_; }
    bool IsLoading() const { return isLoading_; }
    bool HasRedEffect() const { return static_cast<bool>(redEffect_); }
    engine::SpriteRenderer* Renderer() const { return refs_.spriteRenderer.Get(); }
    engine::GameObject* Trail() const { return refs_.trail.Get(); }

    // When a red bean last buzzed the phone (shared by all beans; the earliest date at first).
    static engine::DateTime LastVibrationTime();

private:
    void ApplySprite();
    void ShowTrail(bool shown);
    void Vibration();

    BulletRefs refs_;
    BulletInfo bulletInfo_;
    engine::Ref<engine::GameObject> redEffect_;
    bool isLoading_ = false;
};

}  // namespace bloomhold
