// The debug panel in pictures: the program's --debug-panel draws it over the game (collapsed
// to its FPS button), and the whole-screen window a click opens is drawn by the same road.

#include <gtest/gtest.h>

#include <string>

#include "debug/panel/Cheat.h"
#include "debug/scene/DebugPanelScene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "screenshot/screenshot_test_support.h"

namespace {

using screenshot_test::Png;

// Runs the program with given arguments and compares the pictures it writes, or draws the panel
// inside the test itself. Pictures go to a scratch directory, and the last run's error output is
// kept for failure messages.
class DebugPanelPicture : public ::testing::Test {
protected:
    int Run(const std::vector<std::string>& args) {
        const screenshot_test::ProgramRun run = screenshot_test::RunProgram(args);
        err_ = run.err;
        return run.code;
    }

    screenshot_test::ScratchDir dir_{"panel-shot"};
    std::string err_;
};

TEST_F(DebugPanelPicture, TheProgramDrawsTheCollapsedPanelOverTheGameOnlyWhenAskedTo) {
    const auto plain = dir_ / "plain.png";
    const auto panel = dir_ / "panel.png";
    // Both runs use the same seed and moment, so the panel is the only intended difference.
    // Separate data directories keep one run's saves out of the other.
    ASSERT_EQ(Run({"--headless", "--seed", "4", "--data-dir", (dir_ / "a").string(), "--screenshot", plain.string(), "--at", "5"}), 0)
        << err_;
    ASSERT_EQ(Run({"--headless", "--debug-panel", "--seed", "4", "--data-dir", (dir_ / "b").string(), "--screenshot", panel.string(),
                   "--at", "5"}),
              0)
        << err_;
    const Png a(plain), b(panel);
    ASSERT_TRUE(a.Loaded());
    ASSERT_TRUE(b.Loaded());
    // Inside the 250 x 150 pixel window the pictures differ; well outside it they agree.
    int differing = 0;
    // The grid has 14 rows of 24 points, 336 in all. More than 200 must differ, which leaves room
    // for points where the panel and the game happen to share a colour.
    for (int y = 5; y < 145; y += 10)
        for (int x = 5; x < 245; x += 10) differing += a.AtTopLeft(x, y) != b.AtTopLeft(x, y) ? 1 : 0;
    EXPECT_GT(differing, 200);
    for (int y = 1000; y < 1900; y += 100)
        for (int x = 300; x < 1080; x += 100) EXPECT_TRUE(a.AtTopLeft(x, y) == b.AtTopLeft(x, y)) << x << "," << y;
}

TEST_F(DebugPanelPicture, AClickOnFpsCoversTheWholeScreen) {
    engine::ScopedMemoryPrefs prefs;
    // Reset here and again after the inner block; the block ends the runner first, so the scene is
    // gone before the singletons are cleared.
    bloomhold::Singletons::ResetAll();
    {
        engine::HeadlessRunner runner;
        auto cheat = bloomhold::BuildDebugPanel(runner.scene());
        cheat->ShowAtStart();
        // The panel's items exist only once a frame has drawn them.
        runner.Step();
        auto& ui = engine::ImmediateUi::Of(runner.engine());
        // If there were several buttons the last would win; the collapsed panel is expected to
        // offer just the FPS one.
        engine::Vec2 fps{};
        for (const auto& item : ui.Items())
            if (item.kind == engine::GuiItem::Kind::Button) fps = item.screenCenter;
        // Immediate items are not scene objects, so the tap goes to a screen position.
        engine::UiDriver(runner).Tap(fps);
        runner.Step();
        const auto file = dir_ / "expanded.png";
        // SaveScreenshot returns an error text, so a failure prints its cause.
        ASSERT_EQ(engine::sdl::SaveScreenshot(runner.scene(), file), "");
        screenshot_test::KeepToLookAt(file, "debug-panel-expanded.png");
        // The point checked below, (1070, 1910), lies far outside the collapsed 250 x 150 window,
        // so only an expanded one can darken it.
        const Png shot(file);
        ASSERT_TRUE(shot.Loaded());
        // The window's dark background reaches the bottom-right corner.
        EXPECT_LT(shot.AtTopLeft(1070, 1910).r, 0x30) << shot.AtTopLeft(1070, 1910).r;
    }
    bloomhold::Singletons::ResetAll();
}

}  // namespace
