#pragma once
// Where the screen shows a point of the zombies' region in the field's own picture. The enemy
// camera draws its region at the field's scale into the top of the screen (BattleLayout.h), so
// effects that travel between the two pictures (a zombie's coins to the counter, the Blood
// missile from its button to the zombies) move in the field's world from this point.

#include "engine/core/Math.h"

namespace bloomhold::battle_ui {

engine::Vec3 FieldPointOver(engine::Vec3 zombiesPoint);

}  // namespace bloomhold::battle_ui
