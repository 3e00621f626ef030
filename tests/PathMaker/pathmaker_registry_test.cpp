/*
 * Tests how path pieces and groups are registered, edited, chained and drawn. The fixture builds
 * pieces as scene objects whose child objects are the waypoints, and the tests then read them back
 * through the maker or by name through the static WaypointRegistry. Makers can be found as soon as
 * they are added, groups only after a step of the runner, so the order of building and stepping
 * matters. Drawing is checked with a painter that records its calls.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PathMaker/BezierWaypointMaker.h"
#include "PathMaker/GizmoPainter.h"
#include "PathMaker/PathGroup.h"
#include "PathMaker/StraightWaypointMaker.h"
#include "PathMaker/WaypointRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"

namespace {

using namespace bloomhold::PathMaker;
using engine::Vec3;

class PathAuthoring : public ::testing::Test {
protected:
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return runner_.scene().CreateObject(name, parent);
    }
    // A straight piece through `places`, below `parent` when given.
    StraightWaypointMaker& Piece(const std::string& name, const Points& places, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = Object(name, parent);
        auto& maker = object.AddComponent<StraightWaypointMaker>();
        // The children are named p0, p1 and so on, and their list order is the order of the path.
        for (std::size_t k = 0; k < places.size(); ++k)
            Object("p" + std::to_string(k), &object).transform().SetPosition(places[k]);
        // With no list given, Create takes the children placed above as waypoints, so they must
        // exist by now.
        maker.Create(nullptr);
        return maker;
    }
    std::vector<std::string> Children(const engine::GameObject& o) {
        std::vector<std::string> names;
        for (const engine::GameObject* c : o.Children()) names.push_back(c->Name());
        return names;
    }

    engine::HeadlessRunner runner_;
};

TEST_F(PathAuthoring, MakersRegisterByNameUnlessAGroupHoldsThemAndLeaveWhenDestroyed) {
    auto& loose = Piece("loose", {{0, 0, 0}, {1, 0, 0}});
    engine::GameObject& groupObject = Object("swirl");
    // The group goes on before its piece, because a maker registers when it is added and has to
    // find the group above it at that moment.
    groupObject.AddComponent<PathGroup>();
    Piece("inner", {{0, 0, 0}, {1, 0, 0}}, &groupObject);
    EXPECT_EQ(WaypointRegistry::FindMaker("loose"), &loose);
    // A piece inside a group is reached through the group, so its own name stays free in the
    // registry.
    EXPECT_EQ(WaypointRegistry::FindMaker("inner"), nullptr);
    EXPECT_EQ(WaypointRegistry::FindGroup("swirl"), nullptr);  // groups register at their first frame
    runner_.Step();
    EXPECT_NE(WaypointRegistry::FindGroup("swirl"), nullptr);

    engine::Destroy(&loose.gameObject());
    engine::Destroy(&groupObject);
    runner_.Step();
    // Destroyed objects must leave the registry, or it would hand out dangling pointers and keep
    // their names taken.
    EXPECT_TRUE(WaypointRegistry::MakerNames().empty());
    EXPECT_TRUE(WaypointRegistry::GroupNames().empty());
}

TEST_F(PathAuthoring, ASecondMakerUnderATakenNameIsRefusedAndLeavesTheFirstAlone) {
    auto& first = Piece("arc", {{0, 0, 0}, {1, 0, 0}});
    // Capturing starts after the first piece, so the message can only come from the second.
    engine::LogCapture log;
    auto& second = Piece("arc", {{0, 0, 0}, {2, 0, 0}});
    EXPECT_TRUE(log.Contains("'arc' is already registered"));
    EXPECT_EQ(WaypointRegistry::FindMaker("arc"), &first);
    // The refused maker shares the name "arc" but does not own the entry; removal by name alone
    // would drop the first maker here.
    engine::Destroy(&second.gameObject());
    runner_.Step();
    EXPECT_EQ(WaypointRegistry::FindMaker("arc"), &first);
}

TEST_F(PathAuthoring, RegisterMakerFindsAFreeNameAndSaysSo) {
    Piece("arc", {{0, 0, 0}, {1, 0, 0}});
    Piece("arc#1", {{0, 0, 0}, {1, 0, 0}});
    // The "(Clone)" ending is cut off before a free name is sought: "arc" and "arc#1" are taken,
    // so the result is "arc#2".
    engine::GameObject& copy = Object("arc(Clone)");
    auto& copied = copy.AddComponent<StraightWaypointMaker>();  // registers as "arc(Clone)"
    engine::LogCapture log;
    WaypointRegistry::RegisterMaker(copied);
    EXPECT_EQ(copy.Name(), "arc#2");
    EXPECT_TRUE(log.Contains("Renamed arc to arc#2 because a path with the same name was found."));
    EXPECT_EQ(WaypointRegistry::FindMaker("arc#2"), &copied);
    // The entry moves to the new name; the old one must not go on finding the maker.
    EXPECT_EQ(WaypointRegistry::FindMaker("arc(Clone)"), nullptr);

    log.Clear();
    WaypointRegistry::RegisterMaker(copied);  // its own name is not taken by itself
    EXPECT_EQ(copy.Name(), "arc#2");
    EXPECT_FALSE(log.Contains("Renamed"));
}

TEST_F(PathAuthoring, InitPlacesTwoPointsAndBezierPointsComeWithTwoControls) {
    engine::GameObject& s = Object("s");
    auto& straight = s.AddComponent<StraightWaypointMaker>();
    straight.Init();
    EXPECT_EQ(Children(s), (std::vector<std::string>{"Waypoint 0", "Waypoint 1"}));
    EXPECT_EQ(straight.GetWaypoint(0)->transform().Position(), (Vec3{0, 0, 0}));

    engine::GameObject& b = Object("b");
    // Moved away from the origin, so that the position check below can tell the world origin from
    // the maker's own place.
    b.transform().SetPosition({5, 5, 0});
    auto& bezier = b.AddComponent<BezierWaypointMaker>();
    // Set before Init, since the detail entries checked below take their value from it.
    bezier.pathDetail = 6.0f;
    bezier.Init();
    // The index names the point to insert after: the new point becomes number 1 and the former
    // "Waypoint 1" is renamed to "Waypoint 2".
    engine::GameObject& added = bezier.AddWaypointAtIndex(0);  // between the two
    EXPECT_EQ(bezier.GetWaypoint(1), &added);
    EXPECT_EQ(Children(b), (std::vector<std::string>{"Waypoint 0", "Waypoint 1", "Waypoint 2"}));
    EXPECT_EQ(added.transform().Position(), (Vec3{0, 0, 0}));  // at the world origin
    EXPECT_EQ(Children(added), (std::vector<std::string>{"control 01", "control 02"}));
    // New controls sit 2 units to either side of their point along x.
    EXPECT_EQ(added.Child(0).transform().Position(), (Vec3{-2, 0, 0}));
    EXPECT_EQ(added.Child(1).transform().Position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(bezier.segmentDetail, (std::vector<float>{6.0f, 6.0f, 6.0f}));
    EXPECT_THROW(bezier.AddWaypointAtIndex(7), std::out_of_range);
}

TEST_F(PathAuthoring, CreatingFromFewerThanTwoPointsWarnsAndChangesNothing) {
    auto& maker = Piece("m", {{0, 0, 0}, {1, 0, 0}});
    engine::GameObject& lone = Object("lone");
    engine::LogCapture log;
    // The count is checked before anything is touched, so the maker keeps its two points and the
    // lone object gets no parent.
    maker.Create({&lone}, true);
    EXPECT_TRUE(log.Contains("Not enough waypoints placed - minimum is 2. Cancelling."));
    EXPECT_EQ(maker.GetWaypointCount(), 2);
    EXPECT_EQ(lone.Parent(), nullptr);

    engine::GameObject& a = Object("a");
    engine::GameObject& c = Object("c");
    a.transform().SetPosition({3, 4, 0});
    // The offset shows whether world places are kept: a point that kept its local place instead
    // would end up at (13, 4, 0).
    maker.gameObject().transform().SetPosition({10, 0, 0});
    maker.Create({&a, &c}, true);  // moved below the maker, keeping their places
    EXPECT_EQ(a.Parent(), &maker.gameObject());
    EXPECT_TRUE(engine::Near(a.transform().Position(), {3, 4, 0}));
    // The list replaces the former points; appended ones would start at index 2.
    EXPECT_EQ(maker.GetWaypoint(0), &a);
}

TEST_F(PathAuthoring, RemovingAPointRenamesTheRestAndHandsItBack) {
    auto& maker = Piece("m", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    maker.customDetail = true;
    // Three points have two segments, hence two detail values.
    maker.segmentDetail = {1.0f, 2.0f};
    engine::GameObject* middle = maker.GetWaypoint(1);
    EXPECT_EQ(maker.RemoveWaypoint(1), middle);
    EXPECT_EQ(middle->Parent(), &maker.gameObject());  // the object itself stays
    EXPECT_EQ(maker.GetWaypointCount(), 2);
    // Two points leave one segment, so one value goes with the removed point and the first stays.
    EXPECT_EQ(maker.segmentDetail, (std::vector<float>{1.0f}));
    // Numbers follow the list of waypoints and not the child objects, so the former third point is
    // now 1 although the removed object is still a child.
    EXPECT_EQ(maker.GetWaypoint(1)->Name(), "Waypoint 1");
    // The number is appended directly, so the space belongs to the prefix.
    maker.customPointName = "Bend ";
    maker.RenameWaypoints(true);
    EXPECT_EQ(maker.GetWaypoint(0)->Name(), "Bend 0");
    // Two points remain, which makes 2 the first index past the end.
    EXPECT_THROW(maker.RemoveWaypoint(2), std::out_of_range);
    EXPECT_THROW(maker.GetWaypoint(-1), std::out_of_range);
}

TEST_F(PathAuthoring, AGroupChainsItsPiecesAndRunsAnInvertedOneBackwards) {
    engine::GameObject& groupObject = Object("hook");
    groupObject.AddComponent<PathGroup>();
    Piece("out", {{0, 0, 0}, {2, 0, 0}}, &groupObject);
    // Drawn from (2, 2) to (2, 0), but the "_invert" ending of the name turns it round, so it
    // starts where "out" ends.
    Piece("back_invert", {{2, 2, 0}, {2, 0, 0}}, &groupObject);
    // A child with this name becomes the group's target point.
    Object("targetPoint", &groupObject).transform().SetPosition({2, 2, 0});
    runner_.Step();
    const PathGroup& group = *WaypointRegistry::FindGroup("hook");
    ASSERT_EQ(group.waypointUnits.size(), 2u);
    EXPECT_FALSE(group.waypointUnits[0].inverted);
    EXPECT_TRUE(group.waypointUnits[1].inverted);
    EXPECT_EQ(group.targetPoint.Get()->Name(), "targetPoint");

    // Each piece gives three points, as its last one is repeated. Reversing puts the repeat of the
    // second piece first, so (2, 0) stands four times in the middle.
    EXPECT_EQ(WaypointRegistry::GetGroupPoints("hook"),
              (Points{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
    EXPECT_EQ(WaypointRegistry::GetGroupJoints("hook"), (Points{{2, 0, 0}, {2, 0, 0}}));
    // Repeated points add nothing: 2 for the first piece and 2 for the second.
    EXPECT_FLOAT_EQ(WaypointRegistry::GetGroupLength("hook"), 4.0f);

    engine::LogCapture log;
    // An unknown group must throw, since an empty list could pass for a group without points; the
    // name also goes to the log.
    EXPECT_THROW(WaypointRegistry::GetGroupPoints("nohook"), std::out_of_range);
    EXPECT_THROW(WaypointRegistry::GetGroupJoints("nohook"), std::out_of_range);
    EXPECT_TRUE(log.Contains("nohook"));
}

// Records what a drawing asks for.
struct RecordingPainter final : GizmoPainter {
    struct Sphere {
        Vec3 at;
        float radius;
        engine::Color color;
    };
    // The colour is state, as in a real painter: a sphere is stored with the colour set last
    // before it was drawn.
    engine::Color color;
    std::vector<Sphere> spheres;
    std::vector<std::pair<Vec3, Vec3>> lines;
    std::vector<Vec3> cubes;
    void SetColor(engine::Color c) override { color = c; }
    void DrawSphere(Vec3 c, float r) override { spheres.push_back({c, r, color}); }
    void DrawLine(Vec3 a, Vec3 b) override { lines.emplace_back(a, b); }
    void DrawWireCube(Vec3 c, Vec3) override { cubes.push_back(c); }
};

TEST_F(PathAuthoring, DrawingMarksTheSamplesAndLinksThem) {
    auto& maker = Piece("m", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    RecordingPainter painter;
    maker.DrawPath(painter);
    // Two segments give both of their ends and the last point comes once more: 2 * 2 + 1 = 5
    // samples.
    ASSERT_EQ(painter.spheres.size(), 5u);
    EXPECT_FLOAT_EQ(painter.spheres.front().radius, 0.6f);  // the ends three times bigger
    EXPECT_FLOAT_EQ(painter.spheres[1].radius, 0.2f);
    EXPECT_EQ(painter.spheres.front().color, maker.m_endPointColor);
    EXPECT_EQ(painter.spheres[1].color, maker.m_pointColor);
    // Five samples in a row have four links between them.
    EXPECT_EQ(painter.lines.size(), 4u);

    RecordingPainter smooth;
    maker.m_drawSmoothLines = true;
    maker.DrawPath(smooth);
    // Smooth drawing takes ten short lines for each sample and twenty more: 10 * 7 = 70.
    EXPECT_EQ(smooth.lines.size(), 10u * (5 + 2));

    engine::GameObject& b = Object("b");
    auto& bezier = b.AddComponent<BezierWaypointMaker>();
    bezier.Init();
    RecordingPainter cubes;
    bezier.DrawPath(cubes);
    // One cube for each control: Init places two points with two controls each.
    EXPECT_EQ(cubes.cubes.size(), 4u);

    RecordingPainter none;
    Piece("one", {{0, 0, 0}}).DrawPath(none);  // fewer than two points: no piece, nothing drawn
    EXPECT_TRUE(none.spheres.empty());
}

}  // namespace
