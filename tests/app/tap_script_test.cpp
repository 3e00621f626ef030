// The program's scripted path of presses (--tap, --wait-for) in the whole game: it waits for
// its game time, taps the named buttons one after another through the engine's input as a
// finger would (or only waits for one), and stops with an error naming a button it cannot
// reach (missing, switched off, or covered).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "app/program/TapScript.h"
#include "app/scene/GameScene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::TapScript;
using bloomhold::TapStep;
using bloomhold::WindowName;

class TapScriptTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 3};  // first, so it ends last

    void SetUp() override {
        runner_ = std::make_unique<engine::HeadlessRunner>();
        // A returning player past the tutorial with the hero and the pets open, the quests not.
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        for (bloomhold::BoolPref* flag : {&guides.UnlockPlayer, &guides.UnlockPlayerUpgrade, &guides.UnlockPet}) flag->SetValue(true);
        guides.GuidedFight.SetValue(true);
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        auto& progress = bloomhold::PlayerProgress::Instance();
        progress.CurMission.SetValue(12);
        progress.LastPauseTime.SetValue(clock_.NowLocal());  // back at once: no offline earnings
        progress.SetDailyClaimedToday(1);                  // today's login reward is taken
        std::vector<std::int32_t> met;  // every zombie kind met: no bestiary reminder
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        progress.UnlockEnemyIds.SetValue(met);
        game_ = bloomhold::BuildGameScene(runner_->scene());
        ASSERT_TRUE(runner_->RunUntil([] { return bloomhold::GetGameStateValue() == bloomhold::GameState::Fighting; }, 60 * 20));
        ASSERT_TRUE(runner_->RunUntil([] { return bloomhold::UIMaskManager::Instance()->TouchMaskCount() == 0; }, 600));
    }
    void TearDown() override {
        runner_.reset();
        bloomhold::Singletons::ResetAll();  // while the memory store is still there
    }

    // Runs frames, the script's finger before each, until it is done (at most a minute).
    void Play(TapScript& script) {
        for (int frame = 0; frame < 60 * 60 && !script.Done(); ++frame) {
            script.BeforeFrame();
            runner_->Step();
        }
        ASSERT_TRUE(script.Done());
    }
    double GameTime() { return runner_->engine().clock().GameTime(); }
    static bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }

    engine::ScopedMemoryPrefs prefs_;
    engine::FakeWallClock clock_{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock_{clock_};
    std::unique_ptr<engine::HeadlessRunner> runner_;
    bloomhold::GameScene game_;
};

TEST_F(TapScriptTest, FromItsGameTimeItTapsTheNamedButtonsInOrderAsAFingerWould) {
    const double from = GameTime() + 2.0;
    TapScript open(runner_->engine(), {TapStep{"BtnPlayer"}}, from);
    while (GameTime() + 0.1 < from) {
        open.BeforeFrame();
        runner_->Step();
    }
    EXPECT_FALSE(open.Started());
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));
    Play(open);
    EXPECT_EQ(open.Error(), "");
    EXPECT_EQ(open.Steps(), 1u);
    EXPECT_TRUE(IsOpen(WindowName::PlayerWindow));

    // A wait is over once its button stands there, without a tap: the hero screen stays open.
    TapScript look(runner_->engine(), {TapStep{"PlayerWindow/BtnClose", false}}, 0.0);
    Play(look);
    EXPECT_EQ(look.Error(), "");
    EXPECT_EQ(look.Steps(), 1u);
    EXPECT_TRUE(IsOpen(WindowName::PlayerWindow));

    // A path names the button by an ancestor; the window's close is tapped, then the pet tab.
    TapScript onward(runner_->engine(), {TapStep{"PlayerWindow/BtnClose"}, TapStep{"Tabs/BtnPet"}}, 0.0);
    Play(onward);
    EXPECT_EQ(onward.Error(), "");
    EXPECT_EQ(onward.Steps(), 2u);
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));
    EXPECT_TRUE(IsOpen(WindowName::PetWindow));
}

TEST_F(TapScriptTest, AButtonItCannotTapStopsItWithAnErrorNamingTheButton) {
    struct Case {
        std::vector<TapStep> steps;
        std::string expected;  // part of the error
        std::size_t made;      // steps made before it stopped
    };
    const std::vector<Case> cases = {
        {{{"BtnNobodyMade"}}, "--tap BtnNobodyMade: no button of that name", 0},
        {{{"BtnNobodyMade", false}}, "--wait-for BtnNobodyMade: no button of that name", 0},
        // Switched off: the quest tab of a player who has not opened the quests yet.
        {{{"BtnQuest"}}, "--tap BtnQuest:", 0},
        // The ancestor named is not above any button of that name.
        {{{"PetWindow/BtnPlayer"}}, "--tap PetWindow/BtnPlayer:", 0},
        // Under the hero screen the pet tab cannot be reached; the steps after it are not made.
        {{{"BtnPlayer"}, {"BtnPet"}, {"PlayerWindow/BtnClose"}},
         "--tap BtnPet: no button of that name stood on the screen to be tapped within 1 s after --tap BtnPlayer", 1},
    };
    bloomhold::TapScriptSettings quick;
    quick.patienceSeconds = 1.0;
    for (const Case& c : cases) {
        TapScript script(runner_->engine(), c.steps, 0.0, quick);
        Play(script);
        EXPECT_NE(script.Error().find(c.expected), std::string::npos) << script.Error();
        EXPECT_EQ(script.Steps(), c.made) << c.expected;
    }
    EXPECT_TRUE(IsOpen(WindowName::PlayerWindow)) << "the close after the failed tap was not made";
    EXPECT_FALSE(IsOpen(WindowName::PetWindow));
}

}  // namespace
