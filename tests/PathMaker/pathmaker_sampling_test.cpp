/*
 * Checks the curve functions in PathSampling directly, then through waypoint makers built from
 * real scene objects. The first tests pass literal points and compare the samples with values
 * worked out by hand, including empty and single-point input. The MakerSampling tests build a
 * parent with one child per place, call Create, and read the path back with GetWaypointPositions.
 * A maker's path is the sampled segments laid end to end, so a change in how a segment is stepped
 * shows up in both halves.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "PathMaker/BezierWaypointMaker.h"
#include "PathMaker/PathSampling.h"
#include "PathMaker/StraightWaypointMaker.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"

namespace {

using namespace bloomhold::PathMaker;
using engine::Vec3;

// The sizes are compared first, so the loop can index both lists with one counter. A path with one
// sample too many or too few fails even if the shared points agree.
bool NearAll(const Points& got, const Points& want, float eps = 1e-4f) {
    if (got.size() != want.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!engine::Near(got[i], want[i], eps)) return false;
    return true;
}

TEST(PathSampling, AStraightSegmentStepsFromItsStartByTheDetail) {
    const struct {
        float steps;
        Points want;
    } cases[] = {
        {2.0f, {{0, 0, 0}, {2, 1, 0}, {4, 2, 0}}},  // both ends and the middle
        {1.0f, {{0, 0, 0}, {4, 2, 0}}},
        {4.0f, {{0, 0, 0}, {1, 0.5f, 0}, {2, 1, 0}, {3, 1.5f, 0}, {4, 2, 0}}},
        {2.5f, {{0, 0, 0}, {1.6f, 0.8f, 0}, {3.2f, 1.6f, 0}}},  // a broken detail stops short of the end
        {0.0f, {{0, 0, 0}}},                                     // no steps: the start only
    };
    for (const auto& c : cases)
        EXPECT_TRUE(NearAll(StraightSegment({0, 0, 0}, {4, 2, 0}, c.steps), c.want)) << c.steps;
}

TEST(PathSampling, DeCasteljauBlendsTheControlPointsDownToOne) {
    // At t = 0.5 the x values 0, 0, 4, 4 blend to 0, 2, 4, then 1, 3, then 2, while y goes 2, 4,
    // 2, then 3, 3, then 3. At t = 0.25 the same halving down ends at (0.625, 2.25).
    const Points cubic{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}};
    EXPECT_EQ(DeCasteljau(cubic, 0.0f), (Vec3{0, 0, 0}));
    EXPECT_EQ(DeCasteljau(cubic, 1.0f), (Vec3{4, 0, 0}));
    EXPECT_TRUE(engine::Near(DeCasteljau(cubic, 0.5f), {2, 3, 0}));
    EXPECT_TRUE(engine::Near(DeCasteljau(cubic, 0.25f), {0.625f, 2.25f, 0}));
    // With a single control point there is nothing to blend, so t has no effect. An empty list has
    // no point to return and must throw.
    EXPECT_EQ(DeCasteljau({{7, 1, 0}}, 0.3f), (Vec3{7, 1, 0}));
    EXPECT_THROW(DeCasteljau({}, 0.5f), std::invalid_argument);

    const Points samples = EvaluateBezierSteps(cubic, 4.0f);
    // Four steps give five samples because both ends are included, which puts index 2 at t = 0.5.
    ASSERT_EQ(samples.size(), 5u);
    EXPECT_TRUE(engine::Near(samples[2], {2, 3, 0}));
}

TEST(PathSampling, CatmullRomGoesThroughTheInnerPointsOfEachFour) {
    // Five points form two overlapping groups of four, p[0] to p[3] and p[1] to p[4]. Each group
    // draws the stretch between its two middle points, so t from 0 to 1 runs from p[1] to p[3],
    // and the outer points only bend the curve.
    const Points p{{-1, 5, 0}, {0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {9, 9, 0}};
    EXPECT_TRUE(engine::Near(CatmullRomPoint(p, 0.0f), p[1]));
    EXPECT_TRUE(engine::Near(CatmullRomPoint(p, 0.5f), p[2]));  // the joint of the two segments
    EXPECT_TRUE(engine::Near(CatmullRomPoint(p, 1.0f), p[3]));
    EXPECT_THROW(CatmullRomPoint({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.5f), std::invalid_argument);
}

TEST(PathSampling, SmoothingRunsFromTheFirstPointToTheLast) {
    const Points line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const Points smooth = SmoothPoints(line);
    // Four points give 10 * 6 + 1 = 61 samples. The count is exact, so a change to the density or
    // to the padding at the ends fails here.
    ASSERT_EQ(smooth.size(), 10u * (line.size() + 2) + 1);
    EXPECT_TRUE(engine::Near(smooth.front(), line.front()));
    EXPECT_TRUE(engine::Near(smooth.back(), line.back()));
    for (const Vec3& s : smooth) EXPECT_NEAR(s.y, 0.0f, 1e-5f);  // points on a line stay on it

    const Points two{{0, 0, 0}, {4, 2, 0}};
    EXPECT_TRUE(engine::Near(SmoothPoints(two).back(), {4, 2, 0}));
    EXPECT_EQ(SmoothPoints({{1, 1, 0}}), (Points{{1, 1, 0}}));  // nothing to smooth
    EXPECT_TRUE(SmoothPoints({}).empty());
}

TEST(PathSampling, ResamplingSpreadsSamplesOverTheWholeCurve) {
    const Points p{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    // Three points times two gives six samples, spaced by 1/5 so that the last one lands on t = 1.
    // That is why index 1 is compared with t = 0.2.
    const Points six = ResamplePoints(p, 2);
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six.front(), p.front());
    EXPECT_TRUE(engine::Near(six.back(), p.back()));
    EXPECT_TRUE(engine::Near(six[1], DeCasteljau(p, 0.2f)));
    // Multipliers of 1 and -5 both leave one sample per input point, so a negative multiplier
    // cannot shrink the result.
    EXPECT_EQ(ResamplePoints(p, 1).size(), 3u);
    EXPECT_EQ(ResamplePoints(p, -5).size(), 3u);
    EXPECT_EQ(ResamplePoints({{3, 3, 0}}, 1), (Points{{3, 3, 0}}));  // one sample: no division by zero
    EXPECT_TRUE(ResamplePoints({}, 4).empty());
    // The legs are 5, 0 and 4 long, so a repeated point adds nothing to the length.
    EXPECT_FLOAT_EQ(PathLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 0, 0}}), 9.0f);
    EXPECT_FLOAT_EQ(PathLength({{1, 1, 0}}), 0.0f);
}

class MakerSampling : public ::testing::Test {
protected:
    // Places become children named p0, p1 and so on, positioned before Create runs; the tests then
    // reach them as waypoints by the same index. The returned reference points into the scene held
    // by runner_, so it must not outlive the test.
    template <class M>
    M& Maker(const Points& places, const char* name = "piece") {
        engine::GameObject& object = runner_.scene().CreateObject(name);
        M& maker = object.AddComponent<M>();
        for (std::size_t k = 0; k < places.size(); ++k)
            engine::CreateObject("p" + std::to_string(k), &object).transform().SetPosition(places[k]);
        maker.Create(nullptr);
        return maker;
    }
    engine::HeadlessRunner runner_;
};

TEST_F(MakerSampling, SegmentsRepeatTheirEndsAtTheJointsAndTheLastPointComesAgain) {
    auto& maker = Maker<StraightWaypointMaker>({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    // With the detail left at its default each segment yields just its two ends: 2 + 2 points,
    // plus the closing repeat of the last one, makes five.
    EXPECT_EQ(maker.GetWaypointPositions(), (Points{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, {2, 2, 0}}));

    maker.pathDetail = 2.0f;
    maker.pathDetailMultiplier = 2;  // four steps a segment
    EXPECT_EQ(maker.GetWaypointPositions().size(), 5u + 5u + 1u);

    maker.customDetail = true;
    // One step gives two points and two steps give three, so with the repeated last point the path
    // has six. The list needs an entry for each segment.
    maker.segmentDetail = {1.0f, 2.0f};
    maker.pathDetailMultiplier = 1;
    EXPECT_TRUE(NearAll(maker.GetWaypointPositions(),
                        {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 0}}));
    maker.segmentDetail = {1.0f};  // the second segment has no detail of its own
    EXPECT_THROW(maker.GetWaypointPositions(), std::out_of_range);
}

TEST_F(MakerSampling, ABezierSegmentBendsThroughTheControlPointsBelowItsStart) {
    // The start, its two controls and the next waypoint form the same cubic as in the De Casteljau
    // test. A detail of 2 samples it at 0, 0.5 and 1, which gives (2, 3) in the middle.
    auto& maker = Maker<BezierWaypointMaker>({{0, 0, 0}, {4, 0, 0}});
    engine::GameObject& start = *maker.GetWaypoint(0);
    engine::CreateObject("control 01", &start).transform().SetLocalPosition({0, 4, 0});
    engine::CreateObject("control 02", &start).transform().SetLocalPosition({4, 4, 0});
    // No segment starts at the last waypoint, so a control below it must leave the path unchanged.
    engine::CreateObject("control 01", maker.GetWaypoint(1)).transform().SetLocalPosition({9, 9, 0});  // not used
    maker.pathDetail = 2.0f;
    EXPECT_TRUE(NearAll(maker.GetWaypointPositions(), {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}, {4, 0, 0}}));
}

TEST_F(MakerSampling, APointThatWasDestroyedIsNamedWhenSampling) {
    auto& maker = Maker<StraightWaypointMaker>({{0, 0, 0}, {1, 0, 0}}, "shaky");
    engine::Destroy(maker.GetWaypoint(1));
    try {
        maker.GetWaypointPositions();
        // Reached only if sampling did not throw. An out_of_range error would not be caught below
        // either, since it derives from logic_error and not from runtime_error.
        ADD_FAILURE() << "sampled a destroyed point";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'shaky'"), std::string::npos) << e.what();
    }
}

}  // namespace
