#pragma once
// A fresh game for the store tests: an empty in-memory preference store, a fake local
// clock (2026-02-17 10:00:00, day 20501), the fixture tables of tests/fixtures/stores, a
// seeded global random source and no store created yet (each test's first touch creates it).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TextAssets.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/tables/ConfigTables.h"
#include "support/ProcessGuard.h"

namespace store_test {

inline std::filesystem::path Fixture(std::string_view name) {
    return std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / std::filesystem::path(name);
}

inline engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

class StoreTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kStartDay = 20501;

    process_test::ProcessGuard guard_{Fixture("stores"), 1234};  // first, so it ends last

    void SetUp() override {
        guard_.InstallTables(std::make_shared<const bloomhold::ConfigTables>(bloomhold::ConfigTables::Load()));
        bloomhold::Singletons::ResetAll();
    }

    void TearDown() override { bloomhold::Singletons::ResetAll(); }

    // Later loads of the stores' own tables read this fixture folder.
    static void UseTables(std::string_view folder) { engine::TextAssets::SetRoot(Fixture(folder)); }

    // A new run of the game on the same stored data: every store is created again on its next touch.
    static void Restart() { bloomhold::Singletons::ResetAll(); }

    engine::ScopedMemoryPrefs prefs;
    engine::PreferenceStore& store = prefs.Store();
    engine::FakeWallClock clock{At(2026, 2, 17, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
};

}  // namespace store_test
