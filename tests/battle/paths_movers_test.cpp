/*
 * Drives PathMove, StraightMove and FlyAble on a headless runner and checks, frame by frame, where
 * the object stands and when its arrival callback fires. Most cases choose speeds that come out as
 * whole units per frame, so the expected positions can be added up by hand. Others give PathMove a
 * speed of zero and set its progress directly, which tests the path's shape apart from time.
 * PathMove takes its first step inside Move, while the other two wait for the next frame, so their
 * frame counts differ by one. The remaining cases cover what holds a run, ends it early or leaves
 * it with no distance to go.
 */
#include <cmath>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hooks/BattleHooks.h"
#include "battle/paths/FlyAble.h"
#include "battle/paths/PathInfoLoader.h"
#include "battle/paths/PathMove.h"
#include "battle/paths/StraightMove.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/Event.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/support/GuideStandIn.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::FlyAble;
using bloomhold::PathInfoLoader;
using bloomhold::PathMove;
using bloomhold::StraightMove;
using engine::Vec3;

// Tolerance for positions reached by adding up steps. Where a mover snaps onto its target or must
// not move at all, the tests compare exactly instead.
constexpr float kEps = 1e-3f;

// A frame is 1/64 s (exact in binary); a speed of 64 covers one unit per step.
class MoverTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_;  // first, so it ends last

    void SetUp() override {
        engine::TextAssets::SetRoot(std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / "paths");
        PathInfoLoader::ClearCache();
        runner_.Step();  // so the frame delta is a real frame's
        platform_test::InstallGuideStandIn(runner_.scene(), guiding_);
    }
    // The loaded paths are kept in static state that outlives the fixture, so they are dropped
    // here before another test reads from a different root.
    void TearDown() override {
        PathInfoLoader::ClearCache();
    }

    // Frames stepped until `arrivals` reached `count` (-1 when it never did within `limit`).
    int FramesUntil(const int& arrivals, int count, int limit = 600) {
        // Steps before it looks, so the smallest result is 1, even if the count was already
        // reached on entry. The counter comes in by reference because the callback raises it
        // during Step.
        for (int frame = 1; frame <= limit; ++frame) {
            runner_.Step();
            if (arrivals >= count) return frame;
        }
        return -1;
    }

    // Must stay above object_, whose initializer already uses the runner's scene; members are
    // built in the order they are declared.
    engine::HeadlessRunner runner_{1.0 / 64.0};
    engine::GameObject& object_ = runner_.scene().CreateObject("Mover");
    bool guiding_ = false;
    int arrivals_ = 0;
};

// From x = 2 the path ends at x = 12. Move covers 1 unit and four frames cover 4 more, so 5 units
// are left and the arrival comes 5 frames later.
TEST_F(MoverTest, PathMoveArrivesOnceInTheFrameItsDistanceReachesThePathLength) {
    object_.transform().SetPosition({2, 1, 0});
    auto& move = object_.AddComponent<PathMove>();
    move.Move([this] { ++arrivals_; }, "line10", 64.0f, 0.0f, false, false);
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {3, 1, 0}, kEps));  // the first step is at once

    runner_.Step(4);  // five units done: halfway, between the first two points
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {7, 1, 0}, kEps));
    EXPECT_EQ(FramesUntil(arrivals_, 1), 5);
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {12, 1, 0}, kEps));
    // Further frames would show a callback fired twice or an object that runs on past the end.
    runner_.Step(30);
    EXPECT_EQ(arrivals_, 1);
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {12, 1, 0}, kEps));
}

