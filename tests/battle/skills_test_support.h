#pragma once
// The battle with the skills' part of the scene: the skill manager and its effects, the
// flower, the currency fly-ins, the video boosts and the emotion bubbles; plus what the skills
// asked of the hero, the drops and the pets.

#include <string>
#include <vector>

#include "battle/skills/SkillHooks.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillScene.h"
#include "battle_test_support.h"
#include "engine/core/GameObject.h"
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

    void WatchSkillHooks() {
        bloomhold::SkillHooks& h = bloomhold::SkillHooks::Instance();
        skillSubs_.emplace_back(h.createCoins.Subscribe([this](const std::string& c) { skillHooks.coins.push_back(c); }));
        skillSubs_.emplace_back(h.gunReplication.Subscribe([this] { ++skillHooks.replications; }));
        skillSubs_.emplace_back(h.gunCancelReplication.Subscribe([this] { ++skillHooks.cancelledReplications; }));
        skillSubs_.emplace_back(h.createRedEffect.Subscribe([this] { ++skillHooks.redGlows; }));
        skillSubs_.emplace_back(h.destroyRedEffect.Subscribe([this] { ++skillHooks.redGlowsEnded; }));
        skillSubs_.emplace_back(h.petSpeedUp.Subscribe([this] { ++skillHooks.petSpeedUps; }));
        skillSubs_.emplace_back(h.petCancelSpeedUp.Subscribe([this] { ++skillHooks.petSpeedUpsEnded; }));
    }

    void TearDown() override {
        skillSubs_.clear();
        BattleTest::TearDown();
    }

    bloomhold::SkillSceneOptions options;
    SkillHookLog skillHooks;

private:
    bloomhold::SkillScene skills_;
    std::vector<engine::ScopedSubscription> skillSubs_;
};

}  // namespace battle_test
