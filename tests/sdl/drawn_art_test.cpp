// Drawn art: a sprite that names no picture draws the art manifest's vector file for its name,
// rasterised for the screen; frames stretch by nine slices; plain UI buttons and panels take
// the frame art; every picture of the game's own manifest loads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/PictureBook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "sdl/sdl_test_support.h"

namespace {

using sdl_test::Near;
using sdl_test::Rgba;
namespace fs = std::filesystem;

constexpr int kWidth = 200;
constexpr int kHeight = 300;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A scratch assets root with a two-coloured figure and a frame: red border, blue middle.
class DrawnArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::TextAssets::Root();
        // One folder per test process: ctest runs the cases of this fixture side by side.
        root_ = fs::temp_directory_path() / ("bloomhold_drawn_art_test_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Write(root_ / "Art/halves.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
              R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/><rect x="20" y="0" width="20" height="20" fill="#0000ff"/></svg>)");
        Write(root_ / "Art/frame.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">)"
              R"(<rect x="0" y="0" width="120" height="120" fill="#ff0000"/><rect x="40" y="40" width="40" height="40" fill="#0000ff"/></svg>)");
        Write(root_ / "Art/disc.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
              R"(<circle cx="20" cy="20" r="20" fill="#ff0000"/></svg>)");
        Write(root_ / "Art/art.json", R"({ "art": [
            {"name": "halves", "file": "Art/halves.svg", "size": [400, 200]},
            {"name": "disc", "file": "Art/disc.svg", "size": [200, 200]},
            {"name": "ui_button", "file": "Art/frame.svg", "size": [120, 120], "border": [40, 40, 40, 40]},
            {"name": "broken", "file": "Art/missing.svg", "size": [10, 10]} ] })");
        engine::TextAssets::SetRoot(root_);
        engine::Screen::SetSize(kWidth, kHeight);
        sdl_test::InstallTestLooks(runner.engine());
        auto& cam = runner.scene().CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(1.5f);
        camera.SetBackgroundColor({0, 0, 0, 1});
    }
    void TearDown() override {
        engine::TextAssets::SetRoot(previous_);
        fs::remove_all(root_);
    }

    engine::SpriteRenderer& AddFigure(const std::string& spriteName, engine::Vec2 size = {100, 50}) {
        auto& o = runner.scene().CreateObject("Hero");
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = spriteName;
        sprite->size = size;
        sr.SetSprite(sprite);
        return sr;
    }

    engine::Image& AddPlainImage(const std::string& name, engine::Rect px) {
        if (overlay_ == nullptr) {
            overlay_ = &runner.scene().CreateObject("Overlay");
            overlay_->AddComponent<engine::Canvas>();
        }
        auto& o = runner.scene().CreateObject(name, overlay_);
        auto& rect = o.AddRectTransform();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({px.width, px.height});
        rect.SetAnchoredPosition({px.x, px.y});
        return o.AddComponent<engine::Image>();
    }

    sdl_test::Picture Draw() { return sdl_test::Draw(runner.scene(), kWidth, kHeight, &counts); }

    engine::HeadlessRunner runner;
    engine::sdl::DrawCounts counts;  // of the last Draw

private:
    fs::path previous_;
    fs::path root_;
    engine::GameObject* overlay_ = nullptr;
};

