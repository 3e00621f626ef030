/*
 * Starts coin bursts and times the counter highlights. A field position is first converted to the
 * point shown over it and then takes the same path as a direct call. The reward callback is handed
 * on to the burst, or run on the spot when there is no burst builder.
 */
#include "battle/fly/SpawnMoneyManager.h"

#include "battle/fly/SpawnMoney.h"
#include "battle/ui/FieldPoints.h"
#include "engine/core/GameObject.h"
#include "foundation/sound/SoundController.h"

namespace bloomhold {

void SpawnMoneyManager::SpawnCoinOverField(engine::Vec3 fieldPosition, std::function<void()> onDone) {
    SpawnCoin(battle_ui::FieldPointOver(fieldPosition), std::move(onDone));
}

void SpawnMoneyManager::SpawnCoin(engine::Vec3 position, std::function<void()> onDone) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(SoundType::DropCoin);
    SpawnMoney* burst = refs_.from.Get();
    if (burst == nullptr) {
        if (onDone) onDone();
        return;
    }
    // Without a coin counter the icons fly back to the point they burst from.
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
    // Counts 2, 1, 0 in steps of one real second, then switches off.
    highlightLeft_ = kHighlightSeconds;
    while (highlightLeft_ > 0.0f) {
        co_await engine::WaitRealSeconds(1.0);
        highlightLeft_ -= 1.0f;
    }
    // The reference is looked up again because the highlight may have been destroyed during the
    // waits.
    if (engine::GameObject* shown = highlight.Get()) shown->SetActive(false);
}

}  // namespace bloomhold
