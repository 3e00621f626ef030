/*
 * Carries the failed screen's requests to the scene's GameController. The controller is looked up
 * on each call and never stored, so the adapter can be made before one exists and keeps no pointer
 * to one that is gone.
 */
#include "UIFrameWork/scene/ExistingInstance.h"
#include "battle/controller/GameController.h"
#include "screens/failed/FailedRoad.h"

namespace bloomhold {

namespace {

class SceneFailedRoad final : public IFailedRoad {
public:
    bool IsFightBossFailed() const override {
        GameController* controller = ExistingInstance<GameController>();
        // Without a controller the answer is false, the same as for no lost boss fight.
        return controller != nullptr && controller->isFightBossFailed;
    }
    void ClearFightBossFailed() override {
        if (GameController* controller = ExistingInstance<GameController>()) controller->isFightBossFailed = false;
    }
    void FightBegin() override {
        if (GameController* controller = ExistingInstance<GameController>()) controller->FightBegin();
    }
    void FightAgain() override {
        if (GameController* controller = ExistingInstance<GameController>()) controller->FightAgain();
    }
};

}  // namespace

std::unique_ptr<IFailedRoad> MakeSceneFailedRoad() { return std::make_unique<SceneFailedRoad>(); }

}  // namespace bloomhold
