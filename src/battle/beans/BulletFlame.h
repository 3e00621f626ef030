#pragma once
// BulletFlame: a shot. ShootToEnemy flies it with rising speed (FlyAble) from the hero's mouth
// to the point it was aimed at, showing its trail and the flame picture of the bean it
// carries. On arrival it deals the hero's damage through the enemy manager (which hits the
// zombie in front at that moment, or refuses and drops a replacement bean): the attack of the
// hero's level times the player damage multiplier; a red bean times the critical multiplier
// (sound PowerfulHit, else FlowerHit); times the replication rate while the clones fight. Then
// it goes back to the gun's pool with its hit effect.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/BattleRows.h"

#include <string>

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace bloomhold {

class FlyAble;

struct BulletFlameRefs {
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<FlyAble> flyAble;
};

class BulletFlame : public CachedComponent {
public:
    BulletFlame() = default;
    explicit BulletFlame(BulletFlameRefs refs) : refs_(std::move(refs)) {}

    void ShootToEnemy(engine::Vec3 target, const BulletInfo& row, float speed, float acceleration);
    // Trail cleared and hidden.
    void Release();
    std::int32_t BulletId() const { return bulletInfo_.id; }
    const BulletInfo& Info() const { return bulletInfo_; }

    // The damage a shot carrying `row` deals now (big-number text).
    static std::string DamageOf(const BulletInfo& row);

private:
    void OnFlyEnd();

    BulletFlameRefs refs_;
    BulletInfo bulletInfo_;
};

}  // namespace bloomhold
