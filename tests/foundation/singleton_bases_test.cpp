/*
 * Checks who creates, keeps and ends shared objects: scene components that exist once, plain
 * singletons, and sibling lookups that are cached. A HeadlessRunner stands for one engine run, so
 * its scope sets the lifetimes, and closing the block is what tears the scene down. Component
 * instances are reached through references that read as empty once their object is destroyed,
 * which lets a test hold one past its end. Plain singletons belong to the engine they were created
 * under, or last until ResetAll if there was none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/SingletonComponent.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

class TestManager : public bloomhold::SingletonComponent<TestManager> {
public:
    // Counted per object, so a value of 1 means this very object was set up exactly once.
    int inits = 0;

protected:
    void Init() override {
        SingletonComponent::Init();
        ++inits;
    }
};

// Asks for TestManager while its own object is torn down (as managers do in OnDestroy).
class AsksDuringTeardown : public engine::Component {
public:
    // Static because it is read after the component is gone; optional so that "never asked"
    // differs from "asked and got nothing".
    static inline std::optional<bool> gotInstance;

protected:
    void OnDestroy() override { gotInstance = static_cast<bool>(TestManager::Instance()); }
};

TEST(SingletonComponent, InstanceCreatesOneObjectNamedAfterTheTypeOnFirstUse) {
    engine::HeadlessRunner runner;
    // Taken before the first use, so the difference of one also shows that the repeated call added
    // no object.
    const std::size_t before = runner.scene().ObjectCount();
    engine::Ref<TestManager> first = TestManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().Name(), "TestManager");
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(runner.scene().ObjectCount(), before + 1);
}

TEST(SingletonComponent, TheFirstCreatedStaysTheInstanceAndALaterOneStaysAliveUnregistered) {
    engine::HeadlessRunner runner;
    TestManager& placed = runner.scene().CreateObject("Managers").AddComponent<TestManager>();
    TestManager& second = runner.scene().CreateObject("Duplicate").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance().Get(), &placed);
    // A frame passes so that a removal put off to the end of the frame would show up in the next
    // check.
    runner.Step();
    EXPECT_TRUE(second.IsAlive());
    EXPECT_EQ(second.inits, 1);  // its own set-up still ran
    EXPECT_EQ(TestManager::Instance().Get(), &placed);
}

TEST(SingletonComponent, InstanceAskedBeforeTheScenesOwnCopyMakesADuplicate) {
    engine::HeadlessRunner runner;
    engine::Ref<TestManager> early = TestManager::Instance();
    // Adding the scene's copy neither replaces the instance already handed out nor fails; both now
    // exist.
    TestManager& scenes = runner.scene().CreateObject("Managers").AddComponent<TestManager>();
    EXPECT_NE(early.Get(), &scenes);
    EXPECT_EQ(TestManager::Instance(), early);
    EXPECT_EQ(early->gameObject().Name(), "TestManager");
}

TEST(SingletonComponent, ADestroyedInstanceReadsAsAbsentAndIsCreatedAgain) {
    engine::HeadlessRunner runner;
    engine::Ref<TestManager> first = TestManager::Instance();
    engine::Destroy(&first->gameObject());
    EXPECT_FALSE(first);
    engine::Ref<TestManager> second = TestManager::Instance();  // same frame: the old one reads as gone
    ASSERT_TRUE(second);
    // The step completes the old object's removal, which must not unregister the newer instance.
    runner.Step();
    EXPECT_TRUE(second);
    EXPECT_EQ(TestManager::Instance(), second);
    EXPECT_EQ(runner.scene().FindComponents<TestManager>().size(), 1u);
}

TEST(SingletonComponent, NothingIsCreatedWhileQuittingTearingDownOrWithoutAnEngine) {
    EXPECT_FALSE(TestManager::Instance());  // no engine
    {
        engine::HeadlessRunner runner;
        runner.scene().CreateObject("Asker").AddComponent<AsksDuringTeardown>();
        // Cleared before the runner goes out of scope, so the false found afterwards must come
        // from this teardown.
        AsksDuringTeardown::gotInstance.reset();
    }
    EXPECT_EQ(AsksDuringTeardown::gotInstance, std::optional<bool>(false));
    {
        engine::HeadlessRunner runner;
        engine::Ref<TestManager> live = TestManager::Instance();
        runner.Quit();
        EXPECT_EQ(TestManager::Instance(), live);  // a live one is still handed out
        // With the live one destroyed, the next call would have to create an object, which a
        // quitting engine refuses.
        engine::Destroy(&live->gameObject());
        EXPECT_FALSE(TestManager::Instance());
    }
}

TEST(SingletonComponent, AFreshEngineGetsAFreshInstance) {
    // Declared outside the block so that the reference outlives the engine its object belonged to.
    engine::Ref<TestManager> old;
    {
        engine::HeadlessRunner runner;
        old = TestManager::Instance();
    }
    EXPECT_FALSE(old);
    engine::HeadlessRunner runner;
    engine::Ref<TestManager> fresh = TestManager::Instance();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->inits, 1);
}

struct Counter : bloomhold::Singleton<Counter> {
    // The counters are static to survive the instances they count, while value is lost with its
    // instance.
    static inline int constructed = 0;
    static inline int destroyed = 0;
    Counter() { ++constructed; }
    ~Counter() override { ++destroyed; }
    int value = 0;
};

TEST(Singleton, OneInstancePerEngineOrUntilResetWithoutOne) {
    // Static counts carry over when the tests are repeated in one process, so they start from zero
    // here.
    Counter::constructed = Counter::destroyed = 0;
    {
        engine::HeadlessRunner runner;
        Counter::Instance().value = 7;
        EXPECT_EQ(&Counter::Instance(), Counter::Existing());
        EXPECT_EQ(Counter::Instance().value, 7);
        EXPECT_EQ(Counter::constructed, 1);
    }
    EXPECT_EQ(Counter::destroyed, 1);  // it went with its engine
    // Existing only looks and creates nothing, otherwise this check would itself make a new
    // instance.
    EXPECT_EQ(Counter::Existing(), nullptr);

    Counter::Instance().value = 3;  // no engine: lives until ResetAll
    {
        engine::HeadlessRunner runner;
        // The instance made outside any engine is used as it is, not replaced, and the end of this
        // runner does not take it along.
        EXPECT_EQ(Counter::Instance().value, 3);
    }
    EXPECT_EQ(Counter::Instance().value, 3);
    bloomhold::Singletons::ResetAll();
    EXPECT_EQ(Counter::Existing(), nullptr);
    // One built under the first engine and one without an engine; the second runner added none.
    EXPECT_EQ(Counter::constructed, 2);
    EXPECT_EQ(Counter::destroyed, 2);
}

class Sibling : public engine::Component {};

class Cacher : public bloomhold::CachedComponent {
public:
    Sibling* sibling() const { return CachedSibling(sibling_); }

private:
    // Mutable because the const getter fills it on the first successful lookup.
    mutable engine::Ref<Sibling> sibling_;
};

TEST(CachedComponent, LooksAgainWhileTheSiblingIsMissingAndKeepsItOnceFound) {
    engine::HeadlessRunner runner;
    engine::GameObject& object = runner.scene().CreateObject("Widget");
    Cacher& cacher = object.AddComponent<Cacher>();
    // Asking before the siblings exist matters: if the miss were remembered, the lookups after
    // adding them would still return null.
    EXPECT_EQ(cacher.sibling(), nullptr);
    EXPECT_EQ(cacher.rectTransform(), nullptr);

    Sibling& first = object.AddComponent<Sibling>();
    engine::RectTransform& rect = object.AddRectTransform();
    EXPECT_EQ(cacher.sibling(), &first);
    EXPECT_EQ(cacher.rectTransform(), &rect);

    Sibling& second = object.AddComponent<Sibling>();
    EXPECT_EQ(cacher.sibling(), &first);  // cached
    // No frame is stepped after this, so the cached reference must read as empty at once and the
    // new lookup must pass over the destroyed sibling.
    engine::Destroy(&first);
    EXPECT_EQ(cacher.sibling(), &second);  // the destroyed one is not handed out
}

TEST(CachedComponent, EngineSiblingsAreFoundOnceAdded) {
    engine::HeadlessRunner runner;
    engine::GameObject& object = runner.scene().CreateObject("Icon");
    Cacher& cacher = object.AddComponent<Cacher>();
    // These early misses make the later checks prove that each lookup is repeated until it
    // succeeds.
    EXPECT_EQ(cacher.image(), nullptr);
    EXPECT_EQ(cacher.canvas(), nullptr);
    EXPECT_EQ(cacher.camera(), nullptr);
    object.AddRectTransform();
    engine::Image& image = object.AddComponent<engine::Image>();
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    EXPECT_EQ(cacher.image(), &image);
    EXPECT_EQ(cacher.canvas(), &canvas);
    EXPECT_EQ(cacher.camera(), &camera);
}

}  // namespace
