#pragma once
// One test's process, clean on both ends: every global of foundation/core/ProcessState.h reset
// when the guard starts and again when it ends, text assets read below the given root, the
// global random generator seeded when a seed is given, tables installed on request. Declare it
// as the first member of a fixture, so it ends after everything the test built.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "engine/assets/TextAssets.h"
#include "engine/random/Random.h"
#include "foundation/core/ProcessState.h"
#include "foundation/tables/ConfigTables.h"

namespace process_test {

class ProcessGuard {
public:
    // Resets every global, then reads text assets below `assetsRoot` and seeds the global
    // random generator with `seed` when one is given.
    explicit ProcessGuard(std::filesystem::path assetsRoot = BLOOMHOLD_ASSETS_DIR,
                          std::optional<std::uint64_t> seed = std::nullopt) {
        bloomhold::ProcessState::ResetAll();
        engine::TextAssets::SetRoot(std::move(assetsRoot));
        if (seed) engine::Random::Global().Seed(*seed);
    }
    // Resets every global again (the assets root and the tables included).
    ~ProcessGuard() { bloomhold::ProcessState::ResetAll(); }

    ProcessGuard(const ProcessGuard&) = delete;
    ProcessGuard& operator=(const ProcessGuard&) = delete;

    // `tables` are the process-wide tables until the guard ends (or the next install).
    void InstallTables(std::shared_ptr<const bloomhold::ConfigTables> tables) {
        bloomhold::ConfigTables::Install(std::move(tables));
    }
};

}  // namespace process_test
