#pragma once
// A fresh game for the sound tests: an engine at 60 frames a second, an empty in-memory
// preference store, the sound table and clip manifest of tests/fixtures/sound, an empty asset
// cache and a log capture. Clips: BGMain 4 s, Btnpress 0.5 s, BoxDrop 1 s after a 0.5 s delay,
// boxdrop 0.25 s, Slotduration 2 s, help 1 s; UiPop has a row whose clip is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/sound/SoundController.h"
#include "support/ProcessGuard.h"

namespace sound_test {

class SoundTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_;  // first, so it ends last

    SoundTest() {
        engine::Log::SetEchoEnabled(false);
        UseFixture("sound");
    }
    ~SoundTest() override { bloomhold::ResourceLoader::ClearCache(); }

    static void UseFixture(std::string_view folder) {
        bloomhold::ResourceLoader::ClearCache();
        engine::TextAssets::SetRoot(std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / std::filesystem::path(folder));
    }

    bloomhold::SoundController& Sound() { return *bloomhold::SoundController::Instance(); }
    // Frames of 1/60 s.
    void Frames(int n) { runner->Step(n); }

    // The game process starting again on the same stored data: a new engine, a new controller.
    void Restart() {
        runner.reset();
        runner = std::make_unique<engine::HeadlessRunner>();
    }

    engine::ScopedMemoryPrefs prefs;
    std::unique_ptr<engine::HeadlessRunner> runner = std::make_unique<engine::HeadlessRunner>();
    engine::LogCapture log;
};

}  // namespace sound_test
