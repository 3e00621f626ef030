// The start-up checks of the tables: the shipped tables pass, and one broken value in any
// table (a huge wave, an unknown id, a zero rate, a gap in the missions or the tutorial, an
// empty table, a torn table the game reads only later) stops the check with the named error.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/TableError.h"
#include "foundation/tables/TableRules.h"
#include "tables_test_support.h"

namespace {

using bloomhold::TableError;
using bloomhold::TableErrorKind;
using Json = nlohmann::json;

// Changes the rows of one table; gives the file row it broke (nothing: no row is named).
using Patch = std::function<std::optional<std::size_t>(Json& rows)>;

// The shipped tables, with `patch` applied to the rows of `table`.
bloomhold::JsonTableLoader ShippedWith(std::string table, Patch patch, std::optional<std::size_t>* brokenRow) {
    auto shipped = tables_test::FolderSource({std::filesystem::path(BLOOMHOLD_ASSETS_DIR)});
    // Has to come before the patch is used: TheShippedTablesPass hands over an empty function, and
    // calling that would throw. brokenRow is left untouched.
    if (table.empty()) return bloomhold::JsonTableLoader(shipped);
    // Applied once, so the row is known before the check runs.
    auto text = shipped("Jsons\\" + table);
    // The patch edits parsed JSON and sees only the rows under "data", so the rest of the document
    // stays as shipped.
    Json root = Json::parse(*text);
    *brokenRow = patch(root["data"]);
    const std::string broken = root.dump();
    // Captures by value because the loader outlives this call. The patched text is returned on
    // each request for the table, so a table read more than once shows the same broken value.
    return bloomhold::JsonTableLoader([shipped, table, broken](std::string_view path) -> std::optional<std::string> {
        if (path == "Jsons\\" + table) return broken;
        return shipped(path);
    });
}

// Runs the start-up sequence in order: the tables must load before their rules can be checked, and
// the owner check takes the loader as well as the loaded tables. A broken value may be caught at
// any of the three steps, and the cases below don't depend on which.
void CheckAll(const bloomhold::JsonTableLoader& loader) {
    const bloomhold::ConfigTables tables = bloomhold::ConfigTables::Load(loader);
    bloomhold::CheckConfigTables(tables);
    bloomhold::CheckOwnerTables(tables, loader);
}

// The file row of the first row whose `key` is `value`.
std::size_t RowWith(Json& rows, const char* key, int value, const std::function<void(Json&)>& change) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i][key] == value) {
            // Edits the row in place through the reference. Only the first match is changed, and
            // its index is what the error is expected to report.
            change(rows[i]);
            return i;
        }
    // Without this a key or value that matches nothing would leave the table intact, and the case
    // would fail later with a misleading message.
    throw std::logic_error("no such row");
}

// One change to a shipped table and the error it must cause. There is no expected row here,
// because the patch returns it when it is applied.
struct RuleCase {
    const char* name;
    // Asset name without the "Jsons\\" prefix, which ShippedWith and the test add themselves.
    const char* table;
    Patch patch;
    TableErrorKind kind;
    // Empty when the error names no field, as for an empty table.
    const char* field;
};

// Prints the case name, since the patch is a function object with no readable form.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class BrokenRule : public ::testing::TestWithParam<RuleCase> {};

// The baseline for the broken cases: they blame the patched value for the error, which holds only
// while the unpatched tables pass.
TEST(TableRules, TheShippedTablesPass) {
    std::optional<std::size_t> none;
    EXPECT_NO_THROW(CheckAll(ShippedWith("", {}, &none)));
}

TEST_P(BrokenRule, StopsTheCheckNamingTableRowAndField) {
    const RuleCase& c = GetParam();
    std::optional<std::size_t> row;
    // Stays outside the try block, so a patch that finds no row fails the test instead of reaching
    // the handler. It also fills in the row before the check runs.
    const auto loader = ShippedWith(c.table, c.patch, &row);
    try {
        CheckAll(loader);
        FAIL() << "expected a TableError for " << c.name;
    } catch (const TableError& e) {
        EXPECT_EQ(e.Kind(), c.kind) << e.what();
        EXPECT_EQ(e.Asset(), std::string("Jsons\\") + c.table) << e.what();
        // Compares optionals, so a patch that returned nothing requires an error without a row.
        EXPECT_EQ(e.Row(), row) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
    }
}

