// Kept world values: a transform read between changes must return exactly (bit for bit) what
// the same hierarchy returns when it is read only once, after the same changes.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/support/CallRecorder.h"

namespace {

using engine::GameObject;
using engine::Near;
using engine::Reparent;
using engine::Vec3;
using engine_test::EngineTest;

using TransformCache = EngineTest;

// A world hierarchy with turns out of the plane, scales and a mirror, and a UI tree whose
// layout depends on the parents' sizes.
struct Tree {
    GameObject* root;    // turned in the plane, scaled
    GameObject* mid;     // under root: tilted and mirrored
    GameObject* leaf;    // under mid
    GameObject* side;    // under root, beside mid
    GameObject* canvas;  // a UI root with a size
    GameObject* panel;   // stretched inside canvas with insets
    GameObject* item;    // anchored to panel's top right

    std::vector<GameObject*> All() const { return {root, mid, leaf, side, canvas, panel, item}; }
    std::vector<GameObject*> Leaves() const { return {leaf, side, item}; }
};

Tree Build(engine_test::Stage& stage) {
    Tree t{};
    t.root = &stage.Object("root");
    t.root->transform().SetLocalPosition({3, -2, 1});
    t.root->transform().SetLocalEulerAngles({0, 0, 30});
    t.root->transform().SetLocalScale({2, 2, 1});
    t.mid = &stage.Object("mid", t.root);
    t.mid->transform().SetLocalPosition({1.5f, 0.25f, 0});
    t.mid->transform().SetLocalEulerAngles({20, 180, 10});
    t.mid->transform().SetLocalScale({1, 0.5f, 1});
    t.leaf = &stage.Object("leaf", t.mid);
    t.leaf->transform().SetLocalPosition({0.7f, 1.1f, 0.3f});
    t.leaf->transform().SetLocalEulerAngles({0, 0, 75});
    t.side = &stage.Object("side", t.root);
    t.side->transform().SetLocalPosition({-4, 1, 0});
    t.canvas = &stage.Object("canvas");
    t.canvas->AddRectTransform().SetSizeDelta({1080, 1920});
    t.canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
    t.panel = &stage.Object("panel", t.canvas);
    auto& panel = t.panel->AddRectTransform();
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({20, 60});
    panel.SetOffsetMax({-20, -90});
    t.item = &stage.Object("item", t.panel);
    auto& item = t.item->AddRectTransform();
    item.SetAnchors({1, 1}, {1, 1});
    item.SetPivot({1, 1});
    item.SetAnchoredPosition({-15, -25});
    return t;
}

void PushBits(std::vector<std::uint32_t>& out, Vec3 v) {
    for (float f : {v.x, v.y, v.z}) out.push_back(std::bit_cast<std::uint32_t>(f));
}

std::vector<std::uint32_t> ReadPosition(const GameObject& o) {
    std::vector<std::uint32_t> out;
    PushBits(out, o.transform().Position());
    return out;
}

// Every world value of one object, as bit patterns (so -0 and 0 differ).
std::vector<std::uint32_t> Read(const GameObject& o) {
    std::vector<std::uint32_t> out;
    const engine::Transform& t = o.transform();
    PushBits(out, t.Position());
    const engine::Quat q = t.Rotation();
    for (float f : {q.x, q.y, q.z, q.w}) out.push_back(std::bit_cast<std::uint32_t>(f));
    PushBits(out, t.EulerAngles());
    PushBits(out, t.LossyScale());
    const engine::Affine3 m = t.LocalToWorld();
    for (Vec3 v : {m.c0, m.c1, m.c2, m.t}) PushBits(out, v);
    PushBits(out, t.LocalPosition());
    PushBits(out, t.LocalEulerAngles());
    if (const engine::RectTransform* rect = o.rectTransform()) PushBits(out, Vec3(rect->Size()));
    return out;
}

using Step = std::pair<std::string, std::function<void(Tree&)>>;

// Changes that must reach kept values: on the object itself, through a parent or grandparent,
// by reparenting, by UI layout, and on destroyed objects (which read through their old parent).
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {
        {"root moves", [](Tree& t) { t.root->transform().SetLocalPosition({-1, 4, 2}); }},
        {"root turns", [](Tree& t) { t.root->transform().SetLocalRotationZ(-50); }},
        {"root scales", [](Tree& t) { t.root->transform().SetLocalScale({0.5f, 3, 1}); }},
        {"mid tilts", [](Tree& t) { t.mid->transform().SetLocalEulerAngles({-35, 0, 5}); }},
        {"side turned past a whole turn", [](Tree& t) { t.side->transform().SetLocalEulerAngles({-360, 725, -0.00001f}); }},
        {"side turned by a quaternion", [](Tree& t) { t.side->transform().SetLocalRotation(engine::Quat::FromEuler({-90, 30, 200})); }},
        {"leaf set in world", [](Tree& t) { t.leaf->transform().SetPosition({2, 2, 0}); }},
        {"leaf turned in world",
         [](Tree& t) { t.leaf->transform().SetRotation(engine::Quat::FromEuler({10, 20, 30})); }},
        {"root moves again", [](Tree& t) { t.root->transform().SetLocalPosition({0.5f, 0.5f, 0}); }},
        {"mid under side, keeping world", [](Tree& t) { t.mid->SetParent(t.side, Reparent::KeepWorld); }},
        {"side moves", [](Tree& t) { t.side->transform().SetLocalPosition({6, -3, 0}); }},
        {"mid back under root, keeping local", [](Tree& t) { t.mid->SetParent(t.root, Reparent::KeepLocal); }},
        {"leaf made a root", [](Tree& t) { t.leaf->SetParent(nullptr, Reparent::KeepWorld); }},
        {"leaf under mid, reset", [](Tree& t) { t.leaf->SetParentAndReset(t.mid); }},
        {"root reset", [](Tree& t) { t.root->transform().ResetLocal(); }},
        {"canvas resized", [](Tree& t) { t.canvas->rectTransform()->SetSizeDelta({720, 1280}); }},
        {"panel anchors", [](Tree& t) { t.panel->rectTransform()->SetAnchors({0.1f, 0}, {0.9f, 0.5f}); }},
        {"canvas moves", [](Tree& t) { t.canvas->transform().SetLocalPosition({5, 5, 0}); }},
        {"item set in world", [](Tree& t) { t.item->transform().SetPosition({4, 6, 0}); }},
        {"panel offset", [](Tree& t) { t.panel->rectTransform()->SetOffsetMax({-40, -10}); }},
        {"leaf destroyed, root moves",
         [](Tree& t) {
             engine::Destroy(t.leaf);
             t.root->transform().SetLocalPosition({7, 1, 0});
         }},
        {"mid destroyed, root turns",
         [](Tree& t) {
             engine::Destroy(t.mid);
             t.root->transform().SetLocalRotationZ(100);
         }},
        {"mid of a destroyed tree moves", [](Tree& t) { t.mid->transform().SetLocalPosition({-2, 0, 0}); }},
    };
    return steps;
}

