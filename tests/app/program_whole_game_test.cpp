// The automatic player plays the whole game through the real program: beside the fights it
// claims quests, spins the wheel, earns ad-store boxes, takes boosts, learns skills and places
// pets, and the summary tells it from the saved game and the windows the run opened.
#include <gtest/gtest.h>

#include <string>

#include "program_test_support.h"

namespace {

using namespace program_test;

int Opened(const nlohmann::json& summary, const char* window) {
    const nlohmann::json& opened = summary["windows_opened"];
    return opened.contains(window) ? opened[window].get<int>() : 0;
}

TEST(ProgramWholeGameTest, TwentyMinutesOfAFreshGameUseTheMetaScreensAndTheSummarySaysSo) {
    TempDir dir;
    const RunResult start = Autoplay(dir.Path() / "fresh", 0.02, 3);
    ASSERT_EQ(start.code, 0) << start.err;
    const nlohmann::json fresh = start.Summary();
    ASSERT_TRUE(fresh.is_object()) << start.out;

    const RunResult run = Autoplay(dir.Path() / "game", 1200, 3);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 1200.0, 0.1) << "game time stood still:\n" << run.err;
    // A fresh game holds the tutorial's own hero and pets (the tutorial's rebirth takes them
    // back); what the player earns itself grows from there.
    for (const char* field : {"hero_level", "skills_learned", "quests_claimed", "wheel_spins", "boxes_opened"})
        EXPECT_GT(summary[field].get<int>(), fresh[field].get<int>()) << field << "\n" << run.out;
    EXPECT_GE(summary["pets_placed"].get<int>(), 1);
    EXPECT_LE(summary["pets_placed"].get<int>(), summary["pets_owned"].get<int>());
    // Opened by the player's own presses (none of these opens by itself).
    for (const char* window : {"QuestWindow", "WheelWindow", "PetWindow", "PlayerWindow", "WatchVideoAddCoinWindow"})
        EXPECT_GE(Opened(summary, window), 1) << window;
    EXPECT_EQ(Opened(summary, "LoadingWindow"), 1);
    // A window's count is of its openings: far fewer than the frames of the run.
    for (const auto& item : summary["windows_opened"].items()) EXPECT_LT(item.value().get<int>(), 1000) << item.key();

    // Back after two hours away the same day: the offline earnings (or the day's reward, if
    // it is still there) are offered on loading and taken, and the game goes on.
    const RunResult back = RunBloomhold({"--headless", "--autoplay", "--seconds", "60", "--seed", "3", "--away", "7200",
                                         "--data-dir", (dir.Path() / "game").string()});
    ASSERT_EQ(back.code, 0) << back.err;
    const nlohmann::json again = back.Summary();
    EXPECT_NEAR(again["game_seconds"].get<double>(), 60.0, 0.1) << "a popup held the game:\n" << back.err;
    EXPECT_EQ(Opened(again, "OfflineWindow") + Opened(again, "DailyWindow"), 1) << back.out;
    EXPECT_GE(again["daily_claims"].get<int>(), 1) << back.out;
}

}  // namespace
