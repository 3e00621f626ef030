// A broken table among the installed ones stops the program at start-up with the table's
// named error and code 1, whether the game reads it at once or only when a screen opens.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "foundation/tables/ConfigTables.h"
#include "program_test_support.h"

namespace {

using namespace program_test;

// A copy of the shipped assets with `from` replaced by `to` in one table's text.
fs::path AssetsWith(const TempDir& dir, const std::string& table, const std::string& from, const std::string& to) {
    const fs::path assets = dir / "assets";
    fs::copy(BLOOMHOLD_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path file = assets / "Jsons" / (table + ".json");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string changed = std::regex_replace(text, std::regex(from), to, std::regex_constants::format_first_only);
    EXPECT_NE(changed, text) << "the pattern must change " << table;
    std::ofstream(file, std::ios::trunc) << changed;
    return assets;
}

TEST(ProgramTablesTest, ABrokenTableStopsTheStartWithItsFileRowAndField) {
    struct Case {
        const char* table;
        const char* from;
        const char* to;
        const char* named;  // what the message must hold
    };
    const Case cases[] = {
        // A wave that would allocate until the machine runs out of memory.
        {"MissionInfo", R"("enemyCounts":\s*\[\s*\d+)", R"("enemyCounts": [2000000000)",
         R"(table "Jsons\MissionInfo" row 0 field "enemyCounts[0]")"},
        // Tables a screen reads only later.
        {"GuideInfo", R"("stepId":\s*1\b)", R"("stepId": 9)", R"(table "Jsons\GuideInfo" row 1 field "stepId")"},
        {"SkillInfo", R"("cooldown":\s*[\d.]+)", R"("cooldown": 0)", R"(table "Jsons\SkillInfo" row 0 field "cooldown")"},
        {"SoundInfo", R"("delayTime":\s*[\d.]+)", R"("delayTime": 1e999)", R"(table "Jsons\SoundInfo" row 0 field "delayTime")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TempDir dir;
        const fs::path assets = AssetsWith(dir, c.table, c.from, c.to);
        bloomhold::ConfigTables::Install(nullptr);  // forget the tables other tests loaded
        RunResult run = RunBloomhold({"--headless", "--seconds", "5", "--data-dir", (dir / "data").string()},
                                     Env({{"BLOOMHOLD_ASSETS", assets.string()}}));
        bloomhold::ConfigTables::Install(nullptr);  // and the failure, for the tests after this one
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

}  // namespace