TEST_F(TransformCache, ValuesReadBetweenChangesMatchAFreshReadBitForBit) {
    Tree watched = Build(*this);
    // Read everything once so every value starts kept.
    for (GameObject* o : watched.All()) Read(*o);
    const auto& steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].second(watched);
        // The same changes on a hierarchy that was never read before.
        Tree fresh = Build(*this);
        for (std::size_t j = 0; j <= i; ++j) steps[j].second(fresh);
        // After some steps read only the leaves' positions, which need nothing kept above
        // them: their parents stay stale, and the next change of a parent must still reach
        // the leaves.
        const bool leavesOnly = i % 2 == 0;
        const std::vector<GameObject*> w = leavesOnly ? watched.Leaves() : watched.All();
        const std::vector<GameObject*> f = leavesOnly ? fresh.Leaves() : fresh.All();
        for (std::size_t k = w.size(); k-- > 0;) {  // children before parents
            const auto read = leavesOnly ? ReadPosition : Read;
            EXPECT_EQ(read(*w[k]), read(*f[k])) << "after '" << steps[i].first << "', object " << w[k]->Name();
        }
    }
}

TEST_F(TransformCache, ChainVersionIsTheLatestStampUpTheParents) {
    Tree t = Build(*this);
    const auto latest = [](const GameObject& o) {
        std::uint64_t v = 0;
        for (const GameObject* p = &o; p != nullptr; p = p->Parent()) v = std::max(v, p->transform().Version());
        return v;
    };
    const std::uint64_t leafBefore = t.leaf->transform().ChainVersion();
    EXPECT_EQ(leafBefore, latest(*t.leaf));
    t.side->transform().SetLocalPosition({1, 1, 0});  // a sibling branch: the leaf's chain did not move
    EXPECT_EQ(t.leaf->transform().ChainVersion(), leafBefore);
    t.root->transform().SetLocalScale({1, 1, 1});
    EXPECT_GT(t.leaf->transform().ChainVersion(), leafBefore);
    EXPECT_EQ(t.leaf->transform().ChainVersion(), latest(*t.leaf));
    t.leaf->SetParent(t.side, Reparent::KeepLocal);
    EXPECT_EQ(t.leaf->transform().ChainVersion(), t.leaf->transform().Version());
}

