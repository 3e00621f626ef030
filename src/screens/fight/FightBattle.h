#pragma once
// What the fight screen reads of the battle and the one call it makes into it. The game's
// link goes to the game controller and the enemy manager; tests hand the screen a stand-in.

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace bloomhold {

class IFightBattle {
public:
    virtual ~IFightBattle() = default;

    virtual bool IsBossMission() const = 0;
    // The boss time ran out with zombies left.
    virtual void FightFailed() = 0;
    // The wave's hit points left and in total, as digit texts.
    virtual std::string CurBlood() const = 0;
    virtual std::string TotalBlood() const = 0;
    virtual bool HasEnemy() const = 0;
    // The wave stands ready (the boss has risen).
    virtual bool IsSpawnEnded() const = 0;
    // Raised after each landed hit with (left, total); null when the battle has no enemy manager.
    virtual engine::Event<const std::string&, const std::string&>* OnEnemyHited() = 0;

protected:
    IFightBattle() = default;
    IFightBattle(const IFightBattle&) = default;
    IFightBattle& operator=(const IFightBattle&) = default;
};

// The link to the game controller and enemy manager of the running scene.
std::unique_ptr<IFightBattle> MakeSceneFightBattle();

}  // namespace bloomhold
