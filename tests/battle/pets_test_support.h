#pragma once
// The battle with its pets for the pet tests: the battle fixture, hit records (amount, kind,
// zombie, game time), tables tuned so that damage is easy to read (the hero's attack 1000, pools
// that no test empties, pets with ratio 1 and one attack per second), and helpers that place a
// pet, start a fight and wait for the zombies to walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/pets/Pet.h"
#include "battle/pets/PetHooks.h"
#include "battle/pets/PetManager.h"
#include "battle/scene/PetScene.h"
#include "battle_test_support.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"

namespace pets_test {

using bloomhold::DamageType;
using bloomhold::Pet;
using bloomhold::PetManager;

struct HitRecord {
    std::string amount;
    DamageType type = DamageType::Normal;
    double gameTime = 0.0;
};

// Stands in for the main screen's sale entry: logs each show (true) and hide (false).
class SaleEntryStandIn final : public engine::Component, public bloomhold::IPetSaleEntry {
public:
    explicit SaleEntryStandIn(std::vector<bool>& shown) : shown_(&shown) {}
    void ShowPetOnSalePart(bool show) override { shown_->push_back(show); }

private:
    std::vector<bool>* shown_;
};

class PetsTest : public battle_test::BattleTest {
protected:
    static constexpr std::int32_t kNormalMission = 11;
    static constexpr std::int32_t kBossMission = 10;

    void SetUp() override {
        BattleTest::SetUp();
        previousLevel_ = bloomhold::Dbg::DebugLevel();
        for (std::int32_t mission : Keys(Tables().missionInfos)) Tables().missionInfos.At(mission).blood = "100000000000";
        Tables().gameConfig.BeforeRebornBlood1 = Tables().gameConfig.BeforeRebornBlood2 = "100000000000";
        Progress().CurLevel.SetValue(1);
        Tables().playerAttackInfos.At(1).attack = "1000";
        for (std::int32_t id : Keys(Tables().petInfos)) {
            bloomhold::PetInfo& row = Tables().petInfos.At(id);
            row.baseAttack = 1.0f;
            row.baseGrownAttack = 0.0f;
            row.attackSpeed = 1.0f;
        }
        for (std::int32_t slot : Keys(Tables().petLockPosInfos)) Tables().petLockPosInfos.At(slot).bLock = false;
        ClearPets();
        UnlockAllZombies();
        Watch();
    }

    void TearDown() override {
        subs_.clear();
        bloomhold::Dbg::SetDebugLevel(previousLevel_);
        BattleTest::TearDown();
    }

    // A new run of the game with no pet stored (build the battle again with BuildPets).
    void Restart() {
        RestartProcess();
        ClearPets();
        Watch();
    }

    static void ClearPets() {
        Pets().ActivePets.Clear();
        Pets().UnlockPets.Clear();
        Pets().TempUnlockPets.Clear();
        Pets().PetLevel.Clear();
        // Stored progress of this version: the layout move has run.
        engine::Prefs::Current().SetInt(PetManager::kMigrationKey, 1);
    }

    // The battle with its pet part, one frame run (the controller has started, which lowers
    // the log level; it is raised again so that warnings can be read).
    void BuildPets(std::int32_t mission = kNormalMission) {
        Progress().CurMission.SetValue(mission);
        BuildBattle();
        Runner().Step();
        bloomhold::Dbg::SetDebugLevel(bloomhold::Dbg::DEBUGLEVEL::DEBUG);
    }

    template <class Map>
    static std::vector<std::int32_t> Keys(const Map& map) {
        std::vector<std::int32_t> keys;
        for (const auto& [key, row] : map) keys.push_back(key);
        return keys;
    }

    PetManager& Manager() { return *Battle().pets.manager; }
    static bloomhold::PetCollection& Pets() { return bloomhold::PetCollection::Instance(); }
    static bloomhold::GameSession& Session() { return bloomhold::GameSession::Instance(); }
    bloomhold::PetInfo& Row(std::int32_t petId) { return Tables().petInfos.At(petId); }

    // The pet owned at `level`.
    static void Own(std::int32_t petId, std::int32_t level = 1) {
        if (!Pets().UnlockPets.Contains(petId)) Pets().UnlockPets.Add(petId);
        Pets().PetLevel.SetAt(petId, level);
    }

    // A fight at `mission` with no pet placed; runs until every zombie walks (and then stops
    // them where they stand, so the geometry holds still).
    void StartFight(std::int32_t mission, bool hold = true) {
        bloomhold::FightStateHub::Instance().Idle();
        BeginMission(mission);
        ASSERT_TRUE(Runner().RunUntil([this] {
            const auto zombies = AliveZombies();
            return !zombies.empty() &&
                   std::none_of(zombies.begin(), zombies.end(), [](const bloomhold::Enemy* e) { return e->IsRising(); });
        }));
        if (hold) Enemies().StopMoveAndIdle();
        hits.clear();
    }

    // Only `keep` zombies stay (the others are killed and their hits forgotten).
    void KeepZombies(std::size_t keep) {
        std::vector<std::int32_t> ids = Enemies().GetAllEnemyId();
        for (std::size_t i = keep; i < ids.size(); ++i)
            if (bloomhold::Enemy* e = Enemies().GetEnemy(ids[i])) Enemies().Hit(e->Blood(), ids[i], DamageType::Normal);
        hits.clear();
    }

    Pet& PlaceOnly(std::int32_t petId, std::int32_t slot = 3) {
        Own(petId);
        Manager().UpPet(petId, slot);
        Pet* pet = Manager().GetLoadedPet(petId);
        EXPECT_NE(pet, nullptr);
        return *pet;
    }

    std::vector<std::string> Amounts(DamageType type) const {
        std::vector<std::string> out;
        for (const HitRecord& h : hits)
            if (h.type == type) out.push_back(h.amount);
        return out;
    }

    std::vector<HitRecord> hits;
    std::vector<bool> saleEntries;
    std::vector<std::int32_t>& questUpgrades = hooks.questUpgrades;  // the quests' stand-in's log

private:
    // Records the hits of every battle built.
    void RecordBattleCalls() override {
        BattleTest::RecordBattleCalls();
        battle_test::RecordDamageNumbers(Scene(), Enemies(), [this](std::string_view amount, DamageType type) {
            hits.push_back({std::string(amount), type, engine::Time::GameTime()});
        });
    }

    // Records the sale entry (again after a restart); the quest reports are the battle fixture's.
    void Watch() {
        subs_.clear();
        auto& entry = Scene().CreateObject("SaleEntryStandIn").AddComponent<SaleEntryStandIn>(saleEntries);
        bloomhold::PetHooks::Instance().saleEntry.Install(entry);
    }

    bloomhold::Dbg::DEBUGLEVEL previousLevel_ = bloomhold::Dbg::DEBUGLEVEL::DEBUG;
    std::vector<engine::ScopedSubscription> subs_;
};

}  // namespace pets_test
