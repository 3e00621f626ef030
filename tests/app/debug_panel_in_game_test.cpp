// The debug panel in the whole game: a running game shows no panel while its console hears
// every log line; shown by a developer it lays out over the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "app/scene/GameScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/support/RecordingNativeChannel.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::ConsoleSeverity;

class DebugPanelInGame : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_;  // first, so it ends last

    void SetUp() override {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        platform_test::RecordingNativeChannel::Install(runner_->engine());
        game_ = std::make_unique<bloomhold::GameScene>(bloomhold::BuildGameScene(runner_->scene()));
    }
    void TearDown() override {
        game_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    engine::ScopedMemoryPrefs prefs_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<bloomhold::GameScene> game_;
};

TEST_F(DebugPanelInGame, ARunningGameShowsNoPanelAndTheConsoleStillCountsEveryLine) {
    runner_->RunForRealSeconds(3.5);  // the loading screen, then the game
    bloomhold::Cheat& panel = *game_->debugPanel;
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
    const auto& ui = engine::ImmediateUi::Of(runner_->engine());
    EXPECT_FALSE(ui.Drawn());
    EXPECT_TRUE(ui.Items().empty());

    engine::LogCapture everything;
    const auto before = panel.Console().GetCount(ConsoleSeverity::Log) + panel.Console().GetCount(ConsoleSeverity::Warning) +
                        panel.Console().GetCount(ConsoleSeverity::Error) + panel.Console().GetCount(ConsoleSeverity::Exception);
    engine::Log::Info("a developer's note");
    runner_->RunForRealSeconds(2.0);
    const auto after = panel.Console().GetCount(ConsoleSeverity::Log) + panel.Console().GetCount(ConsoleSeverity::Warning) +
                       panel.Console().GetCount(ConsoleSeverity::Error) + panel.Console().GetCount(ConsoleSeverity::Exception);
    EXPECT_EQ(after - before, everything.Entries().size());
    EXPECT_EQ(panel.Console().Entries().back().message, everything.Entries().back().text);
}

TEST_F(DebugPanelInGame, ShownByADeveloperItDrawsItsCollapsedWindowOverTheGame) {
    runner_->RunForRealSeconds(1.0);
    game_->debugPanel->Show();
    runner_->Step();
    const auto& ui = engine::ImmediateUi::Of(runner_->engine());
    const engine::GuiItem* window = ui.Find(engine::GuiItem::Kind::Window, "DEBUGGER");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rect, (engine::Rect{0, 0, 100, 60}));
}

// Shown over the game, the panel takes the presses on its window: the hero tab under the open
// panel is not pressed through it; collapsed again, the same tap reaches the tab.
TEST_F(DebugPanelInGame, APressOnThePanelStaysOnThePanel) {
    // A returning player past the tutorial, whose hero tab is open.
    game_.reset();
    runner_.reset();
    bloomhold::Singletons::ResetAll();
    runner_ = std::make_unique<engine::HeadlessRunner>();
    platform_test::RecordingNativeChannel::Install(runner_->engine());
    bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
    guides.GuidedFight.SetValue(true);
    guides.UnlockPlayer.SetValue(true);
    std::vector<std::int32_t> guideIds;
    for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
    for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
    bloomhold::PlayerProgress& progress = bloomhold::PlayerProgress::Instance();
    progress.CurMission.SetValue(5);
    progress.LastPauseTime.SetValue(engine::WallClock::NowLocal());  // back at once: no offline earnings
    progress.SetDailyClaimedToday(1);                                // today's login reward is taken
    std::vector<std::int32_t> met;  // every zombie met: no bestiary reminder
    for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
    progress.UnlockEnemyIds.SetValue(met);
    game_ = std::make_unique<bloomhold::GameScene>(bloomhold::BuildGameScene(runner_->scene()));
    runner_->RunForRealSeconds(5.0);  // the loading screen, then the fight
    auto ui = bloomhold::UIManager::Instance();
    ASSERT_EQ(ui->ShowedWindowNames().back(), bloomhold::WindowName::FightWindow);
    // The fight screen's opening holds the touch blocker for a moment.
    ASSERT_TRUE(runner_->RunUntil([] { return bloomhold::UIMaskManager::Instance()->TouchMaskCount() == 0; }, 600));
    const engine::Vec2 heroTab =
        engine::UiDriver::ScreenPointOf(*ui->GetWindow(bloomhold::WindowName::MainWindow)->gameObject().Find("Tabs/BtnPlayer"));
    engine::UiDriver finger(*runner_);

    game_->debugPanel->Show();
    runner_->Step();
    const auto& gui = engine::ImmediateUi::Of(runner_->engine());
    const engine::GuiItem* fps = nullptr;
    for (const engine::GuiItem& item : gui.Items())
        if (item.kind == engine::GuiItem::Kind::Button && item.text.starts_with("FPS:")) fps = &item;
    ASSERT_NE(fps, nullptr);
    finger.Tap(fps->screenCenter);  // opens the panel over the whole screen
    runner_->Step();
    ASSERT_NE(gui.Find(engine::GuiItem::Kind::Window, "DEBUGGER"), nullptr);
    ASSERT_EQ(gui.Find(engine::GuiItem::Kind::Window, "DEBUGGER")->rect, game_->debugPanel->ExpandedRect());
    finger.Tap(heroTab);
    runner_->RunForRealSeconds(1.0);
    EXPECT_FALSE(ui->IsShowWindow(bloomhold::WindowName::PlayerWindow));

    game_->debugPanel->Hide();
    runner_->Step();
    finger.Tap(heroTab);
    runner_->RunForRealSeconds(1.0);
    EXPECT_TRUE(ui->IsShowWindow(bloomhold::WindowName::PlayerWindow));
}

}  // namespace
