#pragma once
// What the failed screen needs of the battle: the controller's lost-boss flag and its two ways
// back into a fight. The scene's form talks to the scene's GameController; tests give their own.

#include <memory>

namespace bloomhold {

class IFailedRoad {
public:
    virtual ~IFailedRoad() = default;
    // The controller's idle found that the last fight was a lost boss fight.
    virtual bool IsFightBossFailed() const = 0;
    virtual void ClearFightBossFailed() = 0;
    // The mission from its start (GameController::FightBegin).
    virtual void FightBegin() = 0;
    // The lost boss fight resumed with more time (GameController::FightAgain).
    virtual void FightAgain() = 0;
};

// The road through the scene's GameController (nothing happens while there is none).
std::unique_ptr<IFailedRoad> MakeSceneFailedRoad();

}  // namespace bloomhold
