#pragma once
// A fresh game for the store tests: an empty in-memory preference store, a fake local
// clock (2026-02-17 10:00:00, day 20501), the fixture tables of tests/fixtures/stores, a
// seeded global random source and no store created yet (each test's first touch creates it).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TextAssets.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/stores/StoreHooks.h"
#include "foundation/tables/ConfigTables.h"
#include "support/ProcessGuard.h"

namespace store_test {

inline std::filesystem::path Fixture(std::string_view name) {
    return std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / std::filesystem::path(name);
}

inline engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

// Stands in for the quest manager and the gun behind the stores' seams, from Install() on (and
// gone from them with it). Gains and the redraw are noted as
// "quest coin <amount>", "quest diamond <amount>", "quest star <amount>" and "HeroFigure";
// new pets go to onPet; the claimable count is `claimable`.
class StoreSeamsStandIn final : public engine::Tracked,
                                public bloomhold::IQuestGains,
                                public bloomhold::IClaimableQuests,
                                public bloomhold::IHeroFigure {
public:
    void Install() {
        bloomhold::StoreHooks& hooks = bloomhold::StoreHooks::Instance();
        hooks.questGains.Install(*this);
        hooks.claimableQuests.Install(*this);
        hooks.heroFigure.Install(*this);
    }

    std::function<void(const std::string&)> note = [](const std::string&) {};
    std::function<void(std::int32_t)> onPet = [](std::int32_t) {};
    std::int32_t claimable = 0;

    void GetCoin(const std::string& amount) override { note("quest coin " + amount); }
    void GetDiamond(const std::string& amount) override { note("quest diamond " + amount); }
    void GetStar(const std::string& amount) override { note("quest star " + amount); }
    void GetPet(std::int32_t petId) override { onPet(petId); }
    std::int32_t ClaimableQuestCount() const override { return claimable; }
    void ChangePlayerDisplay() override { note("HeroFigure"); }
};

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
