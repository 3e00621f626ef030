#include "battle/ui/FieldPoints.h"

#include "battle/scene/BattleLayout.h"
#include "engine/ui/Camera.h"

namespace bloomhold::battle_ui {

engine::Vec3 FieldPointOver(engine::Vec3 zombiesPoint) {
    namespace layout = battle_layout;
    // The zombies' picture fills the screen from kEnemyViewportY to the top; its centre in the
    // field's picture:
    // (the main camera's half height follows the screen's shape).
    const engine::Camera* main = engine::Camera::Main();
    const float halfHeight = main != nullptr ? main->OrthographicSize() : layout::kMainCameraHalfHeight;
    const float pictureCentreY = layout::kMainCameraPosition.y + halfHeight * layout::kEnemyViewportY;
    return {zombiesPoint.x - layout::kEnemyCameraPosition.x + layout::kMainCameraPosition.x,
            zombiesPoint.y - layout::kEnemyCameraPosition.y + pictureCentreY, zombiesPoint.z};
}

}  // namespace bloomhold::battle_ui
