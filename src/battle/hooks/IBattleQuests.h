#pragma once
// IBattleQuests: what the battle reports to the quests above it: zombies killed, missions
// cleared, rebirths and pet upgrades. The quest manager (meta) answers; the meta scene's
// builder installs it in BattleHooks::quests. Nobody installed: the reports go nowhere.

#include <cstdint>

namespace bloomhold {

class IBattleQuests {
public:
    // A zombie died (its EnemyInfo id).
    virtual void KillEnemy(std::int32_t enemyId) = 0;
    // A mission was cleared.
    virtual void PassMission() = 0;
    // A rebirth was taken.
    virtual void ReloadMission() = 0;
    // A pet was raised by one level.
    virtual void PetUpgrade(std::int32_t petId) = 0;

protected:
    IBattleQuests() = default;
    IBattleQuests(const IBattleQuests&) = default;
    IBattleQuests& operator=(const IBattleQuests&) = default;
    ~IBattleQuests() = default;
};

}  // namespace bloomhold
