#pragma once
// DamageTxtManager: shows a floating number for every hit. Numbers come from a pool of copies
// of "Prefabs/DamageText" (the template is registered on first use when nobody did), are placed
// at the hit, and each goes back to the pool one clip length of game time later (so none is
// taken back while the game time scale is 0). Hits reach it through the enemy manager's
// damageNumbers seam (IDamageNumbers), installed by the battle's builder. Main thread only.

#include <string_view>

#include "battle/damage/DamageText.h"
#include "battle/damage/IDamageNumbers.h"
#include "battle/enemy/DamageType.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/pools/ComponentPool.h"

namespace bloomhold {

class DamageTxtManager : public SingletonComponent<DamageTxtManager>, public IDamageNumbers {
public:
    ComponentPool<DamageText> textPool;
    engine::AnimationClip clip;  // its length is how long a number stays (the template's clip unless set)

    // `amount` is a big number as decimal text; the number shows "-" and its unit text.
    void ShowDamage(std::string_view amount, engine::Vec3 position, int sortingOrder, DamageType damageType) override;

protected:
    void Init() override;

private:
    engine::Routine ReturnAfterClip(engine::Ref<DamageText> text, float seconds);
};

}  // namespace bloomhold
