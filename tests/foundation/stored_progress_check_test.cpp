// The check of the saved game's standing when it is loaded: every out-of-range value is held
// to the nearest valid one and logged with its key and original text; valid and absent values
// are left alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <variant>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/stores/StoredProgressCheck.h"
#include "foundation/tables/ConfigTables.h"
#include "tables_test_support.h"

namespace {

using Stored = std::variant<std::int32_t, std::string>;

// stored and held must be of the same alternative, because held decides whether the result is read
// back as an integer or as text.
struct HoldCase {
    const char* key;
    Stored stored;
    Stored held;
};

// Loaded once, on first use, from the shipped assets and not from a fixture, so the limits tested
// are those of the real tables.
const bloomhold::ConfigTables& Shipped() {
    static const bloomhold::ConfigTables tables = bloomhold::ConfigTables::Load(
        bloomhold::JsonTableLoader(tables_test::FolderSource({std::filesystem::path(BLOOMHOLD_ASSETS_DIR)})));
    return tables;
}

void Put(engine::PreferenceStore& store, const char* key, const Stored& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        store.SetInt(key, *i);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// Neither fallback equals an expected value, so a check that removed the key instead of correcting
// it would fail.
Stored Get(engine::PreferenceStore& store, const char* key, const Stored& like) {
    if (std::holds_alternative<std::int32_t>(like)) return store.GetInt(key, -12345);
    return store.GetString(key, "<absent>");
}

TEST(StoredProgressCheck, OutOfRangeValuesAreHeldToTheNearestValidOneAndLogged) {
    // The upper limits come from the tables, so adding missions or levels does not break the
    // cases.
    const std::int32_t last = Shipped().LastMission();
    const auto levels = static_cast<std::int32_t>(Shipped().playerAttackInfos.Size());
    // Text amounts keep their leading digits and lose leading zeros: "12abc" becomes "12" and
    // "000347" becomes "347". With no digits to keep, the amount becomes "0".
    const HoldCase cases[] = {
        {"CurMission", 999999, last},
        {"CurMission", -40, -3},
        {"LastRebornMission", last + 1, last},
        {"CurCoin", std::string("-500"), std::string("0")},
        {"CurCoin", std::string("12abc"), std::string("12")},
        {"CurDiamond", std::string(""), std::string("0")},
        {"CurStar", std::string("000347"), std::string("347")},
        {"CurLevel", 0, 1},
        {"CurLevel", levels + 5, levels},
        {"CurPlayerId", 77, 1},
        {"MaxUnlockPlayerId", -1, 1},
        {"QuestDataQuestRebornCount", -3, 0},
        {"LoginDayCount", std::numeric_limits<std::int32_t>::max(), bloomhold::kMaxLoginDayCount},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.key);
        // A new store for each case leaves one bad value in it, so the check must report exactly 1
        // correction.
        engine::ScopedMemoryPrefs prefs;
        engine::LogCapture log;
        Put(prefs.Store(), c.key, c.stored);
        EXPECT_EQ(bloomhold::CheckStoredProgress(Shipped()), 1);
        EXPECT_EQ(Get(prefs.Store(), c.key, c.held), c.held);
        // The quotes keep a longer key that contains this one from matching.
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\"")) << "the key is named";
        if (const auto* text = std::get_if<std::string>(&c.stored)) {
            EXPECT_TRUE(log.Contains("\"" + *text + "\"")) << "the original is kept in the log";
        }
    }
}

TEST(StoredProgressCheck, ValidAndAbsentValuesAreLeftAlone) {
    engine::ScopedMemoryPrefs prefs;
    engine::PreferenceStore& store = prefs.Store();
    store.SetInt("CurMission", Shipped().LastMission());
    store.SetString("CurCoin", "0");
    // Thirty digits do not fit a 64-bit integer; the amount has to be checked as text and come
    // back unchanged.
    store.SetString("CurDiamond", "123456789012345678901234567890");
    store.SetInt("CurLevel", 1);
    store.SetInt("CurPlayerId", 1);
    store.SetInt("LoginDayCount", 3);
    engine::LogCapture log;
    EXPECT_EQ(bloomhold::CheckStoredProgress(Shipped()), 0);
    EXPECT_TRUE(log.Entries().empty());
    // The check must not write a default for a key that was never stored.
    EXPECT_FALSE(store.HasKey("CurStar"));
    EXPECT_EQ(store.GetString("CurDiamond"), "123456789012345678901234567890");
}

}  // namespace
