#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TextAssets.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "foundation/tables/ConfigTables.h"
#include "program_test_support.h"
#include "support/ProcessGuard.h"

namespace {

using namespace program_test;

int Count(const RunResult& run, const std::string& event) {
    int n = 0;
    for (const auto& line : run.MissionLines())
        if (line.find("] " + event + " ") != std::string::npos) ++n;
    return n;
}

// The automatic player, left alone with a fresh game for a few minutes of game time, follows
// the tutorial through its fights and its scripted rebirth into the real missions.
TEST(ProgramSmokeTest, TheAutomaticPlayerPlaysThroughTheTutorialIntoTheMissions) {
    TempDir dir;
    RunResult run = Autoplay(dir.Path(), 150, 1);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json summary = run.Summary();
    EXPECT_GE(summary["missions_cleared"].get<int>(), 3) << run.out;
    EXPECT_EQ(summary["missions_cleared"].get<int>(), Count(run, "cleared"));
    EXPECT_GE(summary["current_mission"].get<int>(), 1) << run.out;
}

// A returning player who has met every zombie (so no bestiary notice holds the clears) goes
// on from the stored mission and clears real missions, earning coins.
TEST(ProgramSmokeTest, TheAutomaticPlayerClearsMissionsOfAReturningPlayer) {
    TempDir dir;
    process_test::ProcessGuard process;  // the zombie ids come from the shipped tables
    {
        engine::SqlitePreferenceStore store(dir / "prefs.sqlite");
        store.SetInt("GuidedFight", 1);
        store.SetInt("CurMission", 1);
        std::string met = "{\"values\":[";
        bool first = true;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) {
            met += (first ? "" : ",") + std::to_string(id);
            first = false;
        }
        store.SetString("UnlockEnemyIds", met + "]}");
        ASSERT_TRUE(store.Save());
    }
    RunResult run = Autoplay(dir.Path(), 240, 2);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json summary = run.Summary();
    EXPECT_GE(summary["missions_cleared"].get<int>(), 2) << run.out;
    EXPECT_GT(summary["current_mission"].get<int>(), 1) << run.out;
    EXPECT_NE(summary["coins"], "0") << run.out;
}

}  // namespace
