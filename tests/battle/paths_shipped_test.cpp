#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle/paths/PathInfoLoader.h"
#include "battle/paths/PathMove.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::PathInfoLoader;
using bloomhold::PathMove;
using engine::Vec3;

class ShippedPaths : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_;  // first, so it ends last

    void SetUp() override {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        PathInfoLoader::ClearCache();
    }
    void TearDown() override {
        PathInfoLoader::ClearCache();
    }

    // Runs `name` from `from` to `to`; the highest point reached and where the run ended.
    std::pair<float, Vec3> Throw(const std::string& name, Vec3 from, Vec3 to) {
        engine::GameObject& object = runner_.scene().CreateObject(name);
        object.transform().SetPosition(from);
        bool arrived = false;
        object.AddComponent<PathMove>().Move([&] { arrived = true; }, to, name, 8.0f, 0.0f, false, false);
        float top = from.y;
        runner_.RunUntil(
            [&] {
                top = std::max(top, object.transform().Position().y);
                return arrived;
            },
            5000);
        EXPECT_TRUE(arrived) << name;
        return {top, object.transform().Position()};
    }

    engine::HeadlessRunner runner_;
};

TEST_F(ShippedPaths, EveryPathTheGameNamesLandsOnItsTarget) {
    for (const std::string name :
         {"parabola01", "petArc01", "petArc02", "petArc03", "petLob01", "petLob02", "petSwirl01"}) {
        const auto* path = PathInfoLoader::Load(name);
        ASSERT_NE(path, nullptr) << name;
        EXPECT_EQ(path->name, name);
        EXPECT_GT(path->totalDist, 0.0f) << name;
        EXPECT_EQ(path->waypoints.front().progress, 0.0f) << name;
        EXPECT_EQ(path->waypoints.back().progress, 1.0f) << name;
        EXPECT_EQ(path->endpoint, path->targetPoint) << name;
        EXPECT_GT(path->targetPoint.Length(), 0.0f) << name;

        // A pet at its slot shooting a zombie in the zombies' region.
        const auto [top, end] = Throw(name, {-2.0f, -4.0f, 0.0f}, {32.0f, 4.5f, 0.0f});
        EXPECT_TRUE(engine::Near(end, {32.0f, 4.5f, 0.0f}, 1e-3f)) << name;
        EXPECT_GT(top, 4.5f) << name;  // every one of them arcs over the straight line
    }
}

// Boxes and cages come in on "parabola01" from either side and always go up before they fall.
TEST_F(ShippedPaths, ABoxArcsUpwardsFromEitherSide) {
    const auto [leftTop, leftEnd] = Throw("parabola01", {-28.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 0.0f});
    EXPECT_TRUE(engine::Near(leftEnd, {0.0f, 3.0f, 0.0f}, 1e-3f));
    EXPECT_GT(leftTop, 3.0f + 5.0f);
    const auto [rightTop, rightEnd] = Throw("parabola01", {4.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 0.0f});
    EXPECT_TRUE(engine::Near(rightEnd, {0.0f, 3.0f, 0.0f}, 1e-3f));
    EXPECT_GT(rightTop, 3.5f);
}

}  // namespace