// Most patches look rows up by id or mission number, because the error reports the position in the
// file, which need not match the id. The huge wave uses 2000000000 since that still fits a 32-bit
// integer: it gets past the type check and has to be stopped by the range rule.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenRule,
    ::testing::Values(
        RuleCase{"huge_wave", "MissionInfo",
                 [](Json& rows) { return RowWith(rows, "mission", 7, [](Json& r) { r["enemyCounts"][0] = 2000000000; }); },
                 TableErrorKind::OutOfRange, "enemyCounts[0]"},
        RuleCase{"zero_count", "MissionInfo",
                 [](Json& rows) { return RowWith(rows, "mission", 3, [](Json& r) { r["enemyCounts"][0] = 0; }); },
                 TableErrorKind::OutOfRange, "enemyCounts[0]"},
        RuleCase{"unknown_zombie", "MissionInfo",
                 [](Json& rows) { return RowWith(rows, "mission", 12, [](Json& r) { r["enemyIds"][0] = 9999; }); },
                 TableErrorKind::UnknownId, "enemyIds[0]"},
        RuleCase{"counts_without_ids", "MissionInfo",
                 [](Json& rows) { return RowWith(rows, "mission", 5, [](Json& r) { r["enemyCounts"].push_back(1); }); },
                 TableErrorKind::ListMismatch, "enemyCounts"},
        RuleCase{"mission_gap", "MissionInfo",
                 [](Json& rows) -> std::optional<std::size_t> {
                     // RowWith serves only to find the index here, so its change does nothing.
                     // With mission 40 gone there is no row left to point at, and the error must
                     // name the field alone.
                     rows.erase(RowWith(rows, "mission", 40, [](Json&) {}));
                     return std::nullopt;
                 },
                 TableErrorKind::MissingRow, "mission"},
        RuleCase{"standing_zombie", "EnemyInfo",
                 [](Json& rows) { return RowWith(rows, "id", 2, [](Json& r) { r["speed"] = 0; }); },
                 TableErrorKind::OutOfRange, "speed"},
        RuleCase{"negative_drop_weight", "DropBoxInfo",
                 [](Json& rows) { return RowWith(rows, "id", 1, [](Json& r) { r["weight"] = -5; }); },
                 TableErrorKind::OutOfRange, "weight"},
        RuleCase{"no_bean_interval", "GameConfigForEndless",
                 [](Json& rows) -> std::optional<std::size_t> {
                     // Edits the first row directly, with no id to look up. Returning 0 gives an
                     // optional that holds row 0, not an empty one.
                     rows[0]["endlessCreatBulletInterval"] = 0;
                     return 0;
                 },
                 TableErrorKind::OutOfRange, "endlessCreatBulletInterval"},
        RuleCase{"unknown_trial_pet", "GameConfigForKidnap",
                 [](Json& rows) -> std::optional<std::size_t> {
                     // Works as long as no shipped pet has the id 404.
                     rows[0]["secondUsePetID"] = 404;
                     return 0;
                 },
                 TableErrorKind::UnknownId, "secondUsePetID"},
        RuleCase{"skill_without_cooldown", "SkillInfo",
                 [](Json& rows) { return RowWith(rows, "id", 3, [](Json& r) { r["cooldown"] = 0; }); },
                 TableErrorKind::OutOfRange, "cooldown"},
        RuleCase{"store_sells_unknown_pet", "StoreInfo",
                 [](Json& rows) { return RowWith(rows, "id", 4, [](Json& r) { r["petId"] = 77; }); },
                 TableErrorKind::UnknownId, "petId"},
        RuleCase{"wheel_never_stops", "WheelRewardInfo",
                 [](Json& rows) -> std::optional<std::size_t> {
                     // A single zero weight would not do: with all of them zero the total is zero
                     // and nothing can be drawn. The fault belongs to the whole table, so no row
                     // is expected, unlike the negative drop weight above, which names its row.
                     for (Json& r : rows) r["weight"] = 0;
                     return std::nullopt;
                 },
                 TableErrorKind::OutOfRange, "weight"},
        RuleCase{"ad_box_lists_apart", "AdStoreInfo",
                 [](Json& rows) { return RowWith(rows, "id", 2, [](Json& r) { r["rewardCounts"].erase(0); }); },
                 TableErrorKind::ListMismatch, "rewardCounts"},
        RuleCase{"guide_step_gap", "GuideInfo",
                 [](Json& rows) -> std::optional<std::size_t> {
                     for (std::size_t i = 0; i < rows.size(); ++i)
                         if (rows[i]["stepId"] == 2) {
                             // Leaves the guide without a step 2, so its steps jump from 1 to 3.
                             rows[i]["stepId"] = 3;
                             // The first of the two rows that now say step 3 is reported.
                             for (std::size_t j = 0; j < rows.size(); ++j)
                                 if (rows[j]["id"] == rows[i]["id"] && rows[j]["stepId"] == 3) return j;
                         }
                     // Reached only if no row has step 2; otherwise the inner loop returns, at the
                     // latest when it comes to the changed row itself.
                     return std::nullopt;
                 },
                 TableErrorKind::MissingRow, "stepId"},
        RuleCase{"no_quests", "QuestInfo",
                 [](Json& rows) -> std::optional<std::size_t> {
                     // An empty array keeps "data" a proper list, so the error is about the
                     // missing rows and not about the shape.
                     rows = Json::array();
                     return std::nullopt;
                 },
                 TableErrorKind::EmptyTable, ""},
        RuleCase{"sound_row_torn", "SoundInfo",
                 [](Json& rows) -> std::optional<std::size_t> {
                     // Chosen by position, so index 3 is the fourth row in the file. Text in a
                     // number field breaks the load of the table itself and not a rule about its
                     // values.
                     rows[3]["delayTime"] = "soon";
                     return 3;
                 },
                 TableErrorKind::WrongType, "delayTime"}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
