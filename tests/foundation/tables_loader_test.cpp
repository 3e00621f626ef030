// The table loader and its errors: every broken fixture fails with its named error (asset,
// row, field), and unknown or missing optional keys load with defaults.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/JsonTableLoader.h"
#include "foundation/tables/ShopRows.h"
#include "foundation/tables/SoundRows.h"
#include "foundation/tables/TableError.h"
#include "tables_test_support.h"

namespace {

using bloomhold::ConfigTables;
using bloomhold::TableError;
using bloomhold::TableErrorKind;

// One broken overlay and the error it must cause. The overlay string does double duty as the
// folder name under broken/ and as the suffix of the generated test name, so it may hold only
// letters, digits and underscores and must be unique in the list.
struct BrokenCase {
    const char* overlay;
    TableErrorKind kind;
    const char* asset;
    // Zero-based position in the file's row list. Nothing means the error must name no row, which
    // is different from row 0.
    std::optional<std::size_t> row;
    // Empty when the error names no field. A bad list element carries its index, so "petIds[1]" is
    // the second entry of petIds.
    const char* field;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.overlay; }

class BrokenFixture : public ::testing::TestWithParam<BrokenCase> {};

// The overlay folder is searched before the minimal set, so only the files it holds are replaced
// and the other tables still load from valid fixtures. That leaves the overlay as the one source
// of the error.
TEST_P(BrokenFixture, StopsTheWholeLoadWithItsNamedError) {
    const BrokenCase& c = GetParam();
    try {
        (void)ConfigTables::Load(tables_test::MinimalLoader(c.overlay));
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below does not see it. An exception of another type passes the handler and GoogleTest
        // reports it as a failure.
        FAIL() << "expected a TableError for " << c.overlay;
    } catch (const TableError& e) {
        EXPECT_EQ(e.Kind(), c.kind) << e.what();
        EXPECT_EQ(e.Asset(), c.asset) << e.what();
        // Compares optionals: a case without a row fails if the error names one, and a case with a
        // row fails if the error names none.
        EXPECT_EQ(e.Row(), c.row) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
        // The message is checked apart from the accessors, since it could leave out a detail that
        // the accessors report correctly.
        const std::string text = e.what();
        EXPECT_NE(text.find(c.asset), std::string::npos) << text;
        // Tests whether a row is present, not its value, so row 0 is still looked for as "row 0".
        if (c.row) {
            EXPECT_NE(text.find("row " + std::to_string(*c.row)), std::string::npos) << text;
        }
        // Looks at the first character, so the empty field of cases such as bad_json skips this
        // check. Otherwise the name must stand in double quotes, as in "petIds[1]" with its index
        // inside them.
        if (*c.field) {
            EXPECT_NE(text.find(std::string("\"") + c.field + "\""), std::string::npos) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenFixture,
    ::testing::Values(
        BrokenCase{"wrong_type", TableErrorKind::WrongType, "Jsons\\MissionInfo", 2, "rewardBullet"},
        BrokenCase{"missing_key", TableErrorKind::MissingKey, "Jsons\\EnemyInfo", 1, "id"},
        BrokenCase{"duplicate_key", TableErrorKind::DuplicateKey, "Jsons\\PetInfo", 2, "id"},
        BrokenCase{"duplicate_unlock_level", TableErrorKind::DuplicateKey, "Jsons\\PlayerInfo", 2, "unlockLevel"},
        BrokenCase{"empty_one_row", TableErrorKind::EmptyTable, "Jsons\\GameConfigForHormone", std::nullopt, ""},
        BrokenCase{"bad_json", TableErrorKind::BadJson, "Jsons\\DailyInfo", std::nullopt, ""},
        BrokenCase{"bad_big_number", TableErrorKind::BadValue, "Jsons\\BulletInfo", 0, "attack"},
        BrokenCase{"not_a_row_list", TableErrorKind::BadShape, "Jsons\\PetLockPosInfo", std::nullopt, "data"},
        BrokenCase{"fraction_for_int", TableErrorKind::WrongType, "Jsons\\PlayerAttackInfo", 1, "level"},
        BrokenCase{"wrong_list_element", TableErrorKind::WrongType, "Jsons\\PetGroupInfo", 0, "petIds[1]"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.overlay); });

// The hidden name is written with a forward slash because FolderSource turns backslashes into
// slashes before it looks in the hidden set. The error still gives the game path with its
// backslash.
TEST(JsonTableLoader, AMissingAssetIsNamed) {
    try {
        (void)ConfigTables::Load(tables_test::MinimalLoader({}, {"Jsons/PetUpgradeInfo"}));
        FAIL() << "expected a TableError";
    } catch (const TableError& e) {
        EXPECT_EQ(e.Kind(), TableErrorKind::MissingFile);
        EXPECT_EQ(e.Asset(), "Jsons\\PetUpgradeInfo");
    }
}

TEST(JsonTableLoader, UnknownKeysAreIgnoredAndMissingKeysTakeDefaults) {
    const auto loader = tables_test::MinimalLoader("unknown_keys");

    const auto config = loader.Load<bloomhold::GameConfig>();
    // ASSERT rather than EXPECT, because the lines below index into the rows and must not run on
    // an empty list.
    ASSERT_EQ(config.size(), 1u);
    EXPECT_EQ(config[0].petMaxLevel, 20);  // left out of the row
    EXPECT_FLOAT_EQ(config[0].addCoinRate1, 1.0f);
    // Big numbers are held as text, so their default is the string "0" and not an empty string.
    EXPECT_EQ(config[0].BeforeRebornBlood1, "0");

    const auto missions = loader.Load<bloomhold::MissionInfo>();
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].blood, "100");  // "Blood" is another key: keys match case and all
    EXPECT_EQ(missions[0].rewardCoin, "0");
    EXPECT_TRUE(missions[0].enemyIds.empty());
    EXPECT_EQ(missions[1].mission, 2);
    EXPECT_EQ(missions[1].blood, "0");  // null counts as left out
    EXPECT_EQ(missions[1].enemyCounts, (std::vector<std::int32_t>{2}));
}

TEST(JsonTableLoader, RowsKeepFileOrderAndListsArrive) {
    const auto pets = tables_test::MinimalLoader().Load<bloomhold::PetInfo>();
    ASSERT_EQ(pets.size(), 3u);
    EXPECT_EQ(pets[0].id, 1);
    EXPECT_EQ(pets[2].id, 3);
    EXPECT_EQ(pets[1].paths, (std::vector<std::string>{"petArc01", "petArc02"}));
    // Exact comparison works here because 0.5, 1 and 1.5 have exact binary forms. 0.3 has none, so
    // the value below is compared with a tolerance.
    EXPECT_EQ(pets[1].superGrownAttack, (std::vector<float>{0.5f, 1.f, 1.5f}));
    EXPECT_EQ(pets[1].skillType2, "PetDamagePlus");
    EXPECT_FLOAT_EQ(pets[1].SPDPercentValue, 0.3f);
}

// One row of one field, read from inline text.
struct ValueCase {
    // Pasted unchanged between the brackets of the data list, so it need not be an object: the
    // bare 7 tests a row of the wrong shape.
    const char* rowJson;
    std::optional<TableErrorKind> error;  // nothing: loads
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.rowJson; }

class FieldValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FieldValue, IsCheckedAgainstTheFieldType) {
    const std::string text = std::string("{\"data\":[") + GetParam().rowJson + "]}";
    // The source ignores the path and returns the same text for whatever asset is asked. It
    // captures the text by reference, so the text must outlive the loader.
    bloomhold::JsonTableLoader loader([&](std::string_view) { return std::optional<std::string>(text); });
    if (GetParam().error) {
        try {
            (void)loader.Load<bloomhold::AdStoreInfo>();
            FAIL() << "expected an error for " << GetParam().rowJson;
        } catch (const TableError& e) {
            EXPECT_EQ(e.Kind(), *GetParam().error) << e.what();
            // The text holds a single row, so an error must name row 0; an error that names no row
            // fails here.
            EXPECT_EQ(e.Row(), 0u);
        }
    } else {
        EXPECT_NO_THROW((void)loader.Load<bloomhold::AdStoreInfo>()) << GetParam().rowJson;
    }
}

