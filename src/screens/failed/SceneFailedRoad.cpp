#include "battle/controller/GameController.h"
#include "screens/failed/FailedRoad.h"

namespace bloomhold {

namespace {

class SceneFailedRoad final : public IFailedRoad {
public:
    bool IsFightBossFailed() const override {
        auto controller = GameController::Instance();
        return controller && controller->isFightBossFailed;
    }
    void ClearFightBossFailed() override {
        if (auto controller = GameController::Instance()) controller->isFightBossFailed = false;
    }
    void FightBegin() override {
        if (auto controller = GameController::Instance()) controller->FightBegin();
    }
    void FightAgain() override {
        if (auto controller = GameController::Instance()) controller->FightAgain();
    }
};

}  // namespace

std::unique_ptr<IFailedRoad> MakeSceneFailedRoad() { return std::make_unique<SceneFailedRoad>(); }

}  // namespace bloomhold