TEST_F(MoverTest, PathMoveBlendsBetweenTheWaypointsHoldingItsShare) {
    auto& move = object_.AddComponent<PathMove>();
    move.Move(nullptr, "bend", 0.0f, 0.0f, false, false);
    const struct {
        float t;
        Vec3 at;
    } cases[] = {
        {-1.0f, {0, 0, 0}},  {0.0f, {0, 0, 0}},       {2.0f / 7, {2, 0, 0}},
        {4.0f / 7, {4, 0, 0}}, {5.5f / 7, {4, 1.5f, 0}}, {0.9999f, {4, 2.9993f, 0}},
    };
    for (const auto& c : cases) {
        move.SetProgress(c.t);
        EXPECT_TRUE(engine::Near(object_.transform().Position(), c.at, kEps)) << c.t;
    }
}

// A box thrown from (-28, 3) towards (0, 3): the path's vector to its target point (length 10
// along x) becomes 28 long, so the whole path grows 2.8 times; its end (12, -2) lands at 33.6, -5.6.
TEST_F(MoverTest, PathMoveScalesAndTurnsThePathOntoTheTarget) {
    // The scale is the distance from start to target divided by 10. In the second row 5 / 10 gives
    // 0.5, so the end (12, -2) shrinks to (6, -1) and a quarter turn left makes it (1, 6). A
    // target straight behind flips x only, which keeps the arc above the line; the last row is
    // just off that direction, gets a real turn of almost half a circle, and its arc hangs below.
    const struct {
        Vec3 start, target;
        float scale;
        Vec3 end;
        Vec3 apex;  // where the path's middle point (5, 8.66) lands
    } cases[] = {
        {{-28, 3, 0}, {0, 3, 0}, 2.8f, {5.6f, -2.6f, 0}, {-14, 27.2487f, 0}},
        {{0, 0, 0}, {0, 5, 0}, 0.5f, {1, 6, 0}, {-4.3301f, 2.5f, 0}},     // turned a quarter left
        {{0, 0, 0}, {-20, 0, 0}, 2.0f, {-24, -4, 0}, {-10, 17.3205f, 0}},  // against it: mirrored, still up
        {{0, 0, 0}, {-20, -0.1f, 0}, 2.000025f, {-24.02f, 3.88f, 0}, {-9.9134f, -17.3705f, 0}},  // nearly: turned
    };
    for (const auto& c : cases) {
        object_.transform().SetPosition(c.start);
        auto& move = object_.AddComponent<PathMove>();
        int arrived = 0;
        move.Move([&arrived] { ++arrived; }, c.target, "throw", 0.0f, 0.0f, false, false);
        EXPECT_NEAR(move.PathScale(), c.scale, kEps);
        // Speed and acceleration are zero, so progress changes only through these calls. Setting
        // it to 1 also fires the arrival callback, as the count below shows.
        move.SetProgress(0.5f);
        EXPECT_TRUE(engine::Near(object_.transform().Position(), c.apex, 2e-3f)) << c.target.x << "," << c.target.y;
        move.SetProgress(1.0f);
        EXPECT_TRUE(engine::Near(object_.transform().Position(), c.end, kEps)) << c.target.x << "," << c.target.y;
        EXPECT_EQ(arrived, 1);
        // Each row adds its own component, so the finished one is removed and a frame is run
        // before the next row moves the same object.
        engine::Destroy(&move);
        runner_.Step();
    }
}

// The overload without a target neither scales nor turns: the stored end (12, -2) is simply added
// to the start (1, 1).
TEST_F(MoverTest, PathMoveWithoutATargetRunsThePathAsStored) {
    object_.transform().SetPosition({1, 1, 0});
    auto& move = object_.AddComponent<PathMove>();
    move.Move(nullptr, "throw", 0.0f, 0.0f, false, false);
    move.SetProgress(1.0f);
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {13, -1, 0}, kEps));
}

