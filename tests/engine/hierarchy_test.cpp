// Scene objects: lookups, sibling order, re-parenting, transforms and UI layout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/support/CallRecorder.h"

namespace {

using engine_test::EngineTest;
using engine::Near;
using engine::Reparent;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

using Hierarchy = EngineTest;

// Lists the names in sibling order. They are copied, so the result stays valid when the children
// are moved or destroyed afterwards.
std::vector<std::string> Names(const engine::GameObject& parent) {
    std::vector<std::string> out;
    for (auto* c : parent.Children()) out.push_back(c->Name());
    return out;
}

TEST_F(Hierarchy, FindByNameSlashPathAndDeep) {
    auto& canvas = Object("Canvas");
    auto& content = Object("Content", &canvas);
    auto& mask = Object("Mask", &content);
    auto& icon = Object("Icon", &mask);
    mask.SetActive(false);  // inactive objects are found too
    EXPECT_EQ(canvas.FindChild("Content"), &content);
    EXPECT_EQ(canvas.FindChild("Mask"), nullptr) << "FindChild looks at direct children only";
    // Each part of the path is looked up among the direct children of the part before it. If one
    // is missing the result is null, not the deepest object reached.
    EXPECT_EQ(canvas.Find("Content/Mask/Icon"), &icon);
    EXPECT_EQ(canvas.Find("Content/Nope/Icon"), nullptr);
    EXPECT_EQ(canvas.Find(""), &canvas);
    EXPECT_EQ(canvas.FindDeep("Icon"), &icon);
    // A path given to the scene starts with the name of a root object, whereas a path given to an
    // object starts below that object.
    EXPECT_EQ(scene().Find("Canvas/Content/Mask"), &mask);
    EXPECT_EQ(scene().FindDeep("Icon"), &icon);
    EXPECT_EQ(icon.Parent(), &mask);
    EXPECT_EQ(canvas.Parent(), nullptr);
    EXPECT_TRUE(icon.IsChildOf(canvas));
    EXPECT_FALSE(canvas.IsChildOf(icon));
}

TEST_F(Hierarchy, SiblingIndexMoves) {
    auto& p = Object("p");
    for (const char* n : {"a", "b", "c", "d"}) Object(n, &p);
    p.Child(0).SetAsLastSibling();
    EXPECT_THAT(Names(p), ElementsAre("b", "c", "d", "a"));
    p.Child(3).SetAsFirstSibling();
    EXPECT_THAT(Names(p), ElementsAre("a", "b", "c", "d"));
    // The index is the place the child has after the move, counted with the child already taken
    // out: a leaves b, c, d and goes in at 2, giving b, c, a, d. This holds in both directions, as
    // the next move shows by bringing d from 3 to 1.
    p.Child(0).SetSiblingIndex(2);
    EXPECT_THAT(Names(p), ElementsAre("b", "c", "a", "d"));
    p.Child(3).SetSiblingIndex(1);
    EXPECT_THAT(Names(p), ElementsAre("b", "d", "c", "a"));
    p.Child(0).SetSiblingIndex(99);  // clamped to the end
    EXPECT_THAT(Names(p), ElementsAre("d", "c", "a", "b"));
    EXPECT_EQ(p.FindChild("a")->SiblingIndex(), 2u);
    // Four children have the indexes 0 to 3. Reading past them throws, unlike setting an index,
    // which clamps.
    EXPECT_THROW(p.Child(4), std::out_of_range);
}

TEST_F(Hierarchy, DestroyedChildrenLeaveTheListAtOnce) {
    auto& p = Object("p");
    for (const char* n : {"a", "b", "c"}) Object(n, &p);
    // No frame is stepped after this, so the list, the count and the sibling indexes must be right
    // as soon as Destroy returns: c moves from index 2 to 1.
    engine::Destroy(p.FindChild("b"));
    EXPECT_THAT(Names(p), ElementsAre("a", "c"));
    EXPECT_EQ(p.ChildCount(), 2u);
    EXPECT_EQ(p.FindChild("c")->SiblingIndex(), 1u);
}

TEST_F(Hierarchy, ReparentKeepingLocalOrWorldValues) {
    auto& a = Object("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 1});
    auto& b = Object("b");
    b.transform().SetLocalPosition({0, 5, 0});
    auto& item = Object("item", &a);
    item.transform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies to the local position before its own position is added: 10 + 2 *
    // 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_TRUE(Near(item.transform().Position(), {12, 2, 0}));

    // KeepLocal leaves the local values alone, so the item jumps in the world to b's position plus
    // its own: (0 + 1, 5 + 1).
    item.SetParent(&b, Reparent::KeepLocal);
    EXPECT_TRUE(Near(item.transform().LocalPosition(), {1, 1, 0}));
    EXPECT_TRUE(Near(item.transform().Position(), {1, 6, 0}));

    // KeepWorld works the local values out backwards from the new parent: x is (1 - 10) / 2 = -4.5
    // and y is 6 / 2 = 3. The scale becomes 1 / 2 = 0.5 so that the world scale stays 1.
    item.SetParent(&a, Reparent::KeepWorld);
    EXPECT_TRUE(Near(item.transform().Position(), {1, 6, 0}));
    EXPECT_TRUE(Near(item.transform().LocalPosition(), {-4.5f, 3, 0}));
    EXPECT_TRUE(Near(item.transform().LossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(item.transform().LocalScale(), {0.5f, 0.5f, 1}));

    // Drops the local values carried over from a, so the item sits exactly on b with scale 1.
    item.SetParentAndReset(&b);
    EXPECT_TRUE(Near(item.transform().Position(), {0, 5, 0}));
    EXPECT_TRUE(Near(item.transform().LocalScale(), {1, 1, 1}));

    // A null parent makes the item a root, where local and world values are the same.
    item.SetParent(nullptr, Reparent::KeepWorld);
    EXPECT_EQ(item.Parent(), nullptr);
    EXPECT_TRUE(Near(item.transform().LocalPosition(), {0, 5, 0}));
}

TEST_F(Hierarchy, ReparentingFollowsActiveInHierarchy) {
    engine_test::Journal& j = journal;
    auto& on = Object("on");
    auto& off = Object("off");
    off.SetActive(false);
    auto& item = Object("item", &on);
    // The item is active in the hierarchy when the recorder is added, so Awake and OnEnable run at
    // once, without a frame.
    Record(item, "I").recordFrames = false;
    // The item's own active flag is not touched; it is switched off by its new parent alone.
    // Moving it back enables it again, but Awake is not repeated.
    item.SetParent(&off, Reparent::KeepLocal);
    EXPECT_FALSE(item.ActiveInHierarchy());
    item.SetParent(&on, Reparent::KeepLocal);
    EXPECT_THAT(j, ElementsAre("I.Awake", "I.OnEnable", "I.OnDisable", "I.OnEnable"));
}

TEST_F(Hierarchy, InvalidReparentsThrow) {
    auto& a = Object("a");
    auto& b = Object("b", &a);
    auto& dead = Object("dead");
    // No frame runs in this test, so the object's memory is still there and the reference can be
    // used, but every operation that would attach something to it or move it has to be refused.
    engine::Destroy(&dead);
    // The first two calls would make an object its own ancestor, and walks up or down the tree
    // would never end.
    EXPECT_THROW(a.SetParent(&b, Reparent::KeepLocal), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a, Reparent::KeepLocal), std::invalid_argument);
    EXPECT_THROW(b.SetParent(&dead, Reparent::KeepLocal), std::invalid_argument);
    EXPECT_THROW(dead.SetParent(&a, Reparent::KeepLocal), std::invalid_argument);
    EXPECT_THROW(dead.AddComponent<engine_test::Recorder>(journal, "x"), std::invalid_argument);
    EXPECT_THROW(scene().CreateObject("x", &dead), std::invalid_argument);
    // A refused move must leave the old parent in place.
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(Hierarchy, ComponentLookups) {
    class Marker : public engine::Component {};
    class Special : public Marker {};
    auto& root = Object("root");
    auto& mid = Object("mid", &root);
    auto& leaf = Object("leaf", &mid);
    auto& special = leaf.AddComponent<Special>();
    auto& rootMarker = root.AddComponent<Marker>();
    EXPECT_EQ(leaf.GetComponent<Marker>(), &special) << "derived types match";
    // Special sits two levels below root, so the search has to go deeper than the direct children.
    EXPECT_EQ(root.GetComponentInChildren<Special>(), &special);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &rootMarker) << "self first";
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &special);
    // The search upwards starts at the object itself. mid has no component, so the answer comes
    // from root, while leaf above was answered by its own.
    EXPECT_EQ(mid.GetComponentInParent<Marker>(), &rootMarker);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    // Switching off mid hides leaf below it as well, although leaf's own flag is still on.
    // Searches through children pass over inactive objects unless asked not to; the scene's
    // FindComponent below finds the component all the same.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Special>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Special>(/*includeInactive=*/true), &special);
    EXPECT_EQ(scene().FindComponent<Special>(), &special);
    // Removal shows in lookups at once, without a frame. Of the two markers only the one on root
    // is left.
    leaf.RemoveComponent(special);
    EXPECT_EQ(leaf.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(scene().FindComponents<Marker>().size(), 1u);
}

// A final type is found by the number stamped when it was added: it must answer exactly what
// a cast answers, beside other types, through const, across objects and after a removal.
TEST_F(Hierarchy, LookupsOfFinalTypesAnswerAsACastWould) {
    class Sealed final : public engine::Component {};
    class OtherSealed final : public engine::Component {};
    class Open : public engine::Component {};
    auto& parent = Object("parent");
    auto& child = Object("child", &parent);
    auto& parentSealed = parent.AddComponent<Sealed>();
    child.AddComponent<Open>();
    child.AddComponent<OtherSealed>();
    auto& first = child.AddComponent<Sealed>();
    auto& second = child.AddComponent<Sealed>();
    EXPECT_EQ(child.GetComponent<Sealed>(), &first);
    // Asking for the const type must lead to the same stamped number as the plain type.
    EXPECT_EQ(child.GetComponent<const Sealed>(), &first);
    EXPECT_THAT(child.GetComponents<Sealed>(), ElementsAre(&first, &second));
    // parent does hold a final component, only of another type, so this would fail if any stamped
    // number were accepted.
    EXPECT_EQ(parent.GetComponent<OtherSealed>(), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<OtherSealed>(), child.GetComponent<OtherSealed>());
    // Component is not final, so no single number can stand for it; the first component of any
    // type is the answer.
    EXPECT_EQ(child.GetComponent<engine::Component>(), child.Components().front()) << "a base still matches all";
    int seen = 0;
    // The callback returns true to go on. The first call gives 1 < 1, which is false, so the
    // second Sealed is not visited.
    child.ForEachComponent<Sealed>([&](Sealed&) { return ++seen < 1; });
    EXPECT_EQ(seen, 1) << "false stops the walk";
    child.RemoveComponent(first);
    EXPECT_EQ(child.GetComponent<Sealed>(), &second);
    child.RemoveComponent(second);
    EXPECT_EQ(child.GetComponent<Sealed>(), nullptr);
    // child has none left, so the upward search moves on to the parent.
    EXPECT_EQ(child.GetComponentInParent<Sealed>(), &parentSealed);
}

TEST_F(Hierarchy, WorldTransformsComposeRotationScaleAndMirror) {
    auto& parent = Object("parent");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalRotationZ(90);
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = Object("child", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), the 90 degree turn
    // makes it (0, 2), and adding (1, 2) gives (1, 4).
    EXPECT_TRUE(Near(child.transform().Position(), {1, 4, 0}));
    EXPECT_TRUE(Near(child.transform().EulerAngles(), {0, 0, 90}));
    EXPECT_TRUE(Near(child.transform().InverseTransformPoint(child.transform().Position()), {0, 0, 0}));

    // Setting a world position runs the same steps backwards: (-3, 2) minus (1, 2) is (-4, 0),
    // turned back by 90 degrees it is (0, 4), and divided by the scale it is (0, 2).
    child.transform().SetPosition({-3, 2, 0});
    EXPECT_TRUE(Near(child.transform().LocalPosition(), {0, 2, 0}));

    // y = 180 mirrors: local +x points to world -x.
    auto& flipped = Object("flipped");
    flipped.transform().SetLocalEulerAngles({0, 180, 0});
    auto& hand = Object("hand", &flipped);
    hand.transform().SetLocalPosition({3, 1, 0});
    EXPECT_TRUE(Near(hand.transform().Position(), {-3, 1, 0}));
    EXPECT_TRUE(Near(flipped.transform().Right(), {-1, 0, 0}));
}

TEST_F(Hierarchy, PointingAnAxisAlongADirection) {
    auto& parent = Object("parent");
    // Right and Up are world directions, so the arrow's local rotation has to make up for these 30
    // degrees.
    parent.transform().SetLocalRotationZ(30);
    auto& arrow = Object("arrow", &parent);
    // (-1, 0, 0) is exactly opposite to +x, where the cross product is zero and gives no axis to
    // turn about; the last direction lies just beside that case. (1, -1, 0) is not of unit length,
    // hence the comparison with the normalized vector.
    for (Vec3 dir : {Vec3{0, 1, 0}, Vec3{-1, 0, 0}, Vec3{1, -1, 0}, Vec3{-1, 0.001f, 0}}) {
        SCOPED_TRACE(testing::Message() << dir.x << "," << dir.y);
        arrow.transform().SetRight(dir);
        EXPECT_TRUE(Near(arrow.transform().Right(), dir.Normalized(), 1e-3f));
        arrow.transform().SetUp(dir);
        EXPECT_TRUE(Near(arrow.transform().Up(), dir.Normalized(), 1e-3f));
    }
    // The same half turn asked for directly, without a transform around it.
    engine::Quat half = engine::Quat::FromToRotation({1, 0, 0}, {-1, 0, 0});
    EXPECT_TRUE(Near(half.Rotate({1, 0, 0}), {-1, 0, 0}, 1e-4f));
}

TEST_F(Hierarchy, EulerAnglesReadNormalisedAndRoundTrip) {
    auto& o = Object("o");
    o.transform().SetLocalRotationZ(-90);
    // Angles read back within one turn: -90 + 360 = 270, and 725 - 720 = 5.
    EXPECT_FLOAT_EQ(o.transform().LocalRotationZ(), 270.0f);
    o.transform().SetLocalRotationZ(725);
    EXPECT_FLOAT_EQ(o.transform().LocalRotationZ(), 5.0f);
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{0, 180, 45}, Vec3{300, 10, 200}}) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        engine::Quat q = engine::Quat::FromEuler(e);
        engine::Quat back = engine::Quat::FromEuler(q.ToEuler());
        // Compares what the rotations do to the three axes, not the angles, since different angles
        // can describe one rotation: (0, 180, 0) and (180, 0, 180) are the same.
        for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
            EXPECT_TRUE(Near(q.Rotate(v), back.Rotate(v), 1e-3f));
    }
}

