// Sprites from atlas manifests, sprite renderer bounds, masks, material values and trails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

class AtlasTest : public testing::Test {
protected:
    // The asset root is shared by the whole process, so the fixture remembers it and puts it back
    // in TearDown. Otherwise later tests would look for their assets in the atlas fixtures.
    void SetUp() override {
        saved_ = engine::TextAssets::Root();
        engine::TextAssets::SetRoot(BLOOMHOLD_TEST_FIXTURES "/atlas");
    }
    void TearDown() override { engine::TextAssets::SetRoot(saved_); }

private:
    std::filesystem::path saved_;
};

TEST_F(AtlasTest, SpritesByNameWithTheirSizePivotAndDensity) {
    engine::LogCapture log;
    // The backslash is deliberate: the path is normalised on loading, and the atlas and its
    // sprites report it with a forward slash.
    auto atlas = engine::SpriteAtlas::Load("Atlas\\Pet");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Path(), "Atlas/Pet");
    EXPECT_THAT(atlas->Names(), ElementsAre("pet_1", "pet_2"));
    EXPECT_TRUE(log.Contains("'pet_1' twice")) << "the first entry of a repeated name is kept";

    auto one = atlas->GetSprite("pet_1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->size, (Vec2{200, 100}));
    EXPECT_EQ(one->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(one->picture, "Atlas/Pet.png");
    EXPECT_EQ(one->atlas, "Atlas/Pet");
    auto two = atlas->GetSprite("pet_2");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->UnitSize(), (Vec2{2, 2}));
    EXPECT_EQ(two->pictureRect, (engine::Rect{200, 0, 64, 64}));
}

TEST_F(AtlasTest, MissingNamesAndBrokenManifestsGiveNothingAndANamedLog) {
    engine::LogCapture log;
    auto atlas = engine::SpriteAtlas::Load("Atlas/Pet");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSprite("pet_99"), nullptr);
    EXPECT_TRUE(log.Contains("'pet_99' not found in atlas 'Atlas/Pet'"));

    // Each row pairs a path with the part of the message that must name the problem. The last one
    // climbs out of the asset root and is reported like a missing atlas.
    const struct {
        const char* path;
        const char* fragment;
    } rows[] = {
        {"Atlas/Nope", "sprite atlas 'Atlas/Nope' not found"},
        {"Broken/NoSize", "'Broken/NoSize' is malformed: entry 1: sprite 'bad' has no \"size\""},
        {"Broken/NotJson", "'Broken/NotJson' is malformed"},
        {"../escape", "not found"},
    };
    for (const auto& r : rows) {
        // Clearing first limits the checks to this row, so exactly one error per failed load can
        // be demanded.
        log.Clear();
        EXPECT_EQ(engine::SpriteAtlas::Load(r.path), nullptr) << r.path;
        EXPECT_TRUE(log.Contains(r.fragment)) << r.path;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u) << r.path;
    }
}

TEST_F(AtlasTest, SingleSpriteManifest) {
    auto logo = engine::Sprite::Load("Sprites/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->name, "Logo");
    EXPECT_EQ(logo->UnitSize(), (Vec2{5.12f, 2.56f}));
    engine::LogCapture log;
    EXPECT_EQ(engine::Sprite::Load("Sprites/None"), nullptr);
    EXPECT_TRUE(log.Contains("sprite 'Sprites/None' not found"));
}

// The pivot is a fraction of the size, with {0, 0} at the bottom left and {0.5, 0.5} in the
// middle. At the default density 100 pixels make one world unit.
engine::SpritePtr MakeSprite(Vec2 size, Vec2 pivot, float ppu = 100) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "s";
    s->size = size;
    s->pivot = pivot;
    s->pixelsPerUnit = ppu;
    return s;
}

TEST(SpriteRendererTest, BoundsFollowSpritePivotFlipAndTransform) {
    engine::HeadlessRunner runner;
    auto& o = runner.scene().CreateObject("Bean");
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    o.transform().SetPosition({2, 3, 0});
    EXPECT_EQ(r.WorldBounds().extents, (Vec3{})) << "no sprite: an empty box at the object";
    EXPECT_EQ(r.WorldBounds().center, (Vec3{2, 3, 0}));

    r.SetSprite(MakeSprite({100, 50}, {0, 0}));  // 1 x 0.5 units, pivot bottom-left
    // The pivot sits on the object at (2, 3), so the box runs from there to (3, 3.5). Its centre
    // is (2.5, 3.25), and the extents are half the size.
    EXPECT_TRUE(engine::Near(r.WorldBounds().center, {2.5f, 3.25f, 0}));
    EXPECT_TRUE(engine::Near(r.WorldBounds().extents, {0.5f, 0.25f, 0}));

    r.SetFlipX(true);  // mirrored about the pivot
    // The box now spans x from 1 to 2 on the other side of the pivot, while y is untouched.
    EXPECT_TRUE(engine::Near(r.WorldBounds().center, {1.5f, 3.25f, 0}));

    r.SetFlipX(false);
    // Scaling makes the box 2 by 1, and the quarter turn maps (x, y) to (-y, x). Moved to (2, 3)
    // it covers x 1..2 and y 3..5, hence the centre (1.5, 4) and extents (0.5, 1). The wider
    // tolerance below allows for rounding in the rotation.
    o.transform().SetLocalScale({2, 2, 1});
    o.transform().SetLocalRotationZ(90);
    EXPECT_TRUE(engine::Near(r.WorldBounds().center, {1.5f, 4, 0}, 1e-4f));
    EXPECT_TRUE(engine::Near(r.WorldBounds().extents, {0.5f, 1, 0}, 1e-4f));
    // This point lies outside the box without the rotation, x 2..4 and y 3..4, so it shows that
    // the test uses the turned one.
    EXPECT_TRUE(r.WorldBounds().Contains2D({1.2f, 4.9f}));
}

