#pragma once
// A fresh headless game for the platform tests: an engine, an empty in-memory preference
// store, empty configuration tables, the fixture tables of tests/fixtures/platform, the
// recording native side installed, the bridge's receiver "CrossAndroidObject" in the scene
// and every log line captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/Singleton.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/native/CrossAndroid.h"
#include "platform/support/RecordingNativeChannel.h"
#include "support/ProcessGuard.h"

namespace platform_test {

class PlatformTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / "platform"};  // first, so it ends last

    // `nativeAvailable` false: the native side is missing from the start (it may appear later).
    explicit PlatformTest(bool nativeAvailable = true) {
        guard_.InstallTables(std::make_shared<const bloomhold::ConfigTables>());
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &RecordingNativeChannel::Install(runner_->engine());
        native_->available = nativeAvailable;
        (void)bloomhold::CrossAndroid::Instance();  // the scene's receiver of native answers
    }

    ~PlatformTest() override {
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    engine::HeadlessRunner& runner() { return *runner_; }
    RecordingNativeChannel& native() { return *native_; }
    // One frame: native answers posted so far are delivered at its step 1.
    void Step(int frames = 1) { runner_->Step(frames); }

    engine::ScopedMemoryPrefs prefs;
    engine::PreferenceStore& store = prefs.Store();
    engine::LogCapture log;

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
    RecordingNativeChannel* native_ = nullptr;
};

}  // namespace platform_test
