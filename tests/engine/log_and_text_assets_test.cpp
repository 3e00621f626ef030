/*
 * Checks how log lines reach their subscribers and how text assets are found by path below a root
 * folder. The asset tests build a small folder tree on disk, point the loader at it and put the
 * former root back afterwards. Echo and root are static settings that outlive a single test, so
 * each test that changes one has to restore it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"

namespace {

TEST(Log, SubscribersSeeEveryLineAndARemovedOneIsSkipped) {
    engine::Log::SetEchoEnabled(false);
    std::vector<std::string> seen;
    // Declared before the first subscriber, which captures it by reference and so sees the id
    // assigned further down by the time a line is logged.
    engine::Log::SubscriptionId second = 0;
    auto first = engine::Log::Subscribe([&](const engine::LogEntry& e) {
        seen.push_back("a:" + e.text);
        // Removes the second subscriber while the line is being handed out, so "b:boom" must not
        // appear.
        engine::Log::Unsubscribe(second);
    });
    second = engine::Log::Subscribe([&](const engine::LogEntry& e) { seen.push_back("b:" + e.text); });
    engine::Log::Error("boom", "Test");
    engine::Log::Unsubscribe(first);
    engine::Log::SetEchoEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:boom"}));
}

class TextAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps the folders of test runs going on at the same time apart.
        root_ = std::filesystem::temp_directory_path() / ("bloomhold_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Jsons");
        std::ofstream(root_ / "Jsons" / "MissionInfo.json") << R"({"data":[]})";
        // A real file just outside the root, so a path that climbs out would have something to
        // find.
        std::ofstream(root_.parent_path() / "secret.json") << "nope";
        saved_ = engine::TextAssets::Root();
        engine::TextAssets::SetRoot(root_);
    }
    void TearDown() override {
        engine::TextAssets::SetRoot(saved_);
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_, saved_;
};

TEST_F(TextAssetsTest, BackslashPathsResolveBelowTheRoot) {
    EXPECT_EQ(engine::TextAssets::Load("Jsons\\MissionInfo"), std::optional<std::string>(R"({"data":[]})"));
    EXPECT_EQ(engine::TextAssets::Load("Jsons/MissionInfo"), std::optional<std::string>(R"({"data":[]})"));
    EXPECT_FALSE(engine::TextAssets::Load("Jsons\\NoSuchTable").has_value());
}

TEST_F(TextAssetsTest, PathsThatLeaveTheRootAreRefused) {
    // Covers parent steps, also hidden behind a valid folder, paths that start at a slash of
    // either kind, and a drive letter.
    for (const char* bad : {"", "..\\secret", "Jsons\\..\\..\\secret", "/etc/passwd", "\\Jsons\\MissionInfo", "C:\\x"}) {
        EXPECT_FALSE(engine::TextAssets::Resolve(bad).has_value()) << bad;
    }
}

}  // namespace