// 3.0 loads as an integer because it has no fraction. 3000000000 lies above the 32-bit maximum of
// 2147483647 and fails, while -2147483648 is the lowest 32-bit value and loads. 1e40 fits a double
// but not a float, so it is a WrongType; OutOfRange is kept for numbers beyond a double. With no
// name generator the tests are numbered by position from 0, so inserting a case renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Tables, FieldValue,
    ::testing::Values(ValueCase{R"({"id":3.0})", std::nullopt},
                      ValueCase{R"({"id":1,"videoCount":3000000000})", TableErrorKind::WrongType},
                      ValueCase{R"({"id":1,"videoCount":-2147483648})", std::nullopt},
                      ValueCase{R"({"id":"1"})", TableErrorKind::WrongType},
                      ValueCase{R"({"id":1,"firstFix":1})", TableErrorKind::WrongType},
                      ValueCase{R"({"id":1,"atlasName":5})", TableErrorKind::WrongType},
                      ValueCase{R"({"id":1,"rewardTypes":"star"})", TableErrorKind::WrongType},
                      ValueCase{R"({"id":1,"weights":[1,2.5,1e40]})", TableErrorKind::WrongType},
                      ValueCase{R"({"id":1,"weights":[1,2.5]})", std::nullopt},
                      ValueCase{R"(7)", TableErrorKind::BadShape},
                      ValueCase{R"({"firstFix":true})", TableErrorKind::MissingKey}));

