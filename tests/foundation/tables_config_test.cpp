// ConfigTables over the minimal fixture set: load order and first rows, the lookups and
// their orders, the last mission, the coin and diamond rewards, and the process-wide
// tables that never run on a half-loaded set.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/LanguageTable.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/OwnerTables.h"
#include "foundation/tables/TableError.h"
#include "support/ProcessGuard.h"
#include "tables_test_support.h"

namespace {

using bloomhold::ConfigTables;
using bloomhold::TableError;
using bloomhold::TableErrorKind;

// Loads on first use and shares the result, which is const so that no test can alter what another
// sees. If the load throws, the static stays unset and the next call tries again.
const ConfigTables& Minimal() {
    static const ConfigTables tables = ConfigTables::Load(tables_test::MinimalLoader());
    return tables;
}

TEST(ConfigTables, TakesTheFirstRowOfTheOneRowTables) {
    EXPECT_EQ(Minimal().gameConfig.petMaxLevel, 80);  // the second row says 1
    EXPECT_EQ(Minimal().gameConfig.BeforeRebornBlood1, "900000");
    EXPECT_FLOAT_EQ(Minimal().endlessConfig.endlessCreatBulletInterval, 0.25f);
    EXPECT_EQ(Minimal().hormoneConfig.hormoneEnemyID, 7);
    EXPECT_EQ(Minimal().kidnapConfig.secondUsePetID, 2);
}

TEST(ConfigTables, BackgroundsRunFromTheHighestUnlockMissionDown) {
    // The keys are unlock missions in falling order, so a walk from the front meets the highest
    // unlocked one first: for mission 15 it passes 30 and stops at 10.
    EXPECT_EQ(Minimal().bgInfos.Keys(), (std::vector<std::int32_t>{30, 10, 1}));
    EXPECT_EQ(Minimal().bgInfos.At(10).path, "Textures/BG/bg02");
}

TEST(ConfigTables, KeepsFileOrderAndBothHeroFormIndexes) {
    EXPECT_EQ(Minimal().chartEnemyIds, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(Minimal().chartEnemyInfos.Keys(), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(Minimal().missionInfos.Keys().front(), -3);
    // One index goes from unlock level to form id, the other from form id to the row, so level 3
    // leads to form 2 and then to "Bloom".
    EXPECT_EQ(Minimal().playerIdByUnlockLevel.At(3), 2);
    EXPECT_EQ(Minimal().playerInfos.At(2).name, "Bloom");
    EXPECT_EQ(Minimal().petLockPosInfos.Size(), 6u);
    EXPECT_TRUE(Minimal().petLockPosInfos.At(4).bLock);
}

TEST(ConfigTables, TheLastMissionIsTheHighestKeyNotTheRowCount) {
    EXPECT_EQ(Minimal().missionInfos.Size(), 11u);  // four of them tutorial rows
    // Eleven rows reach up to mission 100 because the fixture leaves gaps, so a row count would
    // give the wrong end.
    EXPECT_EQ(Minimal().LastMission(), 100);

    const ConfigTables empty = ConfigTables::Load(tables_test::MinimalLoader("empty_mission_table"));
    EXPECT_TRUE(empty.missionInfos.Empty());
    // With no rows there is no highest key, and the answer is 0 instead of an error.
    EXPECT_EQ(empty.LastMission(), 0);
}

TEST(ConfigTables, MissionCoinRewardReadsTheRowOfTheTensBelow) {
    // The row used is the multiple of ten strictly below the mission, but at least 10. Mission 21
    // reads row 20, mission 20 itself still reads row 10, and missions 1 and -3 are lifted to row
    // 10.
    const std::pair<int, const char*> cases[] = {{1, "1010"},  {15, "1010"}, {20, "1010"}, {21, "1020"},
                                                 {30, "1020"}, {31, "1030"}, {101, "1100"}, {-3, "1010"}};
    for (const auto& [mission, coins] : cases) EXPECT_EQ(Minimal().GetMissionCoinReward(mission), coins) << mission;

    // Without an argument the mission comes from the preferences, so an in-memory store stands in
    // for the saved one. A stored 25 then reads row 20.
    engine::ScopedMemoryPrefs prefs;
    EXPECT_EQ(Minimal().GetMissionCoinReward(), "1010");  // "CurMission" defaults to 1
    prefs.Store().SetInt("CurMission", 25);
    EXPECT_EQ(Minimal().GetMissionCoinReward(), "1020");
}

TEST(ConfigTables, LastRebornDiamondRewardReadsTheStoredMission) {
    engine::ScopedMemoryPrefs prefs;
    EXPECT_EQ(Minimal().GetLastRebornDiamondReward(), "50");  // before any rebirth: row 0
    prefs.Store().SetInt("LastRebornMission", 21);
    EXPECT_EQ(Minimal().GetLastRebornDiamondReward(), "71");
    // The stored mission is looked up exactly, with no rounding to tens, so a mission without a
    // row throws.
    prefs.Store().SetInt("LastRebornMission", 22);
    EXPECT_THROW((void)Minimal().GetLastRebornDiamondReward(), bloomhold::MissingKeyError);
}

TEST(ConfigTables, AMissingRowIsAMissingKeyErrorNamingTheTable) {
    // The exception is caught by hand because its text matters too: it has to name both the index
    // and the key.
    try {
        (void)Minimal().missionInfos.At(101);
        FAIL();
    } catch (const bloomhold::MissingKeyError& e) {
        EXPECT_NE(std::string(e.what()).find("MissionInfo by mission"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("101"), std::string::npos) << e.what();
    }
}

// The process-wide tables come from the engine's text assets; a copy of the minimal set
// in a scratch folder stands in for the shipped ones.
class ProcessTables : public ::testing::Test {
protected:
    // Members are destroyed after TearDown and in reverse order, so the guard's clean-up comes
    // after the folder is deleted and its path is gone.
    process_test::ProcessGuard guard_;  // first, so it ends last

    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Clearing it first removes what an interrupted run with the same id may have left.
        root_ = std::filesystem::temp_directory_path() / ("bloomhold_tables_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::copy(tables_test::FixtureDir("minimal"), root_, std::filesystem::copy_options::recursive);
        engine::TextAssets::SetRoot(root_);
    }
    void TearDown() override {
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& table, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the new text is on disk
        // before a test loads the table.
        std::ofstream(root_ / "Jsons" / (table + ".json"), std::ios::trunc) << text;
    }
    std::filesystem::path root_;
};

TEST_F(ProcessTables, AFailedLoadStopsTheGameAndIsNotRetried) {
    // Two rows with id 1 make the load fail on a duplicate key.
    Write("PetInfo", R"({"data":[{"id":1},{"id":1}]})");
    std::string first;
    try {
        (void)ConfigTables::Get();
        FAIL() << "expected a TableError";
    } catch (const TableError& e) {
        first = e.what();
        EXPECT_EQ(e.Kind(), TableErrorKind::DuplicateKey);
    }
    Write("PetInfo", R"({"data":[{"id":1}]})");  // mended on disk: still the same error
    try {
        (void)ConfigTables::Get();
        FAIL() << "expected the same TableError again";
    } catch (const TableError& e) {
        EXPECT_EQ(first, e.what());
    }
    ConfigTables::Install(nullptr);  // forgetting the failure loads afresh
    // A single pet shows that the mended file was really read this time.
    EXPECT_EQ(ConfigTables::Get().petInfos.Size(), 1u);
}

TEST_F(ProcessTables, LoadsOnceAndHandsOutTheSameTables) {
    const ConfigTables& a = ConfigTables::Get();
    // Emptying the file after the first load exposes a second read: the last mission would then
    // drop from 100 to 0.
    Write("MissionInfo", R"({"data":[]})");
    const ConfigTables& b = ConfigTables::Get();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.LastMission(), 100);
}

TEST(OwnerTables, SkillCostsAreKeyedByPositionWhateverTheirIds) {
    const auto costs = bloomhold::LoadSkillCostInfos(tables_test::MinimalLoader());
    // Row ids play no part in the lookup: the first row has id 5 and is found under 0.
    EXPECT_EQ(costs.Keys(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(costs.At(0).id, 5);
    EXPECT_EQ(costs.At(0).upgradeCosts, (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(costs.At(2).learnMission, 12);
}

TEST(OwnerTables, IndexTheirTablesByTheOwnersKeys) {
    const auto loader = tables_test::MinimalLoader();
    EXPECT_EQ(bloomhold::LoadSkillInfos(loader).At(2).type, "FillIntervalPlus");
    EXPECT_FLOAT_EQ(bloomhold::LoadSoundInfos(loader).At("Btnpress").delayTime, 0.5f);
}

TEST(LanguageTable, TakesScreenTextsFirstAndRefusesAnIdTwice) {
    const auto table = bloomhold::LanguageTable::Load(tables_test::MinimalLoader());
    EXPECT_EQ(table.Entries().Keys(), (std::vector<std::string>{"ui_claim", "boss_come"}));
    EXPECT_EQ(table.Text("ui_claim", "cn"), "领取");
    EXPECT_EQ(table.Text("boss_come", "en"), "The boss is coming");

    try {
        (void)bloomhold::LanguageTable::Build({{"same", "a", "b"}}, {{"same", "c", "d"}});
        FAIL();
    } catch (const TableError& e) {
        EXPECT_EQ(e.Kind(), TableErrorKind::DuplicateKey);
        EXPECT_EQ(e.Asset(), "Jsons\\LanguageInfo");
        EXPECT_EQ(e.Row(), 0u);
    }
}

TEST(LanguageTable, AnUnknownIdOrLanguageLogsAndGivesTheId) {
    const auto table = bloomhold::LanguageTable::Build({{"ui_claim", "Claim", "领取"}}, {});
    // Echo is switched off to keep the expected errors out of the test output; the capture still
    // receives them. The setting is shared by the process, so it is switched back on at the end.
    engine::Log::SetEchoEnabled(false);
    engine::LogCapture log;
    EXPECT_EQ(table.Text("nope", "en"), "nope");
    EXPECT_TRUE(log.Contains("未包含此语言id==nope"));
    // A known id in an unknown language also yields the id, not the text of another language.
    EXPECT_EQ(table.Text("ui_claim", "fr"), "ui_claim");
    EXPECT_TRUE(log.Contains("未包含此语言类型==ui_claim"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);
    engine::Log::SetEchoEnabled(true);
}

TEST_F(ProcessTables, TheLanguageTableAnswersInTheStoredLanguage) {
    engine::ScopedMemoryPrefs prefs;
    EXPECT_EQ(bloomhold::LanguageTable::GetText("ui_claim"), "Claim");  // "LangugeCurrent" defaults to "en"
    // The language is read at the time of the call, so a change takes effect without loading the
    // table again.
    prefs.Store().SetString("LangugeCurrent", "cn");
    EXPECT_EQ(bloomhold::LanguageTable::GetText("boss_come"), "首领来了");
}

TEST(OrderedMap, EnumeratesInInsertionOrderAndNamesBadKeys) {
    bloomhold::OrderedMap<int, std::string> map("Test by id");
    map.Add(30, "c");
    map.Add(10, "a");
    map.Add(20, "b");
    EXPECT_EQ(map.Keys(), (std::vector<int>{30, 10, 20}));
    EXPECT_THROW(map.Add(10, "again"), bloomhold::DuplicateKeyError);
    EXPECT_EQ(map.At(10), "a");  // the failed add changed nothing
    EXPECT_TRUE(map.Remove(30));
    EXPECT_FALSE(map.Remove(30));
    EXPECT_EQ(map.Keys(), (std::vector<int>{10, 20}));
    // Removing the front entry moves the later ones up. Looking up 20 afterwards checks that the
    // key index still points at the right entry.
    EXPECT_EQ(map.At(20), "b");
    // Find reports a missing key with a null pointer, where At throws.
    EXPECT_EQ(map.Find(99), nullptr);
    try {
        (void)map.At(99);
        FAIL();
    } catch (const bloomhold::MissingKeyError& e) {
        EXPECT_STREQ(e.what(), "Test by id: no key 99");
    }
}

}  // namespace
