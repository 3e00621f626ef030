/*
 * Checks looking up a named sprite inside an atlas, using fixture files on disk and the resource
 * loader's shared cache. A lookup loads the atlas, leaves it cached and then picks the sprite by
 * name. Cache and echo setting are process-wide, so the fixture sets them up and restores them
 * around each test.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/pools/SpriteAssets.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::AtlasUtil;
using bloomhold::ResourceLoader;

class AtlasUtilTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_;  // first, so it ends last

    void SetUp() override {
        engine::Log::SetEchoEnabled(false);
        engine::TextAssets::SetRoot(BLOOMHOLD_TEST_FIXTURES "/resources");
        // Cleared here as well as in TearDown, so a test starts without an atlas that other code
        // in the process may have cached.
        ResourceLoader::ClearCache();
    }
    void TearDown() override {
        ResourceLoader::ClearCache();
        engine::Log::SetEchoEnabled(true);
    }
    engine::LogCapture log_;
};

TEST_F(AtlasUtilTest, FindsSpritesInACachedAtlas) {
    engine::SpritePtr coin = AtlasUtil::GetSprite("Atlas/Reward", "Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "Coin");
    engine::SpritePtr diamond = AtlasUtil::GetSprite("Atlas/Reward", "Diamond");
    ASSERT_TRUE(diamond);
    EXPECT_EQ(diamond->size, engine::Vec2(64, 48));
    // The atlas sits in the loader's cache now, so the same path is no sprite.
    EXPECT_EQ(ResourceLoader::LoadAsset<engine::Sprite>("Atlas/Reward", false), nullptr);
    // The failed lookup just above is silent: a path cached as another type gives null without a
    // log entry.
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(AtlasUtilTest, AMissingAtlasOrSpriteGivesNothing) {
    EXPECT_EQ(AtlasUtil::GetSprite("Atlas/Nowhere", "Coin"), nullptr);
    EXPECT_TRUE(log_.Contains("Resource not found Atlas/Nowhere"));
    // Here the atlas exists and only the name is unknown; the result is the same null.
    EXPECT_EQ(AtlasUtil::GetSprite("Atlas/Reward", "Star"), nullptr);
}

}  // namespace
