/*
 * Sends the object from a start point to a target read at launch, using a StraightMove whose
 * arrival callback spawns the effect, deals the percentage hit and destroys the object. Init
 * stores percent_ before the move starts because OnArrive reads it.
 */
#include "battle/skills/PercentageDamage.h"

#include "battle/enemy/EnemyManager.h"
#include "battle/paths/StraightMove.h"
#include "battle/ui/FieldPoints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {

void PercentageDamage::Init(engine::Vec2 startPoint, float percent) {
    transform().SetPosition({startPoint.x, startPoint.y, 0.0f});
    percent_ = percent;
    // Stays at the origin when there is no enemy manager, so the missile still has a place to fly
    // to.
    engine::Vec3 target{0.0f, 0.0f, 0.0f};
    if (auto enemies = EnemyManager::Instance()) target = battle_ui::FieldPointOver(enemies->GetCenterEnemyPos());
    StraightMove* move = GetComponent<StraightMove>();
    if (move == nullptr) move = &gameObject().AddComponent<StraightMove>();
    move->Move([this] { OnArrive(); }, target, kSpeed, kAcceleration, true, false);
}

void PercentageDamage::OnArrive() {
    if (!hitEffectPrefab_.empty())
        if (engine::GameObject* effect = engine::Instantiate(hitEffectPrefab_, ResourceLoader::DefaultParent()))
            effect->transform().SetPosition(transform().Position());
    if (auto enemies = EnemyManager::Instance()) enemies->Hit(percent_, DamageType::Normal);
    engine::Destroy(&gameObject());
}

}  // namespace bloomhold