TEST_F(MoverTest, AutoRotateFacesTheWayOfTravel) {
    auto& move = object_.AddComponent<PathMove>();
    move.Move(nullptr, "bend", 64.0f, 0.0f, true, false);
    EXPECT_TRUE(engine::Near(object_.transform().Right(), {1, 0, 0}, kEps));
    // The corner lies at 4 units, so at 5 the object is already on the leg that points up.
    runner_.Step(4);  // five units: up the second leg
    EXPECT_TRUE(engine::Near(object_.transform().Right(), {0, 1, 0}, kEps));
    // Standing still (no distance this frame) keeps the facing.
    engine::Time::SetTimeScale(0.0f);
    // A frame without movement has no direction to turn to, so the last facing has to stay.
    runner_.Step(2);
    EXPECT_TRUE(engine::Near(object_.transform().Right(), {0, 1, 0}, kEps));
}

// The acceleration adds 4096 / 64 = 64 to the speed per frame, which is one more unit per step.
// The second run covers 5 + 6 = 11 units but ends at 20, not 21: the overshoot is dropped and the
// third run starts from the exact end.
TEST_F(MoverTest, ALoopStartsTheNextRunFromTheEndWithTheSpeedReached) {
    auto& move = object_.AddComponent<PathMove>();
    std::vector<Vec3> ends;
    std::vector<std::uint64_t> frames;
    const std::uint64_t begin = engine::Time::FrameCount();
    move.Move(
        [&] {
            ends.push_back(object_.transform().Position());
            frames.push_back(engine::Time::FrameCount());
        },
        "line10", 64.0f, 4096.0f, false, true);  // each step one unit longer than the last
    runner_.RunUntil([&] { return ends.size() >= 3; }, 600);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_TRUE(engine::Near(ends[0], {10, 0, 0}, kEps));  // 1 + 2 + 3 + 4
    EXPECT_TRUE(engine::Near(ends[1], {20, 0, 0}, kEps));  // begun at the first run's end: 5 + 6
    EXPECT_TRUE(engine::Near(ends[2], {30, 0, 0}, kEps));
    // Four steps but three frames, because the first step was taken inside Move, in the frame
    // where begin was read.
    EXPECT_EQ(frames[0] - begin, 3u);
    EXPECT_EQ(frames[1] - frames[0], 2u);  // the speed reached is kept
}

// A step uses the speed from before that frame's acceleration, so a start at speed 0 spends its
// first frame in place. In the last row the speed grows by two units per frame: steps of -1, 1 and
// 3 lead to -1, 0 and 3, which is past 2.
TEST_F(MoverTest, StraightMoveSnapsOntoTheTargetInTheFrameItPassesIt) {
    const struct {
        float speed, acceleration;
        Vec3 target;
        int frames;  // frames until it passes the target; the positions reached are in the comments
    } cases[] = {
        {64.0f, 0.0f, {3.5f, 0, 0}, 4},      // 1, 2, 3, 4
        {64.0f, 0.0f, {3.0f, 0, 0}, 4},      // 3 is not past 3: one more
        {0.0f, 4096.0f, {0, -6.5f, 0}, 5},   // 0, 1, 3, 6, 10
        {-64.0f, 8192.0f, {2.0f, 0, 0}, 3},  // backwards first: -1, 0, 3
    };
    for (const auto& c : cases) {
        object_.transform().SetPosition({0, 0, 0});
        auto& move = object_.AddComponent<StraightMove>();
        int arrived = 0;
        move.Move([&arrived] { ++arrived; }, c.target, c.speed, c.acceleration, false, false);
        EXPECT_TRUE(engine::Near(object_.transform().Right(), c.target.Normalized(), kEps));  // turned anyway
        int frames = 0;
        // The bound ends the loop for a mover that never arrives; the frame count below then fails
        // instead of the test hanging.
        while (arrived == 0 && frames < 100) {
            runner_.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.target.x << "," << c.target.y;
        EXPECT_EQ(arrived, 1);
        // Compared exactly, because the last step overshoots and the mover must then put the
        // object on the target itself.
        EXPECT_EQ(object_.transform().Position(), c.target);
        runner_.Step(5);
        EXPECT_EQ(arrived, 1);
        engine::Destroy(&move);
        runner_.Step();
    }
}

// The target at x = 2 is passed in the third frame, yet there is no snap and no callback: ten
// frames give ten units.
TEST_F(MoverTest, AStraightLoopKeepsFlyingAndNeverArrives) {
    auto& move = object_.AddComponent<StraightMove>();
    move.Move([this] { ++arrivals_; }, {2, 0, 0}, 64.0f, 0.0f, true, true);
    runner_.Step(10);
    EXPECT_EQ(arrivals_, 0);
    EXPECT_NEAR(object_.transform().Position().x, 10.0f, kEps);
}

// The height of 4 is kept during the flight and drops to 0 only on arrival. Three steps reach -3;
// the fourth would reach -4, beyond -3.5, so it snaps. The callback receives the FlyAble itself.
TEST_F(MoverTest, FlyAbleFacesUpAlongItsWayAndLandsOnTheTargetAtHeightZero) {
    object_.transform().SetPosition({0, 0, 4});
    auto& fly = object_.AddComponent<FlyAble>();
    FlyAble* heard = nullptr;
    fly.Fly({-3.5f, 0}, 64.0f, 0.0f, [&](FlyAble& f) { heard = &f; });  // behind: it flies backwards
    EXPECT_TRUE(engine::Near(object_.transform().Up(), {-1, 0, 0}, kEps));
    runner_.Step(3);
    EXPECT_EQ(heard, nullptr);
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {-3, 0, 4}, kEps));
    runner_.Step();
    EXPECT_EQ(heard, &fly);
    EXPECT_EQ(object_.transform().Position(), (Vec3{-3.5f, 0, 0}));
}

