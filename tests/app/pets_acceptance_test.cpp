// The pets in the whole game, headless, through the real scene: a returning player's placed
// pets clear a mission on their own cycles while nobody touches the field, and a trial pet's
// countdown runs on real time behind a popup that pauses the game, then the sale window opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "app/scene/GameScene.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/damage/IDamageNumbers.h"
#include "battle/pets/Pet.h"
#include "battle/pets/PetManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/Time.h"
#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/time/TimeController.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::DamageType;
using bloomhold::GameState;
using bloomhold::WindowName;

// Logs the kind of every hit on its way to the damage numbers it stood in front of.
class HitKindRecorder final : public engine::Component, public bloomhold::IDamageNumbers {
public:
    HitKindRecorder(std::vector<DamageType>& kinds, bloomhold::Seam<bloomhold::IDamageNumbers> next)
        : kinds_(&kinds), next_(std::move(next)) {}
    void ShowDamage(std::string_view amount, engine::Vec3 position, int sortingOrder, DamageType type) override {
        kinds_->push_back(type);
        if (bloomhold::IDamageNumbers* next = next_.Get()) next->ShowDamage(amount, position, sortingOrder, type);
    }

private:
    std::vector<DamageType>* kinds_;
    bloomhold::Seam<bloomhold::IDamageNumbers> next_;
};

class PetsAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 21};  // first, so it ends last

    void SetUp() override {
        tables_ = std::make_shared<bloomhold::ConfigTables>(bloomhold::ConfigTables::Load());
        tables_->kidnapConfig.petUseTempTime = 6;
        guard_.InstallTables(tables_);
    }

    void TearDown() override {
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // A returning player at `mission`, past the tutorial, with `pets` (id, slot) at `level`,
    // opens the game: the loading screen, then the fight.
    void Launch(std::int32_t mission, const std::vector<std::pair<std::int32_t, std::int32_t>>& pets, std::int32_t level) {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        Progress().CurMission.SetValue(mission);
        std::vector<std::int32_t> met;  // every zombie kind already met: no bestiary reminder
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        bloomhold::PetCollection& collection = bloomhold::PetCollection::Instance();
        collection.ActivePets.Clear();
        collection.UnlockPets.Clear();
        collection.PetLevel.Clear();
        for (const auto& [id, slot] : pets) {
            collection.UnlockPets.Add(id);
            collection.PetLevel.Add(id, level);
            collection.ActivePets.Add(id, slot);
        }
        engine::Prefs::Current().SetInt(bloomhold::PetManager::kMigrationKey, 1);  // stored by this version
        game_ = bloomhold::BuildGameScene(Runner().scene());
        bloomhold::Seam<bloomhold::IDamageNumbers>& numbers = Enemies().Refs().damageNumbers;
        numbers.Install(Runner().scene().CreateObject("HitKinds").AddComponent<HitKindRecorder>(hitKinds_, numbers));
        Runner().RunForRealSeconds(3.3);
        ASSERT_TRUE(Runner().RunUntil([] { return State() == GameState::Fighting && Enemies().IsSpawnEnded; }, 600));
    }

    bloomhold::PetManager& Pets() { return *game_.battle.pets.manager; }
    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    static bloomhold::EnemyManager& Enemies() { return *bloomhold::EnemyManager::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static std::int32_t Mission() { return Progress().CurMission.GetValue(); }
    static GameState State() { return bloomhold::GetGameStateValue(); }
    engine::HeadlessRunner& Runner() { return *runner_; }
    std::size_t Hits(DamageType type) const { return static_cast<std::size_t>(std::count(hitKinds_.begin(), hitKinds_.end(), type)); }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;

private:
    std::shared_ptr<bloomhold::ConfigTables> tables_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::vector<DamageType> hitKinds_;
};

TEST_F(PetsAcceptanceTest, PlacedPetsClearAMissionOnTheirOwnWhileNobodyTouchesTheField) {
    // Pet 8 strikes every zombie at once; pet 26 spits poison bullets that fly on through them.
    Launch(5, {{8, 1}, {26, 2}}, 40);
    for (std::int32_t id : {8, 26}) {
        bloomhold::Pet* pet = Pets().GetLoadedPet(id);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->gameObject().Parent(), Pets().Refs().petPositions[id == 8 ? 0 : 1].Get());
        EXPECT_TRUE(pet->IsAttackLoopRunning());
    }
    ASSERT_TRUE(Runner().RunUntil([] { return Mission() == 6; }, 60 * 60)) << "the pets did not clear mission 5";
    EXPECT_GT(Hits(DamageType::Normal), 0u);
    EXPECT_GT(Hits(DamageType::Poison), 0u);
}

TEST_F(PetsAcceptanceTest, ATrialPetsCountdownRunsOnBehindAPausingPopupAndTheSaleWindowOpens) {
    Launch(5, {}, 1);
    constexpr std::int32_t kTrialPet = 13;
    bloomhold::GameSession::Instance().tempPetId = kTrialPet;
    bloomhold::PetCollection::Instance().UnlockTrialPet(kTrialPet);
    Pets().UpTempPet(kTrialPet);
    ASSERT_NE(Pets().GetLoadedPet(kTrialPet), nullptr);

    bloomhold::TimeController::Instance()->Pause();  // a popup opens over the fight
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    Runner().RunForRealSeconds(6.2);
    EXPECT_FALSE(bloomhold::PetCollection::Instance().IsPetOwned(kTrialPet));
    EXPECT_EQ(Pets().GetLoadedPet(kTrialPet), nullptr);
    EXPECT_TRUE(IsOpen(WindowName::PetOnSaleWindow));
    EXPECT_EQ(Progress().PetOnSaleID.GetValue(), kTrialPet);
    EXPECT_TRUE(Pets().IsSaleCountdownRunning());
    bloomhold::TimeController::Instance()->Resume();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