TEST_F(DrawnArtTest, ASpriteWithoutAPictureDrawsTheArtOfItsNameMirroredWhenFlipped) {
    auto& sr = AddFigure("halves");
    const sdl_test::Picture pic = Draw();
    sr.SetFlipX(true);
    const sdl_test::Picture flipped = Draw();
    EXPECT_TRUE(Near(pic.AtScreen(70, 150), Rgba{255, 0, 0, 255})) << sdl_test::Describe(pic.AtScreen(70, 150));
    EXPECT_TRUE(Near(pic.AtScreen(130, 150), Rgba{0, 0, 255, 255})) << sdl_test::Describe(pic.AtScreen(130, 150));
    EXPECT_TRUE(Near(flipped.AtScreen(70, 150), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(flipped.AtScreen(130, 150), Rgba{255, 0, 0, 255}));
    EXPECT_EQ(counts.pictures, 1);
    EXPECT_EQ(counts.placeholders, 0);
    EXPECT_EQ(counts.labels, 0);
}

TEST_F(DrawnArtTest, ANameWithoutArtOrWithABrokenFileIsAPlaceholder) {
    const Rgba hero = sdl_test::ToRgba(sdl_test::kHeroLook.fill);
    for (const char* name : {"nobody_drew_this", "broken"}) {
        auto& sr = AddFigure(name);
        const sdl_test::Picture pic = Draw();
        EXPECT_TRUE(Near(pic.AtScreen(75, 140), hero)) << name << " " << sdl_test::Describe(pic.AtScreen(75, 140));
        // Counted as a placeholder carrying its name.
        EXPECT_EQ(counts.pictures, 0) << name;
        EXPECT_EQ(counts.placeholders, 1) << name;
        EXPECT_EQ(counts.labels, 1) << name;
        EXPECT_EQ(counts.firstLabel, name);
        runner.scene().Destroy(sr.gameObject());
        runner.Step(1);
    }
}

TEST_F(DrawnArtTest, APlainButtonTakesTheFrameArtWhoseCornersKeepTheirSizeWhenStretched) {
    // 40 reference pixels of border on a 300-pixel-high screen: 6.25 pixels.
    auto& image = AddPlainImage("Play", {0, 0, 200, 60});
    image.gameObject().AddComponent<engine::Button>();
    auto& plain = AddPlainImage("Label", {0, 100, 200, 60});
    plain.SetColor({0, 1, 0, 1});
    const sdl_test::Picture pic = Draw();
    for (const auto& [x, y] : {std::pair{2, 2}, {197, 57}, {2, 57}, {197, 2}, {100, 2}, {2, 30}})
        EXPECT_TRUE(Near(pic.AtScreen(static_cast<float>(x), static_cast<float>(y)), Rgba{255, 0, 0, 255}))
            << x << "," << y << " " << sdl_test::Describe(pic.AtScreen(static_cast<float>(x), static_cast<float>(y)));
    for (const auto& [x, y] : {std::pair{12, 12}, {188, 48}, {100, 30}})
        EXPECT_TRUE(Near(pic.AtScreen(static_cast<float>(x), static_cast<float>(y)), Rgba{0, 0, 255, 255}))
            << x << "," << y << " " << sdl_test::Describe(pic.AtScreen(static_cast<float>(x), static_cast<float>(y)));
    // An image that is neither a button nor a panel stays a plain fill.
    EXPECT_TRUE(Near(pic.AtScreen(3, 103), Rgba{0, 255, 0, 255})) << sdl_test::Describe(pic.AtScreen(3, 103));
}

TEST_F(DrawnArtTest, ANineSlicedFrameAtAnyPlaceAndSizeShowsNothingThroughItsSeams) {
    // Places and sizes off whole pixels put the slices' edges between pixels; the camera's black
    // would show through a column or row the slices do not cover.
    const engine::Rect places[] = {{10.3f, 20.6f, 157.7f, 45.4f}, {0.5f, 150.5f, 121.25f, 99.75f}, {33.9f, 80.1f, 80.3f, 60.7f}};
    for (const engine::Rect& at : places) {
        auto& image = AddPlainImage("Play", at);
        image.gameObject().AddComponent<engine::Button>();
        const sdl_test::Picture pic = Draw();
        int seen = 0;
        for (int y = static_cast<int>(at.y) + 2; y < static_cast<int>(at.y + at.height) - 1; ++y)
            for (int x = static_cast<int>(at.x) + 2; x < static_cast<int>(at.x + at.width) - 1; ++x) {
                const Rgba p = pic.AtScreen(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                ASSERT_GT(static_cast<int>(p.r) + p.b, 200) << at.x << "," << at.y << " at " << x << "," << y << " "
                                                            << sdl_test::Describe(p);
                ++seen;
            }
        EXPECT_GT(seen, 1000);
        runner.scene().Destroy(image.gameObject());
        runner.Step(1);
    }
}

TEST_F(DrawnArtTest, PicturesAndVeilsKeptAtTheirDrawnSizeLookTheSameFrameAfterFrame) {
    // A mirrored figure drawn larger than it is rasterised, a stretched nine-sliced button, a
    // half see-through veil over both, a faded figure and a turned one: the first frame draws
    // them directly, later ones from copies kept at their drawn size (and angle).
    auto& turned = AddFigure("halves");
    turned.transform().SetPosition({0.0f, 1.0f, 0.0f});
    turned.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    turned.SetFlipY(true);
    auto& figure = AddFigure("halves");
    figure.SetFlipX(true);
    figure.transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    auto& faded = AddFigure("halves");
    faded.transform().SetPosition({0.0f, -1.0f, 0.0f});
    faded.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    AddPlainImage("Play", {0, 0, 200, 60}).gameObject().AddComponent<engine::Button>();
    AddPlainImage("Veil", {0, 120, 200, 150}).SetColor({0.0f, 1.0f, 0.0f, 0.5f});
    sdl_test::Frames frames(kWidth, kHeight);
    const sdl_test::Picture first = frames.Next(runner.scene());
    const sdl_test::Picture second = frames.Next(runner.scene());
    const sdl_test::Picture third = frames.Next(runner.scene());
    // The turned figure's edge pixels (a few hundred of its 5000) may fall either way when it is
    // drawn into its copy.
    EXPECT_LE(first.CountDiffering(second, 3), 250);
    EXPECT_LE(first.CountDiffering(third, 3), 250);
    EXPECT_EQ(second.CountDiffering(third, 0), 0);
    // The veil is half green over the mirrored figure (blue on its left now).
    EXPECT_TRUE(Near(third.AtScreen(75, 150), Rgba{0, 128, 128, 255}, 8)) << sdl_test::Describe(third.AtScreen(75, 150));
    EXPECT_TRUE(Near(third.AtScreen(125, 150), Rgba{128, 128, 0, 255}, 8)) << sdl_test::Describe(third.AtScreen(125, 150));

    // A new size is drawn at that size, not from the copy kept for the old one.
    figure.transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    figure.SetFlipX(false);
    for (int i = 0; i < 3; ++i) {
        const sdl_test::Picture later = frames.Next(runner.scene());
        EXPECT_LE(later.CountDiffering(Draw(), 3), 250) << "frame " << i << " after the change";
    }
}

TEST_F(DrawnArtTest, ATurnedPictureShowsThroughItsClearCornersAtEveryAngle) {
    // A red disc in a square picture, turned on white: once a copy is kept for one angle, a new
    // angle (drawn directly the first time it is seen) must still blend, or the square's clear
    // corners cover the background. Every pixel is white, red or a blend of the two.
    engine::Camera::Main()->SetBackgroundColor({1, 1, 1, 1});
    auto& disc = AddFigure("disc", {100, 100});
    sdl_test::Frames frames(kWidth, kHeight);
    for (const float degrees : {45.0f, 45.0f, 30.0f, 30.0f, 60.0f}) {
        disc.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        const sdl_test::Picture pic = frames.Next(runner.scene());
        EXPECT_TRUE(Near(pic.AtScreen(100, 150), Rgba{255, 0, 0, 255}, 8)) << degrees;
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba p = pic.AtTopLeft(x, y);
                if (p.a < 250 || p.r < 240) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << degrees << " degrees";
    }
}

TEST(GameArtTest, EveryPictureOfTheGamesArtManifestLoads) {
    const auto previous = engine::TextAssets::Root();
    engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
    static const auto libraries = engine::sdl::SdlLibraries::Acquire();
    engine::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 54, 96, 32, SDL_PIXELFORMAT_RGBA32));
    engine::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    engine::sdl::PictureBook book(renderer.get());
    book.SetScale(0.125f);
    const engine::ArtIndex index = engine::ArtIndex::Load();
    EXPECT_GT(index.Entries().size(), 100u);
    for (const engine::ArtEntry& entry : index.Entries()) {
        const engine::sdl::Picture picture = book.Art(entry.name);
        EXPECT_NE(picture.texture, nullptr) << entry.name << " (" << entry.file << ") does not load";
    }
    engine::TextAssets::SetRoot(previous);
}

}  // namespace
