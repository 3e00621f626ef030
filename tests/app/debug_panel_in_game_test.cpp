// The debug panel in the whole game: a running game shows no panel while its console hears
// every log line; shown by a developer it lays out over the game.

#include <gtest/gtest.h>

#include <memory>

#include "app/scene/GameScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/Singleton.h"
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

}  // namespace
