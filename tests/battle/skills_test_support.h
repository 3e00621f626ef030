#pragma once
// The battle with the skills' part of the scene: the skill manager and its effects, the
// flower, the currency fly-ins, the video boosts and the emotion bubbles; plus what the skills
// asked of the hero, the drops and the pets (counted by a recorder in the skill manager's seams
// that hands each call on to the part installed before it).

#include <string>
#include <vector>

#include "battle/drops/ISkillDrops.h"
#include "battle/hero/IHeroClones.h"
#include "battle/pets/IPetSpeedUp.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillScene.h"
#include "battle_test_support.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/core/Seam.h"
#include "engine/time/Time.h"
#include "foundation/session/GameSession.h"
#include "foundation/time/TimeController.h"

namespace battle_test {

struct SkillHookLog {
    std::vector<std::string> coins;
    int replications = 0;
    int cancelledReplications = 0;
    int redGlows = 0;
    int redGlowsEnded = 0;
    int petSpeedUps = 0;
    int petSpeedUpsEnded = 0;
};

// Stands in the skill manager's seams: counts every call in `log`, then hands it on to the
// part that was installed before (nothing when none was).
class SkillCallRecorder final : public engine::Component,
                                public bloomhold::IHeroClones,
                                public bloomhold::ISkillDrops,
                                public bloomhold::IPetSpeedUp {
public:
    SkillHookLog* log = nullptr;
    bloomhold::Seam<bloomhold::IHeroClones> clones;
    bloomhold::Seam<bloomhold::ISkillDrops> drops;
    bloomhold::Seam<bloomhold::IPetSpeedUp> pets;

    void Replication() override {
        ++log->replications;
        if (auto* next = clones.Get()) next->Replication();
    }
    void CancelReplication() override {
        ++log->cancelledReplications;
        if (auto* next = clones.Get()) next->CancelReplication();
    }
    void CreateCoins(const std::string& total) override {
        log->coins.push_back(total);
        if (auto* next = drops.Get()) next->CreateCoins(total);
    }
    void CheckCreateRedEffect() override {
        ++log->redGlows;
        if (auto* next = drops.Get()) next->CheckCreateRedEffect();
    }
    void CheckDestroyRedEffect() override {
        ++log->redGlowsEnded;
        if (auto* next = drops.Get()) next->CheckDestroyRedEffect();
    }
    void SpeedUp() override {
        ++log->petSpeedUps;
        if (auto* next = pets.Get()) next->SpeedUp();
    }
    void CancelSpeedUp() override {
        ++log->petSpeedUpsEnded;
        if (auto* next = pets.Get()) next->CancelSpeedUp();
    }
};

class SkillsTest : public BattleTest {
protected:
    // The battle half of the scene with its skills' part (first frames on the next Step).
    bloomhold::SkillScene& BuildSkills() {
        BuildBattle();
        skills_ = Battle().skills;
        WatchSkillHooks();
        return skills_;
    }

    // The skills' part alone, built with `options`, without the rest of the battle.
    bloomhold::SkillScene& BuildSkillsAlone() {
        engine::GameObject& root = Scene().CreateObject("Skills");
        root.SetActive(false);
        skills_ = bloomhold::BuildSkillScene(root, options);
        root.SetActive(true);
        WatchSkillHooks();
        return skills_;
    }

    bloomhold::SkillScene& Skills() { return skills_; }
    bloomhold::SkillManager& Manager() { return *skills_.skillManager; }
    static bloomhold::GameSession& Session() { return bloomhold::GameSession::Instance(); }
    static bloomhold::TimeController& Time() { return *bloomhold::TimeController::Instance(); }

    // Puts a recorder in front of whatever the builder installed in the skill manager's seams.
    void WatchSkillHooks() {
        auto& recorder = Scene().CreateObject("SkillCallRecorder").AddComponent<SkillCallRecorder>();
        recorder.log = &skillHooks;
        bloomhold::SkillManagerRefs& refs = Manager().Refs();
        recorder.clones = refs.heroClones;
        recorder.drops = refs.skillDrops;
        recorder.pets = refs.petSpeedUp;
        refs.heroClones.Install(recorder);
        refs.skillDrops.Install(recorder);
        refs.petSpeedUp.Install(recorder);
    }

    bloomhold::SkillSceneOptions options;
    SkillHookLog skillHooks;

private:
    bloomhold::SkillScene skills_;
};

}  // namespace battle_test
