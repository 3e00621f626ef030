#include "battle/hooks/BattleHooks.h"

#include "platform/hooks/PlatformHooks.h"

namespace bloomhold {

bool BattleHooks::CheckGuideTrigger(const std::string& name, std::int32_t value) {
    IGuideTriggers* triggers = guide.Get();
    return triggers != nullptr && triggers->CheckTrigger(name, value);
}

void BattleHooks::CheckGuideResume() {
    if (IGuideTriggers* triggers = guide.Get()) triggers->CheckResumeGuide();
}

bool BattleHooks::IsGuiding() const { return PlatformHooks::Instance().IsGuiding(); }

bool BattleHooks::CanShowRateWindow(std::int32_t position) {
    bool yes = false;
    rateCanShow.Raise(position, yes);
    return yes;
}

engine::GameObject* BattleHooks::LoadPet(std::int32_t petId) {
    engine::GameObject* figure = nullptr;
    loadPet.Raise(petId, figure);
    return figure;
}

void BattleHooks::SpawnCoin(engine::Vec3 position, const std::function<void()>& onArrive) {
    bool taken = false;
    spawnCoin.Raise(position, onArrive, taken);
    if (!taken && onArrive) onArrive();
}

}  // namespace bloomhold
