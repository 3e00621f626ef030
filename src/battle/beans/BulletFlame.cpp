/*
 * Flies one shot to a fixed point and turns its arrival into damage. ShootToEnemy stores the
 * bean's row and starts the flight; OnFlyEnd reads that row for damage and sound, hits through the
 * enemy manager and gives the shot back to the gun.
 */
#include "battle/beans/BulletFlame.h"

#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Gun.h"
#include "battle/paths/FlyAble.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/PlayerProgress.h"

namespace bloomhold {

void BulletFlame::ShootToEnemy(engine::Vec3 target, const BulletInfo& row, float speed, float acceleration) {
    if (engine::TrailRenderer* trail = refs_.trail.Get()) {
        trail->SetEnabled(true);
        trail->SetEmitting(true);
    }
    bulletInfo_ = row;
    if (engine::SpriteRenderer* sprite = refs_.spriteRenderer.Get())
        sprite->SetSprite(AtlasUtil::GetSprite(row.atlasName, row.frameSpriteName));
    gameObject().SetActive(true);
    FlyAble* fly = refs_.flyAble.Get();
    // Without a flight part the shot lands at once, so its damage is still dealt and it still
    // returns to the gun.
    if (fly == nullptr) {
        OnFlyEnd();
        return;
    }
    // The callback holds a Ref, so a flight ending after the shot is gone does nothing.
    const engine::Ref<BulletFlame> self(this);
    fly->Fly(target.xy(), speed, acceleration, [self](FlyAble&) {
        if (BulletFlame* flame = self.Get()) flame->OnFlyEnd();
    });
}

std::string BulletFlame::DamageOf(const BulletInfo& row) {
    const GameSession& session = GameSession::Instance();
    // The factors multiply: attack 100, player multiplier 2, critical 3 and replication 2 give
    // 1200 for a red bean and 400 for a normal one.
    std::string damage = BigNumberUtil::Multiply(PlayerProgress::Instance().GetCurrentAttack(), session.GetPlayerDamageMultiplier());
    if (row.id == 2) damage = BigNumberUtil::Multiply(damage, session.GetCriticalDamageMultiplier());
    if (session.isReplicationActive) damage = BigNumberUtil::Multiply(damage, session.replicationRate);
    return damage;
}

void BulletFlame::OnFlyEnd() {
    // Damage is worked out on arrival, so a boost that starts or ends in flight counts.
    const std::string damage = DamageOf(bulletInfo_);
    if (auto sound = SoundController::Instance()) sound->PlaySound(bulletInfo_.id == 2 ? SoundType::PowerfulHit : SoundType::FlowerHit);
    EnemyManager::Instance()->Hit(damage, DamageType::Normal);
    Gun::Instance()->ReleaseBulletFlame(*this);
}

void BulletFlame::Release() {
    if (engine::TrailRenderer* trail = refs_.trail.Get()) {
        // Cleared so that the next flight does not start with this one's streak.
        trail->Clear();
        trail->SetEnabled(false);
    }
}

}  // namespace bloomhold
