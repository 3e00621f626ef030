/*
 * Checks three pools that hand out released objects again: a plain object pool, a component pool
 * and a scene object pool. Get takes the most recently released object from the free stack or
 * makes a new one, and Release puts it back. Misuse such as a double release is logged and does
 * not throw, so the tests also count log entries. The scene-based pools switch the game object on
 * at Get and normally off at Release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "foundation/pools/ComponentPool.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/SceneObjectPool.h"

namespace {

using bloomhold::ObjectPool;

struct Bean {
    int id = 0;
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoEnabled(false); }
    void TearDown() override { engine::Log::SetEchoEnabled(true); }

    // Counts error entries that contain the fragment, so a test can demand one entry exactly and
    // not merely at least one.
    std::size_t Errors(const std::string& fragment) const {
        std::size_t n = 0;
        for (const auto& e : log_.Entries())
            if (e.severity == engine::LogSeverity::Error && e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    engine::LogCapture log_;
    std::vector<Bean*> got_, released_;
    // Declared after the two vectors because its callbacks write to them: it is built later and
    // destroyed earlier.
    ObjectPool<Bean> pool_{[this](Bean& b) { got_.push_back(&b); }, [this](Bean& b) { released_.push_back(&b); }};
};

TEST_F(PoolTest, ReleasedObjectsComeBackLastReleasedFirst) {
    Bean* a = pool_.Get();
    EXPECT_EQ(pool_.CountAll(), 1);
    pool_.Release(a);
    EXPECT_EQ(pool_.Get(), a);
    EXPECT_EQ(pool_.CountAll(), 1);

    Bean* b = pool_.Get();
    EXPECT_NE(a, b);
    pool_.Release(a);
    pool_.Release(b);
    EXPECT_EQ(pool_.Get(), b);
    EXPECT_EQ(pool_.Get(), a);
    EXPECT_EQ(pool_.CountAll(), 2);
    // The get callback runs for new and reused objects alike. In order: a is new, a is reused, b
    // is new, then b and a come off the stack.
    EXPECT_EQ(got_, (std::vector<Bean*>{a, a, b, b, a}));
    EXPECT_EQ(released_, (std::vector<Bean*>{a, a, b}));
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(PoolTest, ReleaseAllTakesTheActiveObjectsBackOldestFirst) {
    Bean* a = pool_.Get();
    Bean* b = pool_.Get();
    Bean* c = pool_.Get();
    pool_.ReleaseAll();
    EXPECT_EQ(released_, (std::vector<Bean*>{a, b, c}));
    EXPECT_EQ(pool_.ActiveCount(), 0u);
    EXPECT_EQ(pool_.FreeCount(), 3u);
    // Objects are released oldest first, a, b, c, so c ends on top of the free stack and is the
    // first to come back.
    EXPECT_EQ(pool_.Get(), c);
}

TEST_F(PoolTest, AForeignObjectIsLoggedAndStillTakenIn) {
    Bean foreign;
    pool_.Release(&foreign);
    EXPECT_EQ(Errors("Internal error. Trying to destroy object that is not in m_ActiveList."), 1u);
    EXPECT_EQ(pool_.Get(), &foreign);
    // CountAll counts the objects the pool made itself, so an adopted one leaves it at 0.
    EXPECT_EQ(pool_.CountAll(), 0);
}

// A second release of an object already on the free stack, on top or deeper, is logged and
// ignored: the object is never handed out twice.
TEST_F(PoolTest, DoubleReleaseIsIgnoredWhereverTheObjectSitsOnTheFreeStack) {
    Bean* a = pool_.Get();
    Bean* b = pool_.Get();
    pool_.Release(a);
    pool_.Release(a);  // on top
    pool_.Release(b);
    pool_.Release(a);  // below b
    EXPECT_EQ(Errors("already released to pool."), 2u);
    // An ignored release does not run the release callback either, so neither repeat of a shows up
    // here.
    EXPECT_EQ(released_, (std::vector<Bean*>{a, b}));
    EXPECT_EQ(pool_.FreeCount(), 2u);
    Bean* first = pool_.Get();
    Bean* second = pool_.Get();
    // The stack holds just b and a, so the third Get has to make a new object. Had a been stacked
    // twice, two users would now share it.
    Bean* third = pool_.Get();
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_NE(third, a);
    EXPECT_NE(third, b);
    EXPECT_EQ(pool_.CountAll(), 3);
}

class Flame : public engine::Component {
public:
    int enables = 0;

protected:
    // Counts activations, which lets a test see how often a pool really switched the object on.
    void OnEnable() override { ++enables; }
};

TEST_F(PoolTest, AComponentPoolWithoutCreatorLogsAndHandsOutNothing) {
    engine::HeadlessRunner runner;
    bloomhold::ComponentPool<Flame> flames;
    EXPECT_EQ(flames.Get(), nullptr);
    EXPECT_EQ(flames.CountAll(), 0);
    EXPECT_EQ(flames.ActiveCount(), 0u);
    EXPECT_EQ(Errors("Get hands out nothing"), 1u);

    bloomhold::SceneObjectPool bombs;
    EXPECT_EQ(bombs.Get(), nullptr);
    // The cast gives the lambda the return type GameObject*; a bare nullptr would make it return
    // std::nullptr_t.
    bombs.creator = [] { return static_cast<engine::GameObject*>(nullptr); };  // a creator that fails
    EXPECT_EQ(bombs.Get(), nullptr);
    // Attempts that produced no object are not counted.
    EXPECT_EQ(bombs.CountAll(), 0);
}

TEST_F(PoolTest, AComponentPoolSwitchesObjectsOnAndOff) {
    engine::HeadlessRunner runner;
    engine::GameObject& holder = runner.scene().CreateObject("Gun");
    bloomhold::ComponentPool<Flame> flames;
    int made = 0;
    flames.Init([&] {
        engine::GameObject& o = runner.scene().CreateObject("Flame" + std::to_string(made++), &holder);
        // Made inactive so that the first activation happens in Get and not at creation. That is
        // why two Gets give exactly two enables below.
        o.SetActive(false);
        return &o.AddComponent<Flame>();
    });
    Flame* a = flames.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    flames.Release(a);
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_EQ(flames.Get(), a);
    EXPECT_EQ(a->enables, 2);
    // With true as second argument the component goes back to the pool but its object stays
    // switched on.
    flames.Release(a, true);
    EXPECT_TRUE(a->gameObject().ActiveSelf());

    Flame* b = flames.Get();  // a again, then destroyed while pooled
    EXPECT_EQ(b, a);
    Flame* c = flames.Get();
    // Releases a and then c, so c lies on top of the free stack when it is destroyed.
    flames.ReleaseAll();
    EXPECT_FALSE(c->gameObject().ActiveSelf());
    engine::Destroy(&c->gameObject());
    runner.Step();
    Flame* d = flames.Get();
    EXPECT_EQ(d, a);  // c was on top but is gone
    Flame* e = flames.Get();
    EXPECT_NE(e, a);
    // The three are a, c and the one made for e. The destroyed c is skipped by Get but still
    // counts as created.
    EXPECT_EQ(flames.CountAll(), 3);
}

TEST_F(PoolTest, ASceneObjectPoolReusesObjectsAndDeactivatesThemOnRelease) {
    engine::HeadlessRunner runner;
    bloomhold::SceneObjectPool bombs;
    // The scene owns the bombs and the pool only borrows pointers, so the runner is declared first
    // and outlives the pool.
    bombs.creator = [&] { return &runner.scene().CreateObject("Bomb"); };
    engine::GameObject* a = bombs.Get();
    engine::GameObject* b = bombs.Get();
    bombs.ReleaseAll();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(bombs.Get(), b);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(bombs.CountAll(), 2);
}

}  // namespace
