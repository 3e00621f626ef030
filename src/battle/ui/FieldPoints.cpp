#include "battle/ui/FieldPoints.h"

#include "battle/scene/BattleLayout.h"

namespace bloomhold::battle_ui {

engine::Vec3 FieldPointOver(engine::Vec3 zombiesPoint) {
    namespace layout = battle_layout;
    // The zombies' picture fills the screen from kEnemyViewportY to the top; its centre in the
    // field's picture:
    const float pictureCentreY =
        layout::kMainCameraPosition.y + layout::kMainCameraHalfHeight * layout::kEnemyViewportY;
    return {zombiesPoint.x - layout::kEnemyCameraPosition.x + layout::kMainCameraPosition.x,
            zombiesPoint.y - layout::kEnemyCameraPosition.y + pictureCentreY, zombiesPoint.z};
}

}  // namespace bloomhold::battle_ui
