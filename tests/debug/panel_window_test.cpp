// The debug panel as a developer meets it: hidden in a running game, the collapsed FPS
// button, the whole-screen window it opens, and the colours of the frame rate.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug/panel/FpsPanel.h"
#include "engine/log/Log.h"
#include "PanelStage.h"

namespace {

using bloomhold::DebugSection;
using bloomhold::FpsPanel;
using engine::Color;
using panel_test::Kind;
using panel_test::PanelStage;

// Runs the debug panel in headless frames and checks what its immediate UI drew: window size,
// buttons, colours and the section it is on. A PanelStage built with false leaves the panel
// hidden, and without that argument it is already drawn when the test starts. Being hidden stops
// the drawing but not the console, which keeps counting log lines. Opening and collapsing both go
// through the same FPS button.
TEST(DebugPanelWindow, HiddenInARunningGameWhileItsConsoleCountsEveryLine) {
    PanelStage stage(false);
    stage.runner.Step(3);
    EXPECT_FALSE(stage.cheat->gameObject().ActiveSelf());
    EXPECT_FALSE(stage.cheat->Shown());
    EXPECT_FALSE(stage.ui.Drawn());
    EXPECT_TRUE(stage.ui.Items().empty());

    auto& console = stage.cheat->Console();
    // Start-up lines may already be counted here, so Log is compared with its earlier value; Error
    // and Exception are compared with exactly 1, so the first three frames must log neither.
    const auto before = console.GetCount(bloomhold::ConsoleSeverity::Log);
    engine::Log::Info("a line nobody sees");
    engine::Log::Error("an error nobody sees");
    engine::Log::Write(engine::LogSeverity::Exception, "a thrown one");
    EXPECT_EQ(console.GetCount(bloomhold::ConsoleSeverity::Log), before + 1);
    EXPECT_EQ(console.GetCount(bloomhold::ConsoleSeverity::Error), 1u);
    EXPECT_EQ(console.GetCount(bloomhold::ConsoleSeverity::Exception), 1u);
    EXPECT_EQ(console.Entries().back().message, "a thrown one");
}

TEST(DebugPanelWindow, TheFirstPassShowsOnlyTheFpsButtonInA250By150PixelWindow) {
    PanelStage stage;
    const auto& window = stage.Find(Kind::Window, "DEBUGGER");
    // Layout units, not pixels: at a scale of 2.5 they come to 100 x 2.5 = 250 and 60 x 2.5 = 150.
    EXPECT_EQ(window.rect, (engine::Rect{0, 0, 100, 60}));
    EXPECT_FLOAT_EQ(window.rect.width * stage.ui.Scale(), 250.0f);
    EXPECT_FLOAT_EQ(window.rect.height * stage.ui.Scale(), 150.0f);
    EXPECT_THAT(stage.Texts(Kind::Button), testing::ElementsAre("FPS:0"));
    EXPECT_EQ(stage.cheat->Section(), DebugSection::FPS);
}

TEST(DebugPanelWindow, AClickOnFpsOpensTheDataPageOverTheWholeScreenAndASecondCollapsesIt) {
    PanelStage stage;
    stage.Click(stage.FpsButton());
    EXPECT_EQ(stage.cheat->Section(), DebugSection::PlayerData);
    // The 1080 x 1920 screen in layout units is 432 x 768.
    EXPECT_EQ(stage.Find(Kind::Window, "DEBUGGER").rect, (engine::Rect{0, 0, 1080 / 2.5f, 1920 / 2.5f}));
    EXPECT_THAT(stage.Texts(Kind::Button), testing::IsSupersetOf({"数据", "输出", "内存", "系统", "屏幕", "画质", "环境"}));
    EXPECT_NO_THROW(stage.Find(Kind::Label, "当前金币"));

    stage.Click(stage.FpsButton());
    EXPECT_EQ(stage.cheat->Section(), DebugSection::FPS);
    EXPECT_EQ(stage.Find(Kind::Window, "DEBUGGER").rect, (engine::Rect{0, 0, 100, 60}));
    EXPECT_EQ(stage.Texts(Kind::Button).size(), 1u);
}

TEST(DebugPanelWindow, TheFrameRateColourWarnsBelowThreeQuartersHalfAndAQuarterOfTheTarget) {
    const Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // For a target of 60 the limits are 45, 30 and 15, and a rate exactly on a limit takes the
    // colour below it: 46 is white, 45 yellow, 30 red, 15 black.
    const struct {
        int fps;
        Color color;
    } cases[] = {{60, Color::White()}, {46, Color::White()}, {45, yellow}, {31, yellow}, {30, red}, {16, red}, {15, Color::Black()}, {0, Color::Black()}};
    for (const auto& c : cases) EXPECT_EQ(FpsPanel::ColorFor(c.fps, 60), c.color) << c.fps << " fps";
}

TEST(DebugPanelWindow, TheButtonCountsRealFramesAndShowsTheirRateInItsColour) {
    PanelStage stage;
    stage.runner.SetFrameDelta(1.0 / 30.0);
    // Thirty frames of 1/30 s make up one second; the run goes one frame past that before the rate
    // is read.
    stage.runner.Step(31);
    const auto& button = stage.FpsButton();
    EXPECT_EQ(button.text, "FPS:30");
    EXPECT_EQ(button.color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // The content colour is white again after the button.
    stage.Click(button);
    EXPECT_EQ(stage.Find(Kind::Button, "数据").color, Color::White());
}

TEST(DebugPanelWindow, ADeveloperShowsAndHidesItAfterItHidItself) {
    PanelStage stage(false);
    stage.cheat->Show();
    stage.runner.Step();
    EXPECT_TRUE(stage.cheat->Shown());
    EXPECT_NO_THROW(stage.Find(Kind::Window, "DEBUGGER"));
    stage.cheat->ToggleShown();
    stage.runner.Step();
    EXPECT_FALSE(stage.ui.Drawn());
}

TEST(DebugPanelWindow, WithEnableOffItNeitherHooksTheConsoleNorDraws) {
    engine::HeadlessRunner runner;
    engine::ScopedMemoryPrefs prefs;
    auto cheat = bloomhold::BuildDebugPanel(runner.scene());
    // Enable goes off before ShowAtStart, so the start already sees it and no console hook is
    // made.
    cheat->SetEnable(false);
    cheat->ShowAtStart();
    runner.Step(2);
    EXPECT_FALSE(cheat->Console().Hooked());
    EXPECT_TRUE(engine::ImmediateUi::Of(runner.engine()).Items().empty());
}

}  // namespace