// With no distance to cover, the callback fires inside the call, before a frame is stepped. The
// path move is asked to loop and must still arrive just once, or it would report an arrival again
// and again without getting anywhere.
TEST_F(MoverTest, AMoveToTheObjectsOwnPlaceArrivesAtOnce) {
    object_.transform().SetPosition({4, 2, 0});
    int straight = 0, fly = 0, path = 0;
    object_.AddComponent<StraightMove>().Move([&] { ++straight; }, {4, 2, 0}, 25.0f, 20.0f, true, false);
    object_.AddComponent<FlyAble>().Fly({4, 2}, 30.0f, 10.0f, [&](FlyAble&) { ++fly; });
    object_.AddComponent<PathMove>().Move([&] { ++path; }, "still", 8.0f, 0.0f, false, true);
    EXPECT_EQ(straight, 1);
    EXPECT_EQ(fly, 1);
    EXPECT_EQ(path, 1);
    runner_.Step(10);
    EXPECT_EQ(straight + fly + path, 3);
    EXPECT_EQ(object_.transform().Position(), (Vec3{4, 2, 0}));
}

// The callback still fires, inside Move, so whoever waits for the arrival is not left hanging. The
// log capture has to exist before Move, which is where the failed load is reported.
TEST_F(MoverTest, APathThatCannotBeLoadedLeavesTheObjectWhereItIsAndEndsTheMove) {
    engine::LogCapture log;
    object_.transform().SetPosition({-28, 3, 0});
    auto& move = object_.AddComponent<PathMove>();
    move.Move([this] { ++arrivals_; }, {0, 3, 0}, "parabola99", 8.0f, 0.0f, false, false);
    EXPECT_TRUE(log.Contains("Jsons\\parabola99"));
    EXPECT_EQ(arrivals_, 1);
    runner_.Step(30);
    EXPECT_EQ(arrivals_, 1);
    EXPECT_EQ(object_.transform().Position(), (Vec3{-28, 3, 0}));
}

// The scale is a division by the length of the path's target vector, which is zero here. It has to
// fall back to 1 without a turn, so the path ends at (10, 0, 0) although the target lies straight
// up.
TEST_F(MoverTest, APathWhoseTargetPointIsItsStartRunsUnscaled) {
    auto& move = object_.AddComponent<PathMove>();
    move.Move(nullptr, {0, 30, 0}, "notarget", 0.0f, 0.0f, false, false);
    EXPECT_FLOAT_EQ(move.PathScale(), 1.0f);
    move.SetProgress(1.0f);
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {10, 0, 0}, kEps));
    EXPECT_FALSE(std::isnan(object_.transform().Position().x));
}