TEST_F(Hierarchy, RectTransformLayoutTable) {
    auto& canvas = Object("canvas");
    auto& root = canvas.AddRectTransform();
    root.SetSizeDelta({1080, 1920});
    auto& panel = Object("panel", &canvas);
    auto& rt = panel.AddRectTransform();

    struct Row {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        engine::Rect expectedInParent;  // parent's pivot at (0,0): the canvas spans -540..540, -960..960
    };
    // The size is the anchored span plus sizeDelta, and the pivot is offset from the anchors by
    // anchoredPosition. In the last row the size is 1080 - 40 = 1040 by 1920 - 150 = 1770 with the
    // pivot at (0, -75), so the lower left corner is at -520 and -75 - 885 = -960.
    const Row rows[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}},
        {"stretched full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-540, -960, 1080, 1920}},
        {"top strip 150 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {-540, 810, 1080, 150}},
        {"bottom-left corner, pivot low-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {-530, -940, 50, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -75}, {-40, -150}, {-520, -960, 1040, 1770}},
    };
    // One rect serves all rows, so each row sets all four inputs; a value left from the row before
    // would shift the result.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rt.SetAnchors(row.anchorMin, row.anchorMax);
        rt.SetPivot(row.pivot);
        rt.SetAnchoredPosition(row.anchoredPosition);
        rt.SetSizeDelta(row.sizeDelta);
        engine::Rect r = rt.RectInParent();
        EXPECT_NEAR(r.x, row.expectedInParent.x, 1e-3);
        EXPECT_NEAR(r.y, row.expectedInParent.y, 1e-3);
        EXPECT_NEAR(r.width, row.expectedInParent.width, 1e-3);
        EXPECT_NEAR(r.height, row.expectedInParent.height, 1e-3);
        // The transform's local position is the pivot's place in the parent.
        Vec3 pivotAt = panel.transform().LocalPosition();
        // For the top strip this gives -540 + 0.5 * 1080 = 0 across and 810 + 1 * 150 = 960 up,
        // the middle of the canvas's top edge.
        EXPECT_NEAR(pivotAt.x, r.x + row.pivot.x * r.width, 1e-3);
        EXPECT_NEAR(pivotAt.y, r.y + row.pivot.y * r.height, 1e-3);
    }
}

