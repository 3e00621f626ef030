// Audio clips from their folder's manifest: lengths and files by game path, and a named error
// (never a crash) for every way a manifest or an entry can be wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/TextAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace {

using engine::AudioClip;

// Swaps in the audio fixture folder as the assets root for the length of one test. The root is
// static state, so leaving it changed would send later tests to the wrong folder.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoEnabled(false);
        // Read before SetRoot, or TearDown would put the fixture folder back instead of the
        // earlier root.
        previousRoot_ = engine::TextAssets::Root();
        engine::TextAssets::SetRoot(std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / "audio");
    }
    void TearDown() override { engine::TextAssets::SetRoot(previousRoot_); }

    std::filesystem::path previousRoot_;
};

// The folder part of a path picks the manifest and the last part picks the entry, so both slash
// forms of Sounds/Click look up 'Click' in 'Sounds/clips'.
TEST_F(AudioClipTest, LoadsLengthAndFileByGamePathInEitherSlash) {
    auto click = AudioClip::Load("Sounds\\Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "Click");
    EXPECT_FLOAT_EQ(click->length, 0.5f);
    EXPECT_EQ(click->file, "Sounds/Click.ogg");

    auto theme = AudioClip::Load("Sounds/Theme");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->length, 4.0f);
    EXPECT_TRUE(theme->file.empty());

    auto silence = AudioClip::Load("Sounds/Silence");
    ASSERT_TRUE(silence);
    // Zero is an accepted length, while the -0.5 row further down is refused.
    EXPECT_FLOAT_EQ(silence->length, 0.0f);
}

TEST_F(AudioClipTest, MissingClipsAndManifestsAreNamedErrors) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"Sounds/Nope", "audio clip 'Nope' is not listed in 'Sounds/clips'"},
        {"Music/Theme", "audio clip manifest 'Music/clips' not found"},
        {"Sounds/", "names no clip"},
        {"Broken/Bad", "audio clip manifest 'Broken/clips' is malformed"},
        {"../audio/Sounds/Click", "not found"},  // no path leaves the assets root
    };
    for (const Case& c : cases) {
        // A new capture per case starts the count at zero, so the check for exactly one error
        // cannot pick up errors from earlier rows.
        engine::LogCapture log;
        EXPECT_FALSE(AudioClip::Load(c.path)) << c.path;
        EXPECT_TRUE(log.Contains(c.logged)) << c.path;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u) << c.path;
    }
}

// FromManifest takes the JSON text itself, so these rows need no fixture files. An entry without a
// name makes the manifest malformed, although it could not have matched "A" anyway.
TEST_F(AudioClipTest, BadEntriesAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"clips": [{"name": "A"}]})", "needs a number \"length\""},
        {R"({"clips": [{"name": "A", "length": "2"}]})", "needs a number \"length\""},
        {R"({"clips": [{"name": "A", "length": -0.5}]})", "negative or non-finite"},
        {R"({"clips": [{"name": "A", "length": 1, "file": 3}]})", "\"file\" must be text"},
        {R"({"clips": [{"length": 1}]})", "needs a text \"name\""},
        {R"({"clips": {"A": 1}})", "\"clips\" must be a list"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"clips": [)", "malformed"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(AudioClip::FromManifest("Test\\clips", c.json, "A")) << c.json;
        // The manifest path goes in with a backslash and must be reported with a forward slash.
        EXPECT_TRUE(log.Contains("'Test/clips' is malformed")) << c.json;
        EXPECT_TRUE(log.Contains(c.reason)) << c.json;
    }
}

}  // namespace
