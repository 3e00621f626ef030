/*
 * Connects the fight window's IFightBattle interface to the scene's GameController and
 * EnemyManager. Calls that need an instance look it up again, so the object holds no state and can
 * be made before either manager exists.
 */
#include <memory>
#include <string>

#include "battle/controller/GameController.h"
#include "battle/enemy/EnemyManager.h"
#include "screens/fight/FightBattle.h"

namespace bloomhold {

namespace {

// Reaches the scene's managers at each call, so it never holds one that was destroyed.
class SceneFightBattle final : public IFightBattle {
public:
    bool IsBossMission() const override { return GameController::IsBossMission(); }
    void FightFailed() override {
        if (auto controller = GameController::Instance()) controller->FightFailed();
    }
    std::string CurBlood() const override {
        auto enemies = EnemyManager::Instance();
        return enemies ? enemies->CurBlood() : std::string("0");
    }
    // Without an enemy manager both hit-point texts read "0", so the caller still gets digit text
    // to show.
    std::string TotalBlood() const override {
        auto enemies = EnemyManager::Instance();
        return enemies ? enemies->TotalBlood() : std::string("0");
    }
    bool HasEnemy() const override {
        auto enemies = EnemyManager::Instance();
        return enemies && enemies->HasEnemy();
    }
    bool IsSpawnEnded() const override {
        auto enemies = EnemyManager::Instance();
        return enemies && enemies->IsSpawnEnded;
    }
    // The event belongs to the enemy manager: a caller must handle null and must not keep the
    // pointer after that manager is gone.
    engine::Event<const std::string&, const std::string&>* OnEnemyHited() override {
        auto enemies = EnemyManager::Instance();
        return enemies ? &enemies->OnEnemyHited : nullptr;
    }
};

}  // namespace

std::unique_ptr<IFightBattle> MakeSceneFightBattle() { return std::make_unique<SceneFightBattle>(); }

}  // namespace bloomhold
