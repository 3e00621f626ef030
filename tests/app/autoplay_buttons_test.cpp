// The automatic player's buttons: it presses only the ones it goes on with, the most wanted
// first, after looking at them for a moment, and only where a finger would really reach them;
// after a few lost tries of one boss it takes the offered rebirth once per lost try.

#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "engine/ui_support/UiStage.h"

namespace {

using ui_test::Journal;

class AutoplayButtonsTest : public ::testing::Test {
protected:
    // Runs `seconds` of frames with the player acting before each.
    void Play(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            player.BeforeFrame();
            stage.runner.Step();
        }
    }

    // Plays until the next press (at most `seconds`) and hands back what was pressed.
    Journal NextPress(double seconds = 3.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && stage.journal.empty(); ++i) {
            player.BeforeFrame();
            stage.runner.Step();
        }
        return stage.Take();
    }

    ui_test::UiStage stage;
    bloomhold::AutoPlayer player{stage.runner.engine()};
};

TEST_F(AutoplayButtonsTest, OnlyAKnownButtonIsPressedAndOnlyAfterLookingAtIt) {
    stage.Button("BtnWatchVideo", {340, 800, 400, 150});
    stage.Button("BtnClose", {800, 1500, 150, 150});
    Play(0.4);
    EXPECT_TRUE(stage.journal.empty());  // still looking
    Play(0.6);
    EXPECT_EQ(stage.Take(), (Journal{"BtnClose.click"}));
    Play(3.0);  // pressed again and again while it stays; the video never
    for (const auto& entry : stage.journal) EXPECT_EQ(entry, "BtnClose.click");
    EXPECT_EQ(player.Stats().buttonTaps, static_cast<std::int64_t>(1 + stage.journal.size()));
}

TEST_F(AutoplayButtonsTest, TheMostWantedButtonGoesFirstAndNamesIgnoreCase) {
    stage.Button("BtnClose", {800, 1500, 150, 150});
    stage.Button("btnclaim", {340, 400, 400, 150});
    Play(1.0);
    EXPECT_EQ(stage.Take(), (Journal{"btnclaim.click"}));
}

TEST_F(AutoplayButtonsTest, AButtonUnderAnotherElementOrSwitchedOffIsLeftAlone) {
    stage.Button("BtnClose", {800, 1500, 150, 150});
    stage.ImagePanel("Cover", {700, 1400, 400, 400});  // later sibling: drawn over the button
    engine::Button& claim = stage.Button("BtnClaim", {340, 400, 400, 150});
    claim.SetInteractable(false);
    Play(2.0);
    EXPECT_TRUE(stage.journal.empty());
    EXPECT_EQ(player.Stats().buttonTaps, 0);
}

TEST_F(AutoplayButtonsTest, AfterAFewLostTriesTheRebirthIsTakenOncePerLostTry) {
    stage.Button("BtnRestart", {340, 1000, 400, 150});
    stage.Button("BtnReloadMission", {340, 700, 400, 150});
    // Two lost tries: the boss is tried again.
    player.FightFailed();
    player.FightFailed();
    EXPECT_EQ(NextPress(), (Journal{"BtnRestart.click"}));
    // The third: the rebirth; while no rebirth follows (still cooling down), the restart again.
    player.FightFailed();
    EXPECT_EQ(NextPress(), (Journal{"BtnReloadMission.click"}));
    EXPECT_EQ(NextPress(), (Journal{"BtnRestart.click"}));
    EXPECT_EQ(NextPress(), (Journal{"BtnRestart.click"}));
    // The next lost try offers the rebirth once more.
    player.FightFailed();
    EXPECT_EQ(NextPress(), (Journal{"BtnReloadMission.click"}));
    // A clear starts the count again.
    player.Clear();
    EXPECT_EQ(player.FailuresInRow(), 0);
}

}  // namespace