// A number beyond a double and a field given twice are named like every other table error.
TEST(JsonTableLoader, OverflowingNumbersAndRepeatedFieldsNameTheirRowAndField) {
    struct Case {
        const char* rows;
        TableErrorKind kind;
        std::optional<std::size_t> row;
        const char* field;
    };
    // Each string may hold several rows, separated by commas. 1e999 is beyond the largest double,
    // about 1.8e308. In the last case the extra bracket comes where a comma or closing brace is
    // due, inside row 0 just after rewardTypes, so even a syntax error names that row and field.
    const Case cases[] = {
        {R"({"id":1},{"id":2,"videoCount":1e999})", TableErrorKind::OutOfRange, 1, "videoCount"},
        {R"({"id":1,"weights":[1,-1e999]})", TableErrorKind::OutOfRange, 0, "weights[1]"},
        {R"({"id":1},{"id":2},{"id":3,"videoCount":2,"videoCount":5})", TableErrorKind::DuplicateField, 2, "videoCount"},
        {R"({"id":1,"rewardTypes":["pet"]]})", TableErrorKind::BadJson, 0, "rewardTypes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string text = std::string(R"({"data":[)") + c.rows + "]}";
        bloomhold::JsonTableLoader loader([&](std::string_view) { return std::optional<std::string>(text); });
        try {
            (void)loader.Load<bloomhold::AdStoreInfo>();
            // Unlike FAIL this does not return, so the remaining cases still run.
            ADD_FAILURE() << "expected a TableError";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Kind(), c.kind) << e.what();
            EXPECT_EQ(e.Asset(), "Jsons\\AdStoreInfo") << e.what();
            EXPECT_EQ(e.Row(), c.row) << e.what();
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
    // The whole document is checked, not only the rows.
    bloomhold::JsonTableLoader twice([](std::string_view) { return std::optional<std::string>(R"({"data":[],"data":[{"id":1}]})"); });
    // The second "data" list would load as one valid row if the last key won, so only a check for
    // repeated keys at the top level makes this throw.
    EXPECT_THROW((void)twice.Load<bloomhold::AdStoreInfo>(), TableError);
}

TEST(JsonTableLoader, BigNumbersMustBeCanonicalDigitStrings) {
    // Each literal brings its own JSON quotes, so the last one is a real number and not a string.
    // The others are an empty string, a leading zero, a sign and a decimal point.
    for (const char* bad : {R"("")", R"("012")", R"("-5")", R"("1.5")", R"(15)"}) {
        const std::string text = std::string(R"({"data":[{"level":1,"cost":)") + bad + "}]}";
        bloomhold::JsonTableLoader loader([&](std::string_view) { return std::optional<std::string>(text); });
        EXPECT_THROW((void)loader.Load<bloomhold::PetUpgradeInfo>(), TableError) << bad;
    }
    // The second cost has 30 digits, far beyond a 64-bit integer, so it comes back unchanged only
    // if it is kept as text. A lone "0" is valid although other numbers may not start with a zero.
    const std::string good = R"({"data":[{"level":1,"cost":"0"},{"level":2,"cost":"123456789012345678901234567890"}]})";
    bloomhold::JsonTableLoader loader([&](std::string_view) { return std::optional<std::string>(good); });
    EXPECT_EQ(loader.Load<bloomhold::PetUpgradeInfo>()[1].cost, "123456789012345678901234567890");
}

TEST(JsonTableLoader, LoadsAnAssetByAnotherName) {
    std::string asked;
    bloomhold::JsonTableLoader loader([&](std::string_view path) {
        // Copies the characters, so the path can still be checked after the view passed to the
        // source is gone.
        asked = path;
        return std::optional<std::string>(R"({"data":[{"enumName":"BGMain","filePath":"Sounds/bg","delayTime":0.5}]})");
    });
    // The argument replaces the asset name that belongs to the row type, but the "Jsons\\" prefix
    // is still put in front of it.
    const auto rows = loader.Load<bloomhold::SoundInfo>("SoundInfoAlt");
    EXPECT_EQ(asked, "Jsons\\SoundInfoAlt");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0].delayTime, 0.5f);
}

}  // namespace