TEST(SpriteMaskTest, AffectsMaskedRenderersInItsSortingRangeWhileOn) {
    engine::HeadlessRunner runner;
    auto& field = runner.scene().CreateObject("Field");
    auto& mask = field.AddComponent<engine::SpriteMask>();
    // 400 pixels make 4 units, so the centred mask reaches 2 units each way from the origin. That
    // is why 1.9 is inside and 2.1 outside further down.
    mask.SetSprite(MakeSprite({400, 400}, {0.5f, 0.5f}));
    auto& coin = runner.scene().CreateObject("Coin").AddComponent<engine::SpriteRenderer>();
    coin.SetSortingOrder(5);

    EXPECT_FALSE(mask.Affects(coin)) << "no mask interaction";
    coin.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(mask.Affects(coin));
    // Until the custom range is switched on, the coin's order of 5 plays no part. With it on, the
    // range from 5 to 6 takes in order 6 but not 5.
    mask.SetCustomRangeActive(true);
    mask.SetBackSortingOrder(5);
    mask.SetFrontSortingOrder(6);
    EXPECT_FALSE(mask.Affects(coin)) << "the back order itself is outside (back, front]";
    coin.SetSortingOrder(6);
    EXPECT_TRUE(mask.Affects(coin));
    EXPECT_TRUE(mask.ContainsWorldPoint({1.9f, -1.9f}));
    EXPECT_FALSE(mask.ContainsWorldPoint({2.1f, 0}));
    mask.SetEnabled(false);
    EXPECT_FALSE(mask.Affects(coin));
    // Even the centre counts as outside once the mask is disabled.
    EXPECT_FALSE(mask.ContainsWorldPoint({0, 0}));
}

TEST(RendererTest, MaterialValuesAndSortingLayers) {
    engine::HeadlessRunner runner;
    auto& r = runner.scene().CreateObject("Zombie").AddComponent<engine::SpriteRenderer>();
    engine::MaterialProperties block;
    r.GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_FillPhase", -1), -1) << "unset reads the fallback";
    block.SetFloat("_FillPhase", 0.5f);
    // One byte of this colour is neither 0 nor 255, so a conversion that loses precision would
    // show when it is packed again.
    block.SetColor("_FillColor", engine::Color::FromRgba32(0xFF000080));
    r.SetPropertyBlock(block);
    EXPECT_EQ(r.Properties().GetFloat("_FillPhase"), 0.5f);
    EXPECT_EQ(r.Properties().GetColor("_FillColor").ToRgba32(), 0xFF000080u);

    // A layer's value is its position in this list: Background 0, Default 1, Front 2. With Default
    // in the middle, an unknown name that fell back to the first entry would be noticed.
    engine::SortingLayers::Define({"Background", "Default", "Front"});
    r.SetSortingLayerName("Front");
    EXPECT_EQ(r.SortingLayerValue(), 2);
    r.SetSortingLayerName("Nowhere");
    EXPECT_EQ(r.SortingLayerValue(), 1) << "unknown layers count as Default";
    // The list is static and outlives the test, so it is emptied to keep these names from later
    // tests.
    engine::SortingLayers::Define({});
}

TEST(TrailRendererTest, RecordsWhileEmittingAndClearsAtOnce) {
    engine::HeadlessRunner runner;
    auto& o = runner.scene().CreateObject("Shot");
    auto& trail = o.AddComponent<engine::TrailRenderer>();
    // At 60 frames per second 0.1 s is six frames, so the three points recorded next are all still
    // young enough to count.
    trail.SetTime(0.1f);
    for (int i = 1; i <= 3; ++i) {
        o.transform().SetPosition({static_cast<float>(i), 0, 0});
        runner.Step();
    }
    EXPECT_EQ(trail.PointCount(), 3u);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
    trail.SetEmitting(false);
    // The object moves while emission is off, so a point would turn up here if the trail still
    // recorded.
    o.transform().SetPosition({9, 0, 0});
    runner.Step();
    EXPECT_EQ(trail.PointCount(), 0u);
    trail.SetEmitting(true);
    runner.Step(12);  // 0.2 s: older points fade, the resting one stays fresh
    EXPECT_EQ(trail.PointCount(), 1u);
}

}  // namespace
