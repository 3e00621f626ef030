/*
 * Checks the resource loader's two jobs: fetching typed assets with an optional cache, and
 * spawning copies of registered templates into a scene. Fake asset types with their own loaders
 * replace real files and count how often a load takes place. Cache, default parent, path aliases
 * and template registrations are static state, so a test that changes them has to leave them clean
 * for the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Templates.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "foundation/pools/ResourceLoader.h"

namespace {

struct TestAtlas {
    std::string path;
};
struct TestSprite {};

// Global because the loader's Load is static and has no fixture to write to; SetUp puts it back to
// 0.
int g_atlasLoads = 0;

class DamageText : public engine::Component {};

}  // namespace

// A specialization has to stand outside the unnamed namespace and be visible before LoadAsset is
// first used with the type, which is why it sits above the tests.
template <>
struct bloomhold::AssetLoader<TestAtlas> {
    static std::shared_ptr<const TestAtlas> Load(std::string_view path) {
        ++g_atlasLoads;
        // Paths that begin with "Missing" play the part of an absent asset.
        if (path.starts_with("Missing")) return nullptr;
        return std::make_shared<const TestAtlas>(TestAtlas{std::string(path)});
    }
};

template <>
struct bloomhold::AssetLoader<TestSprite> {
    // This loader succeeds for whatever path it gets, so a null sprite in the tests can only come
    // from the loader's cache rules.
    static std::shared_ptr<const TestSprite> Load(std::string_view) { return std::make_shared<const TestSprite>(); }
};

namespace {

using bloomhold::ResourceLoader;

class ResourceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoEnabled(false);
        ResourceLoader::ClearCache();
        g_atlasLoads = 0;
        engine::Templates::Register("Prefabs\\DamageText", [](engine::GameObject& root) { root.AddComponent<DamageText>(); });
        // Registered a second time under the bare class name for the Spawn overload that takes no
        // path.
        engine::Templates::Register("DamageText", [](engine::GameObject& root) { root.AddComponent<DamageText>(); });
    }
    void TearDown() override {
        engine::Templates::Unregister("Prefabs\\DamageText");
        engine::Templates::Unregister("DamageText");
        ResourceLoader::ClearCache();
        // The default parent may point into a scene that ended with the test, so it is not left
        // for the next one.
        ResourceLoader::SetDefaultParent(nullptr);
        engine::Log::SetEchoEnabled(true);
    }
    engine::LogCapture log_;
};

TEST_F(ResourceLoaderTest, ACachedAssetLoadsOnceAndKeepsItsType) {
    auto first = ResourceLoader::LoadAsset<TestAtlas>("Atlas/Bullet", true);
    auto second = ResourceLoader::LoadAsset<TestAtlas>("Atlas/Bullet", true);
    ASSERT_TRUE(first);
    // Compares the pointers: both calls share one object, not two equal copies.
    EXPECT_EQ(first, second);
    EXPECT_EQ(g_atlasLoads, 1);
    EXPECT_EQ(ResourceLoader::LoadAsset<TestSprite>("Atlas/Bullet", false), nullptr);  // cached as an atlas

    ResourceLoader::LoadAsset<TestAtlas>("Atlas/Reward", false);
    ResourceLoader::LoadAsset<TestAtlas>("Atlas/Reward", false);
    // One load for the cached atlas plus two for the uncached one, 1 + 2 = 3. The sprite request
    // does not add to this counter.
    EXPECT_EQ(g_atlasLoads, 3);
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(ResourceLoaderTest, AMissingAssetIsLoggedAndNeverCached) {
    EXPECT_EQ(ResourceLoader::LoadAsset<TestAtlas>("Missing/Atlas", true), nullptr);
    EXPECT_EQ(ResourceLoader::LoadAsset<TestAtlas>("Missing/Atlas", true), nullptr);
    // Asking to cache makes no difference for a failure: the second request tries the load again
    // and logs again, so an asset that turns up later can still be found.
    EXPECT_EQ(g_atlasLoads, 2);
    ASSERT_EQ(log_.Entries().size(), 2u);
    EXPECT_NE(log_.Entries()[0].text.find("Resource not found Missing/Atlas"), std::string::npos);
    EXPECT_EQ(log_.Entries()[0].severity, engine::LogSeverity::Error);
}

TEST_F(ResourceLoaderTest, SpawnPlacesTheCopyUnderTheGivenOrTheDefaultParent) {
    engine::HeadlessRunner runner;
    engine::GameObject& temp = runner.scene().CreateObject("Temp");
    engine::GameObject& canvas = runner.scene().CreateObject("Canvas");

    DamageText* atRoot = ResourceLoader::Spawn<DamageText>("Prefabs\\DamageText", true, nullptr);
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->gameObject().Parent(), nullptr);

    // An explicit parent wins over the default, and the default is used when null is passed. With
    // neither, as above, the copy sits at the scene root.
    ResourceLoader::SetDefaultParent(&temp);
    DamageText* underDefault = ResourceLoader::Spawn<DamageText>("Prefabs\\DamageText", true, nullptr);
    DamageText* underCanvas = ResourceLoader::Spawn<DamageText>("Prefabs\\DamageText", true, &canvas);
    // Without a path, the name of the component class selects the template, here "DamageText".
    DamageText* byTypeName = ResourceLoader::Spawn<DamageText>(false);
    ASSERT_NE(underDefault, nullptr);
    ASSERT_NE(byTypeName, nullptr);
    EXPECT_EQ(underDefault->gameObject().Parent(), &temp);
    EXPECT_EQ(underCanvas->gameObject().Parent(), &canvas);
    EXPECT_EQ(byTypeName->gameObject().Parent(), &temp);
    EXPECT_NE(underDefault, underCanvas);

    // The loader must not keep a dangling parent: once the object is destroyed, the default reads
    // as null.
    engine::Destroy(&temp);
    EXPECT_EQ(ResourceLoader::DefaultParent(), nullptr);
}

TEST_F(ResourceLoaderTest, SpawningAMissingTemplateLogsBothErrorsAndThrows) {
    engine::HeadlessRunner runner;
    // Counted up front to show that a failed spawn leaves no half-made object in the scene.
    const std::size_t before = runner.scene().ObjectCount();
    EXPECT_THROW(ResourceLoader::Spawn<DamageText>("Prefabs\\NoSuchThing", true, nullptr), std::runtime_error);
    EXPECT_TRUE(log_.Contains("Resource not found Prefabs\\NoSuchThing"));
    EXPECT_TRUE(log_.Contains("clone Object failed Prefabs\\NoSuchThing"));
    EXPECT_EQ(runner.scene().ObjectCount(), before);
}

TEST_F(ResourceLoaderTest, AnAliasRedirectsATemplateName) {
    engine::HeadlessRunner runner;
    ResourceLoader::PathAliases()["Number"] = "Prefabs\\DamageText";
    DamageText* copy = ResourceLoader::Spawn<DamageText>("Number", false, nullptr);
    // Cleared before the assertion, because a failing ASSERT leaves the test at once, and TearDown
    // does not reset the aliases.
    ResourceLoader::PathAliases().clear();
    ASSERT_NE(copy, nullptr);
    // The copy is named after the last part of the redirected path, not after the alias it was
    // asked for.
    EXPECT_EQ(copy->gameObject().Name(), "DamageText");
}

}  // namespace
