// The tutorial's overlays against the windows of the whole game scene: an overlay aimed at the
// top layer is covered by the tutorial, and a step whose target is not built ends on a press
// without waiting for more. (That every overlay of a built window finds its button is checked
// by tests/meta/overlay_paths_test.cpp.)
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "app/scene/GameScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide_player.h"
#include "screens/windows/PlaceholderWindow.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::WindowName;

class GuideTargetsTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 7};  // first, so it ends last

    void SetUp() override {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
    }
    void TearDown() override {
        driver_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    void Build() {
        game_ = bloomhold::BuildGameScene(runner_->scene());
        driver_ = std::make_unique<engine::UiDriver>(*runner_);
    }
    static bool IsStandIn(WindowName id) {
        return dynamic_cast<bloomhold::PlaceholderWindow*>(bloomhold::UIManager::Instance()->FindWindow(id)) != nullptr;
    }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static bloomhold::GuideProgress& Guides() { return bloomhold::GuideProgress::Instance(); }

    // A player in the second life (rebirth unlocked), every guide done but `pending`, back at
    // once, about to fight `mission`.
    void ReturningPlayerAt(std::int32_t mission, std::vector<std::int32_t> pending) {
        Guides().GuidedFight.SetValue(true);
        Guides().GuidedReborn.SetValue(true);
        Guides().UnlockReborn.SetValue(true);
        std::vector<std::int32_t> done;
        for (const auto& [id, steps] : Guides().guideSteps)
            if (std::find(pending.begin(), pending.end(), id) == pending.end()) done.push_back(id);
        for (std::int32_t id : done) Guides().MarkGuideDone(id);
        Progress().CurMission.SetValue(mission);
        Progress().ReloadMissionCount.SetValue(1);
        Progress().DailyCount.SetValue(7);  // every login reward claimed
        Progress().LastPauseTime.SetValue(clock_.NowLocal());
        std::vector<std::int32_t> met;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
    }

    engine::ScopedMemoryPrefs prefs_;
    engine::FakeWallClock clock_{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock_{clock_};
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<engine::UiDriver> driver_;
    bloomhold::GameScene game_;
};

// Guide 11 starts when mission 12 of a later life begins: its wheel steps aim at a screen that
// may still be a stand-in. The guide plays out by presses alone and the fight goes on.
TEST_F(GuideTargetsTest, TheWheelGuideOfTheSecondLifeEndsOnPressesAndTheFightGoesOn) {
    ReturningPlayerAt(12, {11});
    engine::Log::SetEchoEnabled(false);
    engine::LogCapture log;
    Build();
    runner_->RunForRealSeconds(3.3);
    auto& guide = *bloomhold::GuideManager::Instance();
    ASSERT_TRUE(runner_->RunUntil([&] { return guide.IsGuidingId(11); }, 600));
    const int taps = guide_play_test::PlayGuide(*runner_, *driver_, 20, 0.5);
    // The wheel screen the guide opened (a stand-in or the real one) is closed by the player.
    if (engine::GameObject* close = bloomhold::UIManager::Instance()->FindWindow(WindowName::WheelWindow)->gameObject().FindDeep("BtnClose");
        close != nullptr && bloomhold::UIManager::Instance()->IsShowWindow(WindowName::WheelWindow))
        driver_->Click(*close);
    runner_->RunForRealSeconds(1.0);
    engine::Log::SetEchoEnabled(true);
    EXPECT_LT(taps, 20);
    EXPECT_FALSE(guide.IsGuiding());
    EXPECT_TRUE(Guides().IsGuideDone(11));
    if (IsStandIn(WindowName::WheelWindow)) {
        std::size_t warnings = 0;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.severity == engine::LogSeverity::Warning &&
                entry.text.find("guide 11 step 2: clickRotateWheel finds no WheelWindow/BtnRotate") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, 1u);
    }
    EXPECT_EQ(bloomhold::GetGameStateValue(), bloomhold::GameState::Fighting);
    const std::int32_t before = Progress().CurMission.GetValue();
    runner_->RunForGameSeconds(60.0);  // the zombies walk in again and the wave can be fought
    EXPECT_FALSE(guide.IsGuiding());
    EXPECT_GE(Progress().CurMission.GetValue(), before);
}

// The rebirth offer lies on the top layer: while guide 7 points at its rebirth button, the
// tutorial covers it, and the press goes through to the real button.
TEST_F(GuideTargetsTest, TheFirstRebirthGuideCoversTheTopLayerWhileItPointsThereAndReachesTheButtons) {
    ReturningPlayerAt(21, {7});
    Guides().GuidedReborn.SetValue(false);
    Guides().UnlockReborn.SetValue(false);
    Progress().ReloadMissionCount.SetValue(0);
    Build();
    runner_->RunForRealSeconds(3.3);
    engine::GameObject& canvas = engine::UiDriver::Find("UIFramework/UICanvas");
    engine::GameObject* guideRoot = canvas.FindChild("UIGuide");
    engine::GameObject* top = canvas.FindChild("UITop");
    ASSERT_NE(guideRoot, nullptr);
    ASSERT_NE(top, nullptr);
    const auto covering = [&] { return guideRoot->SiblingIndex() > top->SiblingIndex(); };
    EXPECT_FALSE(covering());

    // What the failure sequence of a first lost fight past mission 20 does.
    auto& guide = *bloomhold::GuideManager::Instance();
    ASSERT_TRUE(guide.CheckTrigger("firstFailAfterMission20", 0));
    bloomhold::UIManager::Instance()->ShowWindow(WindowName::FightFailedWindow);
    runner_->RunForRealSeconds(1.0);

    bool coveredWhilePointing = false;
    for (int i = 0; i < 12 && guide_play_test::GuideTapTarget() != nullptr; ++i) {
        guide_play_test::PlayGuide(*runner_, *driver_, 1, 0.5);
        const bloomhold::GuideInfo* step = guide.CurrentStep();
        if (step != nullptr && step->id == 7 && step->stepId == 2 && guide.CurrentGuideWindow() != nullptr)
            coveredWhilePointing = coveredWhilePointing || covering();
    }
    EXPECT_TRUE(coveredWhilePointing);
    // The presses reached the failed screen's rebirth and the offer's rebirth: the rebirth
    // runs, and the guide's last step (on its start) holds it until its panel is pressed.
    runner_->RunForGameSeconds(2.0);
    guide_play_test::PlayGuide(*runner_, *driver_, 5, 0.5);
    ASSERT_TRUE(runner_->RunUntil([] { return Progress().CurMission.GetValue() == 1; }, 1200));
    EXPECT_TRUE(Guides().IsGuideDone(7));
    EXPECT_FALSE(covering());
}

}  // namespace
