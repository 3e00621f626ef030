/*
 * Tests the way of a path from authored points to a moving object. Points become a PathInfo, the
 * PathInfo becomes a JSON file in the export folder, and a mover loads that file by name and runs
 * it. The fixture gives each test its own folder and scene, while the export folder, the asset
 * root and the path cache are process-wide and have to be set or cleared around the tests. Bad
 * input is covered too: unusable points, file names and authoring texts must throw.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "PathMaker/AuthoredPath.h"
#include "PathMaker/PathGroup.h"
#include "PathMaker/PathTest.h"
#include "PathMaker/WaypointRegistry.h"
#include "battle/paths/PathFile.h"
#include "battle/paths/PathInfoLoader.h"
#include "battle/paths/PathMove.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "support/ProcessGuard.h"

namespace {

using namespace bloomhold::PathMaker;
using engine::Vec3;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    // Binary mode keeps line ends as written, so the text compares byte for byte. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PathExport : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_;  // first, so it ends last

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the folder, so two tests of this fixture do not share files.
        folder_ = fs::path(::testing::TempDir()) / (std::string("pathexport_") + info->name());
        // Leftovers of an aborted run would upset the directory counts below.
        fs::remove_all(folder_);
        WaypointRegistry::SetExportFolder(folder_ / "Jsons");
    }
    void TearDown() override {
        fs::remove_all(folder_);
        // The cache outlives the fixture; a path loaded from the deleted folder would otherwise
        // still be served to a later test.
        bloomhold::PathInfoLoader::ClearCache();
    }

    fs::path folder_;
    // 1/64 is exact in binary floating point, so adding up steps brings no rounding error.
    // Declared last, the runner is destroyed before the other members.
    engine::HeadlessRunner runner_{1.0 / 64.0};
};

TEST_F(PathExport, APathIsWrittenRelativeToItsFirstPointWithItsShareOfTheLength) {
    engine::GameObject& target = runner_.scene().CreateObject("target");
    target.transform().SetPosition({13, 2, 5});
    const Points points{{10, 1, 3}, {13, 5, 3}, {13, 5, 3}, {16, 1, 0}};
    const PathInfo path = WaypointRegistry::BuildPathInfo("dip", points, &target);
    EXPECT_EQ(path.name, "dip");
    // Lengths are measured with z: the last leg (3, -4, -3) is sqrt(34), about 5.83, and not the 5
    // it would be when flat. The total is about 10.83.
    EXPECT_FLOAT_EQ(path.totalDist, 5.0f + 0.0f + std::sqrt(34.0f));
    ASSERT_EQ(path.waypoints.size(), 4u);
    EXPECT_EQ(path.waypoints.front(), (Waypoint{0.0f, {0, 0, 0}}));
    EXPECT_EQ(path.waypoints[1].pos, (Vec3{3, 4, 0}));  // flat: z is dropped
    EXPECT_FLOAT_EQ(path.waypoints[1].progress, 5.0f / path.totalDist);
    // The doubled point adds no length, so both copies have the same progress, 5 / 10.83 or about
    // 0.46.
    EXPECT_EQ(path.waypoints[2].progress, path.waypoints[1].progress);
    EXPECT_EQ(path.waypoints.back().progress, 1.0f);
    EXPECT_EQ(path.endpoint, path.waypoints.back().pos);
    // The target is made relative to the first point as well: (13, 2, 5) - (10, 1, 3) is (3, 1,
    // 2), then z is dropped.
    EXPECT_EQ(path.targetPoint, (Vec3{3, 1, 0}));

    // Without a target object the path's own end serves as the target point.
    EXPECT_EQ(WaypointRegistry::BuildPathInfo("dip", points, nullptr).targetPoint, path.endpoint);
    // Two equal points give a total length of 0, of which no share can be taken, so such a path is
    // refused like an empty one.
    EXPECT_THROW(WaypointRegistry::BuildPathInfo("dot", {{1, 1, 0}, {1, 1, 0}}, nullptr), std::invalid_argument);
    EXPECT_THROW(WaypointRegistry::BuildPathInfo("none", {}, nullptr), std::invalid_argument);
}

TEST_F(PathExport, WritesTheFileOnlyInsideTheExportFolderUnderASafeName) {
    const fs::path file = WaypointRegistry::WritePathFile("arc#1", "{\"one\": 1}\n");
    EXPECT_EQ(file, folder_ / "Jsons" / "arc#1.json");
    EXPECT_EQ(Slurp(file), "{\"one\": 1}\n");
    WaypointRegistry::WritePathFile("arc#1", "{}\n");  // replaced
    EXPECT_EQ(Slurp(file), "{}\n");

    // Refused are the empty name, parent folders, both kinds of slash, an absolute path, a dot, a
    // space, a line break, bytes outside ASCII and a name of 65 characters; 64 still pass below.
    const std::string bads[] = {"", "../arc", "..", "a/b", "a\\b", "/tmp/arc", "arc.json", "arc 01", "arc\n",
                                "\xc3\xa9t\xc3\xa9", std::string(65, 'a')};
    for (const std::string& bad : bads) {
        EXPECT_THROW(WaypointRegistry::WritePathFile(bad, "{}"), std::invalid_argument) << bad;
    }
    // One entry means that the second write replaced the first and that no refused name left a
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "Jsons"), fs::directory_iterator{}), 1);
    // Only "Jsons" itself may be here; a file written for "../arc" would show up at this level.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
    EXPECT_TRUE(WaypointRegistry::IsSafePathName(std::string(64, 'z')));
    EXPECT_TRUE(WaypointRegistry::IsSafePathName("petLob_02-b"));
}

// From an authoring file to a path a mover runs: the group's target point lands on the target.
TEST_F(PathExport, AnAuthoredGroupExportsToAPathThatRunsOntoItsTarget) {
    // Controls are offsets from their point, so the curve runs from (4, 0) by (4, 4) and (8, 4) to
    // (8, 0). The second piece is drawn from the target back to (8, 0) and reversed by its
    // "_invert" name, which lets it carry on where the curve ends.
    const char* authored = R"({
      "name": "hop", "targetPoint": [14, 0],
      "makers": [
        {"name": "up", "kind": "bezier", "pathDetail": 8,
         "points": [{"at": [4, 0], "controls": [[0, 4], [4, 4]]}, [8, 0]]},
        {"name": "down_invert", "kind": "straight", "points": [[14, 0], [8, 0]]}]})";
    BuildAuthoredGroup(authored);
    // A group registers in its first frame, so FindGroup needs this step.
    runner_.Step();
    PathGroup* group = WaypointRegistry::FindGroup("hop");
    ASSERT_NE(group, nullptr);
    const PathInfo path = WaypointRegistry::ExportGroup("hop", group->targetPoint.Get());
    EXPECT_EQ(path.waypoints.size(), 9u + 1u + 3u);  // 9 curve samples, the last point again, the line backwards
    // Sample 4 of 8 is t = 0.5: x = (4 + 3*4 + 3*8 + 8) / 8 = 6 and y = (3*4 + 3*4) / 8 = 3, then
    // minus the start (4, 0).
    EXPECT_TRUE(engine::Near(path.waypoints[4].pos, {2, 3, 0}));  // the top of the curve
    EXPECT_EQ(path.endpoint, (Vec3{10, 0, 0}));
    EXPECT_EQ(path.targetPoint, (Vec3{10, 0, 0}));

    const fs::path file = WaypointRegistry::WritePathFile(path.name, PathInfoToJson(path));
    EXPECT_EQ(PathInfoFromJson(Slurp(file)), path);

    // The root is the parent of the export folder, so the mover loads the file just written;
    // clearing the cache keeps an older "hop" from being used instead.
    engine::TextAssets::SetRoot(folder_);
    bloomhold::PathInfoLoader::ClearCache();
    engine::GameObject& box = runner_.scene().CreateObject("box");
    // The box has 28 units to go and the exported path spans 10 from start to target, so it lands
    // on the goal only if the mover scales the path.
    box.transform().SetPosition({-28, 3, 0});
    int arrived = 0;
    box.AddComponent<bloomhold::PathMove>().Move([&] { ++arrived; }, {0, 3, 0}, "hop", 64.0f, 0.0f, false, false);
    runner_.RunUntil([&] { return arrived > 0; }, 2000);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(engine::Near(box.transform().Position(), {0, 3, 0}, 1e-3f));
}

// An error has to name the place of the bad value, with indexes from 0: in the points [[0, 0],
// [1]] the short one is makers[0].points[1].
TEST_F(PathExport, AuthoringFilesNameWhatIsWrong) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"{", "not valid JSON"},
        {R"({"makers": []})", "\"name\""},
        {R"({"name": "a", "makers": []})", "file.makers"},
        {R"({"name": "a", "makers": [{"name": "m", "kind": "curvy", "points": []}]})", "makers[0].kind"},
        {R"({"name": "a", "makers": [{"name": "m", "kind": "straight", "points": [[0, 0], [1]]}]})",
         "makers[0].points[1]"},
        {R"({"name": "a", "makers": [{"name": "m", "kind": "straight", "points": [{"at": [0, 0], "controls": []}, [1, 0]]}]})",
         "only Bezier"},
        {R"({"name": "a", "makers": [{"name": "m", "kind": "straight", "points": [[0, 0]]}]})", "at least 2"},
        {R"({"name": "a", "targetPoint": "here", "makers": [{"name": "m", "kind": "straight", "points": [[0, 0], [1, 0]]}]})",
         "file.targetPoint"},
        {R"({"name": "a", "makers": [{"name": "m", "kind": "bezier", "pathDetailMultiplier": 1.5, "points": [[0, 0], [1, 0]]}]})",
         "pathDetailMultiplier"},
    };
    for (const auto& c : cases) {
        try {
            BuildAuthoredGroup(c.text);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AuthoringError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // Gives a leftover group the frame in which it would register; without it the empty list would
    // prove nothing.
    runner_.Step();
    EXPECT_TRUE(WaypointRegistry::GroupNames().empty());  // nothing half-built stays
    EXPECT_TRUE(runner_.scene().Find("a") == nullptr);
}

// The checking component runs a path once each time it is asked to.
TEST_F(PathExport, TheTestComponentRunsItsPathTowardsItsTargetWhenAsked) {
    engine::TextAssets::SetRoot(fs::path(BLOOMHOLD_TEST_FIXTURES) / "paths");
    bloomhold::PathInfoLoader::ClearCache();
    engine::GameObject& runnerObject = runner_.scene().CreateObject("tester");
    engine::GameObject& target = runner_.scene().CreateObject("goal");
    target.transform().SetPosition({0, 20, 0});
    auto& test = runnerObject.AddComponent<bloomhold::PathMaker::Test>();
    test.pathName = "line10";
    // 640 units a second is 10 per step of 1/64 s, so the 20 units to the goal fit into the three
    // steps below.
    test.speed = 640.0f;
    test.targetPoint = &target;
    runner_.Step();
    ASSERT_NE(test.pathMove(), nullptr);
    runner_.Step(5);
    EXPECT_EQ(runnerObject.transform().Position(), (Vec3{0, 0, 0}));  // not asked yet

    test.startMove = true;
    // The component also takes its own request back, which is why a second run has to set
    // startMove again.
    runner_.Step(3);
    EXPECT_FALSE(test.startMove);
    EXPECT_TRUE(engine::Near(runnerObject.transform().Position(), {0, 20, 0}, 1e-3f));  // turned up, scaled 2

    engine::LogCapture log;
    // A request without a target must end in a log line and not in a move.
    test.targetPoint = nullptr;
    test.startMove = true;
    runner_.Step();
    EXPECT_TRUE(log.Contains("no target point"));
}

}  // namespace