// Every mover holds in place while a tutorial step runs and goes on with the same speed after it.
TEST_F(MoverTest, AllMoversHoldWhileATutorialStepRuns) {
    // Each mover gets an object of its own, since two on one object would both write its position.
    engine::GameObject& a = runner_.scene().CreateObject("A");
    engine::GameObject& b = runner_.scene().CreateObject("B");
    a.AddComponent<PathMove>().Move(nullptr, "line10", 64.0f, 0.0f, false, false);
    object_.AddComponent<StraightMove>().Move(nullptr, {50, 0, 0}, 64.0f, 0.0f, false, false);
    b.AddComponent<FlyAble>().Fly({50, 0}, 64.0f, 0.0f, nullptr);
    // The path move stands at 3 and the others at 2 because of its extra step inside Move.
    runner_.Step(2);
    const Vec3 before[] = {a.transform().Position(), object_.transform().Position(), b.transform().Position()};
    EXPECT_TRUE(engine::Near(before[0], {3, 0, 0}, kEps));
    EXPECT_TRUE(engine::Near(before[1], {2, 0, 0}, kEps));
    EXPECT_TRUE(engine::Near(before[2], {2, 0, 0}, kEps));

    guiding_ = true;
    runner_.Step(20);
    EXPECT_EQ(a.transform().Position(), before[0]);
    EXPECT_EQ(object_.transform().Position(), before[1]);
    EXPECT_EQ(b.transform().Position(), before[2]);

    guiding_ = false;
    // One frame after the hold gives exactly one unit, so the 20 held frames are not made up for.
    runner_.Step(1);
    EXPECT_TRUE(engine::Near(a.transform().Position(), before[0] + Vec3{1, 0, 0}, kEps));
    EXPECT_TRUE(engine::Near(object_.transform().Position(), before[1] + Vec3{1, 0, 0}, kEps));
    EXPECT_TRUE(engine::Near(b.transform().Position(), before[2] + Vec3{1, 0, 0}, kEps));
}

// The unit covered inside Move stays. With the time scale at 0 the frame delta is zero, so neither
// distance nor speed grows until it is set back. Any result above 0 from FramesUntil means the run
// did arrive.
TEST_F(MoverTest, GameTimeStoppedHoldsEveryRun) {
    auto& move = object_.AddComponent<PathMove>();
    move.Move([this] { ++arrivals_; }, "line10", 64.0f, 640.0f, false, false);
    engine::Time::SetTimeScale(0.0f);
    runner_.Step(100);
    EXPECT_TRUE(engine::Near(object_.transform().Position(), {1, 0, 0}, kEps));
    EXPECT_EQ(arrivals_, 0);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_GT(FramesUntil(arrivals_, 1), 0);
}

// Switching the object back on does not resume the old run. The new one covers 320 / 64 = 5 units
// inside Move and 5 more in the next frame, which completes the 10.
TEST_F(MoverTest, ADeactivatedObjectEndsItsRunWithoutArriving) {
    auto& move = object_.AddComponent<PathMove>();
    move.Move([this] { ++arrivals_; }, "line10", 64.0f, 0.0f, false, false);
    runner_.Step(2);
    object_.SetActive(false);  // a box picked up mid-flight goes back to its pool
    runner_.Step(20);
    object_.SetActive(true);
    runner_.Step(20);
    EXPECT_EQ(arrivals_, 0);

    move.Move([this] { ++arrivals_; }, "line10", 320.0f, 0.0f, false, false);  // reused: a new run
    EXPECT_EQ(FramesUntil(arrivals_, 1), 1);
}

}  // namespace
