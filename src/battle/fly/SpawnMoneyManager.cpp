#include "battle/fly/SpawnMoneyManager.h"

#include "battle/fly/SpawnMoney.h"
#include "battle/hooks/BattleHooks.h"
#include "battle/scene/BattleLayout.h"
#include "engine/core/GameObject.h"
#include "foundation/sound/SoundController.h"

namespace bloomhold {

namespace {

// The field point the screen shows over a point of the zombies' region: the enemy camera draws
// its region at the field's scale into the top of the screen, so the icons burst where the
// player sees the zombie and fly to the counter in the field's picture.
engine::Vec3 FieldPointOver(engine::Vec3 zombiesPoint) {
    namespace layout = battle_layout;
    const float pictureCentreY =
        layout::kMainCameraPosition.y + layout::kMainCameraHalfHeight * (2.0f * (1.0f + layout::kEnemyViewportY) / 2.0f - 1.0f);
    return {zombiesPoint.x - layout::kEnemyCameraPosition.x + layout::kMainCameraPosition.x,
            zombiesPoint.y - layout::kEnemyCameraPosition.y + pictureCentreY, zombiesPoint.z};
}

}  // namespace

void SpawnMoneyManager::Init() {
    SingletonComponent<SpawnMoneyManager>::Init();
    coinFlights_ = BattleHooks::Instance().spawnCoin.Subscribe(
        *this, [this](engine::Vec3 position, const std::function<void()>& onArrive, bool& taken) {
            if (taken) return;
            taken = true;
            SpawnCoin(FieldPointOver(position), onArrive);
        });
}

void SpawnMoneyManager::SpawnCoin(engine::Vec3 position, std::function<void()> onDone) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(SoundType::DropCoin);
    SpawnMoney* burst = refs_.from.Get();
    if (burst == nullptr) {
        if (onDone) onDone();
        return;
    }
    const engine::Vec3 target = refs_.to ? refs_.to->transform().Position() : position;
    burst->BoombToCollectCurrency(position, kCoinIcons, target, std::move(onDone), refs_.offsetScale);
}

void SpawnMoneyManager::ShowEffect(std::int32_t kind) {
    engine::Ref<engine::GameObject> highlight;
    switch (kind) {
        case 1: highlight = refs_.objCoin; break;
        case 2: highlight = refs_.objStar; break;
        case 3: highlight = refs_.objSun; break;
        default: return;
    }
    StartRoutine(HighlightRoutine(highlight));
}

engine::Routine SpawnMoneyManager::HighlightRoutine(engine::Ref<engine::GameObject> highlight) {
    if (engine::GameObject* shown = highlight.Get()) shown->SetActive(true);
    highlightLeft_ = kHighlightSeconds;
    while (highlightLeft_ > 0.0f) {
        co_await engine::WaitRealSeconds(1.0);
        highlightLeft_ -= 1.0f;
    }
    if (engine::GameObject* shown = highlight.Get()) shown->SetActive(false);
}

}  // namespace bloomhold