TEST_F(Hierarchy, RectOffsetsAndParentResize) {
    auto& canvas = Object("canvas");
    canvas.AddRectTransform().SetSizeDelta({1000, 2000});
    auto& safe = Object("safe", &canvas);
    auto& rt = safe.AddRectTransform();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    // Offsets are measured from the anchored corners, positive up and to the right, so an inset
    // from the top is negative. The height is 2000 - 60 - 90 = 1850, and the centre moves by (60 -
    // 90) / 2 = -15.
    rt.SetOffsetMin({0, 60});   // bottom inset
    rt.SetOffsetMax({0, -90});  // top inset
    EXPECT_TRUE(Near(rt.OffsetMin(), {0, 60}));
    EXPECT_TRUE(Near(rt.OffsetMax(), {0, -90}));
    EXPECT_TRUE(Near(rt.Size(), {1000, 1850}));
    EXPECT_TRUE(Near(rt.AnchoredPosition(), {0, -15}));

    // The insets stay and the size follows: 1000 - 150 = 850. The canvas now spans -500 to 500, so
    // the rect runs from -500 + 60 = -440 up to 500 - 90 = 410.
    canvas.rectTransform()->SetSizeDelta({1000, 1000});  // children follow their anchors
    EXPECT_TRUE(Near(rt.Size(), {1000, 850}));
    auto corners = rt.WorldCorners();
    EXPECT_TRUE(Near(corners[0], {-500, -440, 0}));
    EXPECT_TRUE(Near(corners[2], {500, 410, 0}));
    EXPECT_TRUE(rt.ContainsWorldPoint({0, 0}));
    // Inside the canvas but above the rect's top edge at 410.
    EXPECT_FALSE(rt.ContainsWorldPoint({0, 450}));

    // Setting the local position moves the anchored position with it.
    safe.transform().SetLocalPosition({10, 0, 0});
    // The anchors span the whole canvas and the pivots are centred, so both positions are measured
    // from the same point and read alike.
    EXPECT_TRUE(Near(rt.AnchoredPosition(), {10, 0}));
}

TEST_F(Hierarchy, RefsToObjectsAndComponents) {
    auto& o = Object("o");
    auto& rec = Record(o, "R");
    engine::Ref<engine_test::Recorder> r(rec);
    // A handle converts to one of a base type, and the two compare equal because they name the
    // same object.
    engine::Ref<engine::Component> asBase = r;
    engine::Ref<engine::GameObject> empty;
    EXPECT_TRUE(r);
    EXPECT_EQ(r->Label(), "R");
    EXPECT_TRUE(asBase == r);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_THROW(*empty, engine::MissingObjectError);
    // Both handles must turn empty at once, while the component's memory is still there. A handle
    // to a destroyed object then equals one that was never set, even one of another type.
    engine::Destroy(&rec);
    EXPECT_FALSE(r);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(r == empty);
    runner.Step();  // memory gone now; the handles still read empty
    EXPECT_EQ(r.Get(), nullptr);
}

}  // namespace