// Angles set from a quaternion are kept as they come (each in [0, 360) already): they must be
// what normalising them again gives, bit for bit, near a whole turn, at half a turn and at -0.
TEST_F(TransformCache, AnglesFromAQuaternionReadAsIfNormalisedAgain) {
    GameObject& o = Object("o");
    const engine::Quat cases[] = {
        engine::Quat::FromEuler({0, 0, -0.00001f}), engine::Quat::FromEuler({0, 0, 359.99999f}),
        engine::Quat::FromEuler({0, 180, 0}),       engine::Quat::FromEuler({-90, 0, 45}),
        engine::Quat::FromEuler({89.999f, 10, 0}),  engine::Quat{-0.0f, -0.0f, 0.38268343f, 0.9238795f},
        engine::Quat{0, 0, -1, 0},
    };
    for (const engine::Quat& q : cases) {
        o.transform().SetLocalRotation(q);
        const Vec3 e = q.ToEuler();
        const Vec3 again{engine::NormalizeDegrees(e.x), engine::NormalizeDegrees(e.y), engine::NormalizeDegrees(e.z)};
        std::vector<std::uint32_t> want;
        std::vector<std::uint32_t> got;
        PushBits(want, again);
        PushBits(got, o.transform().LocalEulerAngles());
        EXPECT_EQ(got, want) << q.x << " " << q.y << " " << q.z << " " << q.w;
    }
}

TEST_F(TransformCache, LocalToWorldMapsPointsLikeTransformPoint) {
    Tree t = Build(*this);
    for (GameObject* o : t.All()) {
        const engine::Transform& tr = o->transform();
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}, Vec3{-3, 2.5f, 0.5f}})
            EXPECT_TRUE(Near(tr.LocalToWorld().Apply(p), tr.TransformPoint(p), 1e-3f)) << o->Name();
    }
    // A level turned only in the plane builds its columns from the angle's cosine and sine.
    GameObject& turned = Object("turned");
    turned.transform().SetLocalEulerAngles({0, 0, 90});
    turned.transform().SetLocalScale({2, 3, 1});
    const engine::Affine3 m = turned.transform().LocalToWorld();
    EXPECT_TRUE(Near(m.c0, {0, 2, 0}));
    EXPECT_TRUE(Near(m.c1, {-3, 0, 0}));
    EXPECT_TRUE(Near(m.c2, {0, 0, 1}));
}

}  // namespace
