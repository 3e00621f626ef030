// The debug console: nothing listed until a severity is ticked, Clear keeps the ticks, and a
// bounded list whose counts stay true.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "PanelStage.h"

namespace {

using bloomhold::ConsolePanel;
using bloomhold::ConsoleSeverity;
using panel_test::Kind;
using panel_test::PanelStage;

// Drives the debug console through a staged panel and reads back the labels and toggles it drew,
// or feeds a ConsolePanel directly where only its storage matters. Lines written through
// engine::Log reach the console's counts at once, but the tests step a frame before they look for
// them on the drawn page. Ticks, counts and stored lines are separate state: Clear empties the
// last two and leaves the ticks.
bool Listed(const PanelStage& stage, std::string_view fragment) {
    for (const auto& text : stage.Texts(Kind::Label))
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

TEST(DebugConsole, ListsNothingUntilASeverityIsTickedAndClearKeepsTheTicks) {
    PanelStage stage;
    stage.Open("输出");
    engine::Log::Warning("the fence is low", "Field.Update");
    engine::Log::Info("a bean fell");
    stage.runner.Step();
    EXPECT_FALSE(Listed(stage, "the fence is low"));
    EXPECT_FALSE(Listed(stage, "a bean fell"));

    stage.Click(Kind::Toggle, "Warning[1] ");
    EXPECT_TRUE(stage.cheat->Console().Shown(ConsoleSeverity::Warning));
    const auto& line = stage.Find(Kind::Label, "10:04:05 [the fence is low] ");
    EXPECT_EQ(line.color, (engine::Color{1.0f, 0.92f, 0.016f, 1.0f}));
    EXPECT_FALSE(Listed(stage, "a bean fell"));

    // Details add where the line came from.
    stage.Click(Kind::Toggle, "是否显示详情");
    EXPECT_TRUE(Listed(stage, "[the fence is low] stackTrace: [Field.Update] "));

    stage.Click(Kind::Button, "Clear");
    EXPECT_EQ(stage.cheat->Console().GetCount(ConsoleSeverity::Warning), 0u);
    EXPECT_TRUE(stage.cheat->Console().Entries().empty());
    // The label carries the count, so after Clear the toggle is found under its new text. It is
    // still on, which is why the next warning is listed without another click.
    const auto& toggle = stage.Find(Kind::Toggle, "Warning[0] ");
    EXPECT_TRUE(toggle.on);
    engine::Log::Warning("again");
    stage.runner.Step();
    EXPECT_TRUE(Listed(stage, "[again]"));
}

TEST(DebugConsole, TogglesListEverySeverityInTheEngineOrderWithTheirCounts) {
    PanelStage stage;
    stage.Open("输出");
    // Zeroes whatever was counted while the panel opened, so the numbers below come from these
    // three writes alone.
    stage.cheat->Console().Clear();
    engine::Log::Error("one");
    engine::Log::Error("two");
    engine::Log::Write(engine::LogSeverity::Exception, "three");
    stage.runner.Step();
    EXPECT_THAT(stage.Texts(Kind::Toggle),
                testing::ElementsAre("是否显示详情", "Error[2] ", "Assert[0] ", "Warning[0] ", "Log[0] ", "Exception[1] "));
}

TEST(DebugConsole, KeepsTheNewestLinesOnlyWhileTheCountsCountThemAll) {
    ConsolePanel console;
    const std::size_t total = ConsolePanel::kMaxEntries + 5;
    for (std::size_t i = 0; i < total; ++i) console.OnLogMessage("line " + std::to_string(i), "", ConsoleSeverity::Log);
    EXPECT_EQ(console.Entries().size(), ConsolePanel::kMaxEntries);
    EXPECT_EQ(console.Entries().front().message, "line 5");
    EXPECT_EQ(console.Entries().back().message, "line " + std::to_string(total - 1));
    EXPECT_EQ(console.GetCount(ConsoleSeverity::Log), total);
    EXPECT_EQ(console.GetCount(ConsoleSeverity::Assert), 0u);
}

TEST(DebugConsole, StopsListeningWhenThePanelIsGone) {
    std::size_t heard = 0;
    {
        PanelStage stage(false);
        stage.runner.Step();
        engine::Log::Info("heard");
        heard = stage.cheat->Console().GetCount(ConsoleSeverity::Log);
    }
    // At least one, not exactly one, because lines logged while the stage started may be counted
    // too.
    EXPECT_GE(heard, 1u);
    engine::Log::Info("after the engine is gone");  // no panel left to call: must not crash
}

}  // namespace
