#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/tables/ConfigTables.h"
#include "program_test_support.h"

namespace {

using namespace program_test;

// The mission lines without their times, and the summary without its wall time: what a
// repeated run must give again.
std::vector<std::string> Comparable(const RunResult& run) {
    std::vector<std::string> lines = run.MissionLines();
    nlohmann::json summary = run.Summary();
    summary.erase("wall_seconds");
    lines.push_back(summary.dump());
    return lines;
}

int FirstBegunMission(const RunResult& run) {
    static const std::regex begun(R"(\] begun +mission (-?\d+) )");
    for (const auto& line : run.MissionLines()) {
        std::smatch m;
        if (std::regex_search(line, m, begun)) return std::stoi(m[1]);
    }
    return INT32_MIN;
}

// The coins shown on the run's first "begun" line: what the saved game starts with.
std::string FirstBegunCoins(const RunResult& run) {
    static const std::regex begun(R"(\] begun +mission -?\d+ +coins (\S+) )");
    for (const auto& line : run.MissionLines()) {
        std::smatch m;
        if (std::regex_search(line, m, begun)) return m[1];
    }
    return "<none>";
}

TEST(ProgramRunTest, HelpAndBadOptionsAnswerWithoutStartingTheGame) {
    RunResult help = RunBloomhold({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--autoplay"), std::string::npos);
    EXPECT_TRUE(help.err.empty());

    RunResult bad = RunBloomhold({"--seconds", "soon"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("bloomhold: --seconds needs a number"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("usage: bloomhold"), std::string::npos);
}

TEST(ProgramRunTest, AFreshPlayerBeginsTheTutorialAndTheRunEndsWithItsSummary) {
    TempDir dir;
    RunResult run = Autoplay(dir.Path(), 20, 3);
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_FALSE(run.MissionLines().empty()) << run.out;
    EXPECT_EQ(FirstBegunMission(run), -3);
    const nlohmann::json summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.out;
    for (const char* key : {"missions_cleared", "highest_mission", "current_mission", "rebirths", "game_seconds",
                            "wall_seconds", "coins", "diamonds", "stars", "hero_level", "pets_owned", "pets_placed",
                            "skills_learned", "quests_claimed", "daily_claims", "wheel_spins", "boxes_opened",
                            "windows_opened"})
        EXPECT_TRUE(summary.contains(key)) << key;
    EXPECT_NEAR(summary["game_seconds"].get<double>(), 20.0, 0.05);
    EXPECT_EQ(summary["seed"], 3);
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(dir / "bloomhold.log"));
}

TEST(ProgramRunTest, TheSameSeedAndOptionsGiveTheSameLines) {
    TempDir a, b;
    // Long enough for the player's rounds of the quest, wheel and boost screens.
    RunResult first = Autoplay(a.Path(), 400, 11);
    RunResult second = Autoplay(b.Path(), 400, 11);
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(Comparable(first), Comparable(second));
    // The times in the lines are game times, so they match too.
    EXPECT_EQ(first.MissionLines(), second.MissionLines());
}

TEST(ProgramRunTest, QuittingAndStartingAgainContinuesWhereTheGameWas) {
    TempDir dir;
    RunResult first = Autoplay(dir.Path(), 60, 21);
    ASSERT_EQ(first.code, 0) << first.err;
    const nlohmann::json before = first.Summary();

    RunResult second = Autoplay(dir.Path(), 30, 22);
    ASSERT_EQ(second.code, 0) << second.err;
    // A tutorial left unfinished goes on at mission 1; otherwise at the stored mission.
    const int stored = before["current_mission"].get<int>();
    EXPECT_EQ(FirstBegunMission(second), stored < 1 ? 1 : stored);
    const nlohmann::json after = second.Summary();
    EXPECT_GE(after["highest_mission"].get<int>(), before["highest_mission"].get<int>());
    EXPECT_GE(after["current_mission"].get<int>(), stored);
    // Currencies are never lost across the restart (no rebirth in these few seconds); coins
    // may be spent later in the run (the tutorial's hero upgrade), so the start is compared.
    ASSERT_EQ(after["rebirths"], 0);
    using bloomhold::BigNumberUtil;
    EXPECT_EQ(FirstBegunCoins(second), before["coins"].get<std::string>());
    EXPECT_TRUE(
        BigNumberUtil::GreaterOrEqual(after["diamonds"].get<std::string>(), before["diamonds"].get<std::string>()));
}

TEST(ProgramRunTest, AnUnusableDataDirectoryIsNamedAndNothingRuns) {
    TempDir dir;
    std::ofstream(dir / "file") << "not a folder";
    RunResult run = Autoplay(dir / "file", 5, 1);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find((dir / "file").string()), std::string::npos) << run.err;
}

TEST(ProgramRunTest, ABrokenTableStopsTheRunWithTheTablesMessage) {
    TempDir dir;
    const fs::path assets = dir / "assets";
    fs::copy(BLOOMHOLD_ASSETS_DIR, assets, fs::copy_options::recursive);
    std::ofstream(assets / "Jsons" / "MissionInfo.json", std::ios::trunc) << "{\"data\": [ {\"mission\": \"one\"";
    bloomhold::ConfigTables::Install(nullptr);  // forget the tables other tests loaded
    RunResult run = RunBloomhold({"--headless", "--seconds", "5", "--data-dir", (dir / "data").string()},
                        Env({{"BLOOMHOLD_ASSETS", assets.string()}}));
    bloomhold::ConfigTables::Install(nullptr);  // and the failure, for the tests after this one
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("MissionInfo"), std::string::npos) << run.err;
}

TEST(ProgramRunTest, AMissingAssetsFolderIsNamed) {
    TempDir dir;
    RunResult run = RunBloomhold({"--headless", "--seconds", "5", "--data-dir", (dir / "data").string()},
                        Env({{"BLOOMHOLD_ASSETS", (dir / "nowhere").string()}}));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("nowhere"), std::string::npos) << run.err;
}

}  // namespace
