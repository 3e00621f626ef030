/*
 * Checks how enemy paths get from JSON text into memory, at two levels. The loader tests go
 * through files under a fixture folder and a cache shared by the whole process, so the fixture
 * sets the folder and empties the cache before each test and empties it again after. The text
 * tests call the parser and the writer directly and need neither. Failures differ by level: the
 * parser throws an error that says what is wrong, while the loader logs it and gives back null.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle/paths/PathFile.h"
#include "battle/paths/PathInfoLoader.h"
#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::PathInfoLoader;
using bloomhold::PathMaker::PathFileError;
using bloomhold::PathMaker::PathInfo;
using bloomhold::PathMaker::PathInfoFromJson;
using bloomhold::PathMaker::PathInfoToJson;

class PathLoaderTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_;  // first, so it ends last

    void SetUp() override {
        engine::TextAssets::SetRoot(std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / "paths");
        PathInfoLoader::ClearCache();
    }
    void TearDown() override {
        PathInfoLoader::ClearCache();
    }
};

TEST_F(PathLoaderTest, ReadsAPathFileOnceAndKeepsItByName) {
    const PathInfo* bend = PathInfoLoader::Load("bend");
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->name, "bend");
    EXPECT_FLOAT_EQ(bend->totalDist, 7.0f);
    ASSERT_EQ(bend->waypoints.size(), 3u);
    EXPECT_EQ(bend->waypoints[2].pos, (engine::Vec3{4, 3, 0}));  // "z" may be left out
    EXPECT_EQ(bend->targetPoint, (engine::Vec3{4, 3, 0}));
    EXPECT_TRUE(PathInfoLoader::IsCached("bend"));

    // Later loads are served from the cache even when the file is gone.
    engine::TextAssets::SetRoot(std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / "nowhere");
    // The same pointer comes back, not just an equal path, so the second load neither read nor
    // copied anything.
    EXPECT_EQ(PathInfoLoader::Load("bend"), bend);
}

TEST_F(PathLoaderTest, AMissingOrUnreadableFileIsLoggedByNameAndNotKept) {
    engine::LogCapture log;
    EXPECT_EQ(PathInfoLoader::Load("nowhere01"), nullptr);
    EXPECT_TRUE(log.Contains("Jsons\\nowhere01"));
    EXPECT_FALSE(PathInfoLoader::IsCached("nowhere01"));

    // Emptied so that the count below covers the broken file alone: one error, holding both the
    // file's name and the key that is at fault.
    log.Clear();
    EXPECT_EQ(PathInfoLoader::Load("broken"), nullptr);
    EXPECT_TRUE(log.Contains("Jsons\\broken"));
    EXPECT_TRUE(log.Contains("targetPoint"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_FALSE(PathInfoLoader::IsCached("broken"));
}

TEST_F(PathLoaderTest, NamesThatLeaveTheAssetsFolderFindNothing) {
    engine::LogCapture log;
    // Climbing two folders up from Jsons and down again would end at the real bend file. Null
    // therefore means that the name itself was refused, not that nothing was there.
    EXPECT_EQ(PathInfoLoader::Load("..\\..\\paths\\Jsons\\bend"), nullptr);
    EXPECT_EQ(PathInfoLoader::Load("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);
}

TEST(PathFileText, BadTextsNameWhatIsWrong) {
    // Left without braces and waypoints, so each case can add its own faulty list to fields that
    // are otherwise valid.
    const std::string good = R"("name":"p","totalDist":1,"endpoint":{"x":1,"y":0},"targetPoint":{"x":1,"y":0})";
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"totalDist":1,"waypoints":[{"progress":0,"pos":{"x":0,"y":0}}]})", "\"name\""},
        {"{" + good + R"(,"waypoints":[]})", "waypoints is empty"},
        {"{" + good + R"(,"waypoints":{}})", "waypoints is not an array"},
        {"{" + good + R"(,"waypoints":[{"progress":0,"pos":{"x":0,"y":0}},{"pos":{"x":1,"y":0}}]})",
         "waypoints[1]: the key \"progress\""},
        {"{" + good + R"(,"waypoints":[{"progress":0,"pos":{"x":"0","y":0}}]})", "waypoints[0].pos.x is not a number"},
        {R"({"name":"p","totalDist":"far","waypoints":[]})", "totalDist is not a number"},
    };
    for (const auto& c : cases) {
        try {
            PathInfoFromJson(c.text);
            // Reached only when the parser didn't throw, so a text that is wrongly accepted fails
            // the test with the text shown.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const PathFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what() << " / " << c.text;
        }
    }
}

TEST(PathFileText, WritesEveryFieldAndReadsBackTheSamePath) {
    PathInfo path;
    path.name = "arc";
    path.totalDist = 2.3f;
    // Values such as 0.3 and 2.1 have no exact float. Written out through a double, 0.3 would
    // become 0.30000001192..., so the writer has to pick the shortest digits that read back as the
    // same float.
    path.waypoints = {{0.0f, {0, 0, 0}}, {0.3f, {0.3f, 0.7f, 0}}, {1.0f, {2.1f, -0.1f, 0}}};
    path.endpoint = {2.1f, -0.1f, 0};
    path.targetPoint = {2.0f, 0.0f, 0};
    const std::string text = PathInfoToJson(path);
    EXPECT_NE(text.find("\"progress\":0.3,"), std::string::npos) << text;  // shortest exact form
    EXPECT_NE(text.find("\"x\":2.1,"), std::string::npos) << text;
    // The order of the keys is part of the format, which comparing the paths read back could not
    // show.
    EXPECT_LT(text.find("\"name\""), text.find("\"totalDist\""));
    EXPECT_LT(text.find("\"waypoints\""), text.find("\"endpoint\""));
    EXPECT_EQ(PathInfoFromJson(text), path);
}

}  // namespace
