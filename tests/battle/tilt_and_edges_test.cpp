// The tilt gravity's clamping and the field edges' bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/controller/TiltGravity.h"
#include "battle/field/EdgeContent.h"
#include "battle/controller/PlayClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"

namespace bloomhold {
namespace {

// Checks three small pieces of fight logic: turning a device tilt into gravity, counting offline
// seconds, and working out the field's bounds from its corner objects. The first two are plain
// functions run through tables of cases, with tilt angles measured from straight down and positive
// to the right. The bounds need a scene, because the component reads the positions of its child
// objects, so a fixture builds those first.
engine::Vec2 FromDown(float degreesRight, float length = 1.0f) {
    const float a = degreesRight * engine::kDegToRad;
    return {std::sin(a) * length, -std::cos(a) * length};
}

struct TiltCase {
    const char* label;
    engine::Vec2 reading;
    std::optional<engine::Vec2> gravity;
};

// Up to 60 degrees the reading keeps its direction and only its length becomes 9.8; from there to
// 90 it is turned back to 60. An empty result means the reading is ignored. The short reading has
// a squared length of 0.04 + 0.01 = 0.05.
TEST(TiltGravity, ReadingsAreClampedToTheMaxAngleOrIgnored) {
    const std::vector<TiltCase> cases = {
        {"straight down", {0.0f, -1.0f}, engine::Vec2{0.0f, -9.8f}},
        {"30 degrees right stays", FromDown(30.0f), FromDown(30.0f, 9.8f)},
        {"75 degrees right clamps to 60", FromDown(75.0f), FromDown(60.0f, 9.8f)},
        {"75 degrees left clamps to 60 left", FromDown(-75.0f), FromDown(-60.0f, 9.8f)},
        {"too short (0.05)", {0.2f, 0.1f}, std::nullopt},
        {"upside down (135)", FromDown(135.0f), std::nullopt},
        {"exactly 90 clamps", FromDown(90.0f), FromDown(60.0f, 9.8f)},
    };
    for (const TiltCase& c : cases) {
        // TiltGravity may change this direction, so each case starts with a fresh one.
        engine::Vec2 maxDir = MaxGravityDirection(60.0f);
        const auto g = TiltGravity(c.reading, 60.0f, 9.8f, maxDir);
        ASSERT_EQ(g.has_value(), c.gravity.has_value()) << c.label;
        if (g) {
            EXPECT_TRUE(engine::Near(*g, *c.gravity, 1e-3f)) << c.label << " got " << g->x << "," << g->y;
        }
    }
}

// One direction is passed to both calls on purpose: a clamp to the right must not leave the next
// clamp to the left on the wrong side.
TEST(TiltGravity, TheClampedDirectionTurnsToTheSideOfTheReading) {
    engine::Vec2 maxDir = MaxGravityDirection(60.0f);
    ASSERT_TRUE(TiltGravity(FromDown(80.0f), 60.0f, 9.8f, maxDir));
    EXPECT_GT(maxDir.x, 0.0f);
    const auto left = TiltGravity(FromDown(-80.0f), 60.0f, 9.8f, maxDir);
    ASSERT_TRUE(left);
    EXPECT_LT(maxDir.x, 0.0f);
    EXPECT_TRUE(engine::Near(*left, FromDown(-60.0f, 9.8f), 1e-3f));
}

TEST(PlayClock, OfflineSecondsAreCappedAndNeverNegative) {
    struct Case {
        std::int32_t waiting;
        double elapsed;
        std::int32_t expected;
    };
    // In order: a plain sum, a cap from empty, a cap reached by adding (14000 + 500), a fraction
    // cut off (50 + 10.9 gives 60), and negative time that takes nothing away from what is
    // waiting.
    const std::vector<Case> cases = {
        {100, 3600.0, 3700}, {0, 6 * 3600.0, 14400}, {14000, 500.0, 14400}, {50, 10.9, 60}, {50, -3600.0, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(OfflineSecondsAfter(c.waiting, c.elapsed, 14400), c.expected) << c.elapsed;
    const engine::DateTime t = *engine::DateTime::FromParts(2026, 1, 1, 10);
    EXPECT_EQ(ElapsedSeconds(t, t.AddSeconds(100)), 100.0);
    EXPECT_EQ(ElapsedSeconds(t, t.AddSeconds(-100)), 0.0);  // clock set back
}

class EdgeContentTest : public ::testing::Test {
protected:
    // The corners are created as children before the component is added, in the order
    // EdgePositions later returns them.
    EdgeContent& Edges(std::vector<engine::Vec2> corners) {
        engine::GameObject& object = runner.scene().CreateObject("EdgeContent");
        for (std::size_t i = 0; i < corners.size(); ++i)
            runner.scene().CreateObject("Corner" + std::to_string(i), &object).transform().SetPosition(engine::Vec3(corners[i]));
        return object.AddComponent<EdgeContent>();
    }
    engine::HeadlessRunner runner;
};

// The x bounds come in from 10 to 8. The lowest corner is at y 1, yet the minimum stays 0, because
// the bounds start from the origin and the corners only widen them.
TEST_F(EdgeContentTest, PhoneLayoutNarrowsXAndKeepsTheOrigin) {
    EdgeContent& edges = Edges({{-10, 1}, {10, 1}, {10, 8}, {-10, 8}});
    edges.CalculateEdge();
    EXPECT_FLOAT_EQ(edges.MinEdgeX(), -8.0f);
    EXPECT_FLOAT_EQ(edges.MaxEdgeX(), 8.0f);
    EXPECT_FLOAT_EQ(edges.MinEdgeY(), 0.0f);
    EXPECT_FLOAT_EQ(edges.MaxEdgeY(), 8.0f);
    EXPECT_EQ(edges.EdgePositions(), (std::vector<engine::Vec2>{{-10, 1}, {10, 1}, {10, 8}, {-10, 8}}));
    // A second call starts from the earlier bounds and narrows x once more.
    edges.CalculateEdge();
    // The corners at 10 and -10 widen the bounds again first, so repeated calls do not shrink the
    // field step by step.
    EXPECT_FLOAT_EQ(edges.MinEdgeX(), -8.0f);
    EXPECT_FLOAT_EQ(edges.MaxEdgeX(), 8.0f);
}

// With an aspect of 0.75 the bound is 6, which is 0.75 times the phone layout's 8.
TEST_F(EdgeContentTest, TabletLayoutNarrowsByTheDeviceAspect) {
    EdgeContent& edges = Edges({{-10, 1}, {10, 1}, {10, 8}, {-10, 8}});
    edges.CalculateEdge(EdgeLayout{true, 0.75f});
    EXPECT_FLOAT_EQ(edges.MinEdgeX(), -6.0f);
    EXPECT_FLOAT_EQ(edges.MaxEdgeX(), 6.0f);
}

}  // namespace
}  // namespace bloomhold
