// The desktop drawer: the world through each camera, the UI on top, sorting, placeholders by
// kind, colours and alpha, image fills, texts without their rich-text tags, pictures.

#include <gtest/gtest.h>

#include <memory>

#include <SDL_image.h>

#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "sdl/sdl_test_support.h"

namespace {

using engine::Color;
using engine::Vec3;
using sdl_test::Near;
using sdl_test::Rgba;
using sdl_test::ToRgba;

// Sprites, cameras and expected pixels below are all laid out for this size: with an orthographic
// size of 1.5 the view is 3 units high, so 300 pixels give 100 pixels a unit. Changing either
// number moves every sampled point.
constexpr int kWidth = 200;
constexpr int kHeight = 300;
// No channel is 0 or full, so bare sky can be told from the pure reds, greens and blues the tests
// paint, and a half see-through colour over it gives a blend of its own.
const Color kSky{0.1f, 0.2f, 0.3f, 1.0f};

// The size is in pixels at 100 to a world unit, so with the main camera a 60-pixel sprite covers
// 60 screen pixels. With the picture left empty the sprite names no file, and the drawer falls
// back to a placeholder in these tests.
engine::SpritePtr MakeSprite(std::string name, float w, float h, std::string picture = {}) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::move(name);
    s->size = {w, h};
    s->picture = std::move(picture);
    return s;
}

// A 200 x 300 screen, one main camera at the origin seeing 2 x 3 world units (100 px a unit).
class SceneDrawerTest : public ::testing::Test {
protected:
    // Runs afresh for each test, as gtest builds a new fixture every time. The screen size is a
    // static setting outside the runner, so it is set here again and must agree with the size
    // passed to Draw.
    SceneDrawerTest() {
        sdl_test::InstallTestLooks(runner.engine());
        engine::Screen::SetSize(kWidth, kHeight);
        auto& cam = scene().CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(1.5f);
        camera->SetBackgroundColor(kSky);
    }

    engine::Scene& scene() { return runner.scene(); }

    // The position is in world units even under a parent: a child given its parent's own point
    // lands on the parent, not at twice the offset. The object's name serves as the sprite's name
    // too; tests that need them to differ replace the sprite afterwards.
    engine::SpriteRenderer& AddSprite(const std::string& object, engine::GameObject* parent, Vec3 at, float px, int order = 0) {
        auto& o = scene().CreateObject(object, parent);
        o.transform().SetPosition(at);
        auto& sr = o.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(MakeSprite(object, px, px));
        sr.SetSortingOrder(order);
        return sr;
    }

    // An overlay canvas (world points are screen pixels) and an element at a pixel rectangle.
    engine::GameObject& Overlay() {
        // Created on first use, so a test without UI has no canvas in its scene, and elements
        // added without a parent become siblings under one canvas, in the order they were added.
        if (overlay == nullptr) {
            overlay = &scene().CreateObject("Overlay");
            overlay->AddComponent<engine::Canvas>();
        }
        return *overlay;
    }
    template <class T>
    T& AddUi(const std::string& name, engine::Rect px, engine::GameObject* parent = nullptr) {
        // A given parent replaces the canvas, and the rectangle is then measured from that
        // parent's lower-left corner. It still reads as screen pixels in these tests because the
        // parents used sit at 0, 0.
        auto& o = scene().CreateObject(name, parent ? parent : &Overlay());
        auto& rect = o.AddRectTransform();
        // With both anchors on one point the size delta is the whole size, and with the pivot at
        // the lower-left corner the anchored position is that corner. Stretched anchors would add
        // the parent's size to the delta.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({px.width, px.height});
        rect.SetAnchoredPosition({px.x, px.y});
        return o.AddComponent<T>();
    }

    // Renders the scene as it stands now into a picture of its own, so a test can draw, change
    // something, draw again and compare the two.
    sdl_test::Picture Draw() { return sdl_test::Draw(scene(), kWidth, kHeight); }

    engine::HeadlessRunner runner;
    // Both pointers refer to objects that live in the runner's scene; the fixture does not delete
    // them.
    engine::Camera* camera = nullptr;
    engine::GameObject* overlay = nullptr;
};

TEST_F(SceneDrawerTest, PlaceholdersStandWhereTheCameraSeesThemInTheColourOfTheirKind) {
    auto& enemy = scene().CreateObject("Enemy01");
    enemy.transform().SetPosition({0.5f, -0.5f, 0});
    // The child's own name says nothing of a zombie, so the colour expected below can come only
    // from looking up to the parent Enemy01.
    auto& figure = AddSprite("Figure", &enemy, {0.5f, -0.5f, 0}, 60);  // a zombie's body, named by its parent
    (void)figure;
    AddSprite("Coin", nullptr, {-0.5f, 1.0f, 0}, 40);
    // The 10-pixel sprite is replaced by one of 40 pixels named bg01, while the object stays
    // Background. It covers x 80 to 120 and y 130 to 170, so the sample at 115, 165 would miss the
    // smaller one.
    AddSprite("Background", nullptr, {0, 0, 0}, 10, -100).SetSprite(MakeSprite("bg01", 40, 40));
    const sdl_test::Picture pic = Draw();

    // World (0.5, -0.5) is 50 px right of and 50 px below the screen's centre (100, 150).
    EXPECT_TRUE(Near(pic.AtScreen(150, 100 - 20), ToRgba(sdl_test::kZombieLook.fill)))
        << sdl_test::Describe(pic.AtScreen(150, 80));
    EXPECT_TRUE(Near(pic.AtScreen(50, 250), ToRgba(sdl_test::kCoinLook.fill)));
    EXPECT_TRUE(Near(pic.AtScreen(100 + 15, 150 + 15), ToRgba(sdl_test::kFieldLook.fill)));
    // Outside everything the camera's background shows.
    EXPECT_TRUE(Near(pic.AtScreen(10, 10), ToRgba(kSky)));
    // Every pixel of the zombie's 60 px square lies inside it.
    EXPECT_TRUE(Near(pic.AtScreen(150 - 33, 100), ToRgba(kSky)));
}

TEST_F(SceneDrawerTest, SortingOrderDecidesWhatIsOnTopWhateverTheCreationOrder) {
    // Hero is created before Box but has the higher order, so drawing in creation order would
    // leave Box on top and fail the test.
    AddSprite("Hero", nullptr, {0, 0, 0}, 80, 5);
    AddSprite("Box", nullptr, {0, 0, 0}, 80, 1);
    AddSprite("Bean", nullptr, {0.3f, 0, 0}, 30, 9);
    const sdl_test::Picture pic = Draw();
    // This point, 80, 170, lies inside both 80-pixel squares (x 60 to 140, y 110 to 190) but
    // outside Bean, which covers x 115 to 145. At 130, 150 all three overlap and Bean's order of 9
    // must win.
    const Rgba centre = pic.AtScreen(100 - 20, 150 + 20);
    EXPECT_TRUE(Near(centre, ToRgba(sdl_test::kHeroLook.fill))) << sdl_test::Describe(centre);
    EXPECT_TRUE(Near(pic.AtScreen(130, 150), ToRgba(sdl_test::kBeanLook.fill)));
}

TEST_F(SceneDrawerTest, ColourAndAlphaOfARendererAreHonoured) {
    auto& sr = AddSprite("Background", nullptr, {0, 0, 0}, 100);
    sr.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    const sdl_test::Picture pic = Draw();
    const Rgba field = ToRgba(sdl_test::kFieldLook.fill);
    const Rgba sky = ToRgba(kSky);
    // The red tint multiplies the field's green and blue down to 0, then alpha 0.5 averages with
    // the sky. Green, for instance, is 0 from the field and about 51 from the sky, giving 25. The
    // wider tolerance of 8 absorbs rounding in both steps.
    const Rgba expected{(field.r + sky.r) / 2, (0 + sky.g) / 2, (0 + sky.b) / 2, 255};
    EXPECT_TRUE(Near(pic.AtScreen(80, 170), expected, 8)) << sdl_test::Describe(pic.AtScreen(80, 170));
}

TEST_F(SceneDrawerTest, ACameraDrawsOnlyIntoItsViewportAndOnlyWhatItSees) {
    // A second camera far to the right draws the top third of the screen, over the main one.
    auto& far = scene().CreateObject("EnemyCamera");
    // The main camera sees x from -1 to 1, so what stands at x 30 can reach the screen only
    // through this camera.
    far.transform().SetPosition({30, 0, -10});
    auto& second = far.AddComponent<engine::Camera>();
    second.SetOrthographicSize(0.5f);
    // Viewport fractions count from the bottom: the area starts at y 200 and is 100 pixels high.
    // An orthographic size of 0.5 shows one unit in it, so the scale is again 100 pixels a unit
    // and the 50-pixel zombie covers x 75 to 125, y 225 to 275.
    second.SetViewportRect({0, 2.0f / 3.0f, 1, 1.0f / 3.0f});
    second.SetDepth(1);
    AddSprite("Enemy", nullptr, {30, 0, 0}, 50);
    AddSprite("Background", nullptr, {0, 0, 0}, 300, -100);
    const sdl_test::Picture pic = Draw();
    // The main camera's field fills the screen; the second camera does not clear it.
    EXPECT_TRUE(Near(pic.AtScreen(10, 290), ToRgba(sdl_test::kFieldLook.fill)));
    // The zombie at the second camera's centre: the middle of the top third.
    EXPECT_TRUE(Near(pic.AtScreen(100 - 15, 250 + 15), ToRgba(sdl_test::kZombieLook.fill)))
        << sdl_test::Describe(pic.AtScreen(85, 265));
    // Nothing of the zombie below the viewport, though its camera would reach there.
    EXPECT_TRUE(Near(pic.AtScreen(100, 190), ToRgba(sdl_test::kFieldLook.fill)));
}

TEST_F(SceneDrawerTest, TheOverlayCanvasIsDrawnOverTheWorldAndCanvasGroupsFadeIt) {
    // The high sorting order shows that the overlay does not compete with sprites: even 1000
    // leaves the field under the UI.
    AddSprite("Background", nullptr, {0, 0, 0}, 300, 1000);
    auto& panel = AddUi<engine::Image>("Panel", {0, 0, 100, 100});
    panel.SetColor({0, 0, 1, 1});
    auto& faded = AddUi<engine::Image>("Faded", {100, 0, 100, 100});
    faded.SetColor({0, 0, 1, 1});
    // The image's own colour stays opaque, so the half blend expected at 150, 50 can come only
    // from the group's alpha.
    faded.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    const sdl_test::Picture pic = Draw();
    EXPECT_TRUE(Near(pic.AtScreen(50, 50), Rgba{0, 0, 255, 255}));
    const Rgba field = ToRgba(sdl_test::kFieldLook.fill);
    EXPECT_TRUE(Near(pic.AtScreen(150, 50), Rgba{field.r / 2, field.g / 2, (field.b + 255) / 2, 255}, 8))
        << sdl_test::Describe(pic.AtScreen(150, 50));
}

TEST_F(SceneDrawerTest, LaterSiblingsAndChildrenDrawOverEarlierOnes) {
    auto& back = AddUi<engine::Image>("Back", {0, 0, 100, 100});
    back.SetColor({1, 0, 0, 1});
    auto& child = AddUi<engine::Image>("Child", {0, 0, 50, 50}, &back.gameObject());
    child.SetColor({0, 1, 0, 1});
    auto& front = AddUi<engine::Image>("Front", {25, 25, 50, 50});
    front.SetColor({0, 0, 1, 1});
    const sdl_test::Picture pic = Draw();
    EXPECT_TRUE(Near(pic.AtScreen(10, 10), Rgba{0, 255, 0, 255}));
    // All three rectangles cover this point. Front wins over Child because Back is drawn together
    // with its whole subtree before the next sibling starts.
    EXPECT_TRUE(Near(pic.AtScreen(40, 40), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(pic.AtScreen(90, 90), Rgba{255, 0, 0, 255}));
    // Moving Back to the end puts it, and its child, over Front.
    back.gameObject().SetAsLastSibling();
    const sdl_test::Picture again = Draw();
    // The point 60, 60 is inside Back and Front but beyond Child, which ends at 50, so it shows
    // Back itself moving over Front.
    EXPECT_TRUE(Near(again.AtScreen(60, 60), Rgba{255, 0, 0, 255}));
}

TEST_F(SceneDrawerTest, FillAmountsCutTheImage) {
    auto& bar = AddUi<engine::Image>("Bar", {0, 200, 200, 20});
    bar.SetColor({1, 1, 0, 1});
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    auto& dial = AddUi<engine::Image>("Dial", {50, 50, 100, 100});
    dial.SetColor({1, 0, 1, 1});
    dial.SetType(engine::ImageType::Filled);
    dial.SetFillMethod(engine::FillMethod::Radial360);
    dial.SetFillOrigin(static_cast<int>(engine::Origin360::Top));
    dial.SetFillClockwise(true);
    dial.SetFillAmount(0.25f);
    const sdl_test::Picture pic = Draw();
    const Rgba sky = ToRgba(kSky);
    // A quarter of 200 pixels ends at x 50, so the samples at 40 and 60 stand 10 pixels to either
    // side of the cut.
    EXPECT_TRUE(Near(pic.AtScreen(40, 210), Rgba{255, 255, 0, 255}));
    EXPECT_TRUE(Near(pic.AtScreen(60, 210), sky));
    // A quarter clockwise from the top: the upper-right quarter of the dial only.
    EXPECT_TRUE(Near(pic.AtScreen(125, 125), Rgba{255, 0, 255, 255}));
    // The dial's centre is 100, 100. Upper left stays empty if the sweep runs clockwise, and lower
    // right stays empty if it stops after a quarter.
    EXPECT_TRUE(Near(pic.AtScreen(75, 125), sky));
    EXPECT_TRUE(Near(pic.AtScreen(125, 75), sky));
    dial.SetFillAmount(0.0f);
    // An amount of 0 must leave no pixel at all, not even a thin line at the starting edge, so the
    // dial's whole rectangle is counted.
    EXPECT_EQ(Draw().CountNot(sky, 50, 50, 150, 150), 0);
}

TEST_F(SceneDrawerTest, UiMasksClipWhatLiesBelowThem) {
    auto& viewport = AddUi<engine::Image>("Viewport", {0, 0, 100, 100});
    viewport.SetColor({0, 0, 0, 1});
    // The mask still clips by the image's rectangle while the image itself is not painted. Its
    // opaque black would otherwise be drawn, though Content covers it here.
    viewport.gameObject().AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    auto& content = AddUi<engine::Image>("Content", {0, 0, 200, 200}, &viewport.gameObject());
    content.SetColor({0, 1, 0, 1});
    const sdl_test::Picture pic = Draw();
    EXPECT_TRUE(Near(pic.AtScreen(50, 50), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(Near(pic.AtScreen(150, 150), ToRgba(kSky)));
}

TEST_F(SceneDrawerTest, RichTextTagsAreNotDrawnAndTextsFitTheirRectangle) {
    auto& plain = AddUi<engine::Text>("Plain", {0, 200, 200, 60});
    plain.SetText("Wave 12");
    plain.SetFontSize(30);
    plain.SetAlignment(engine::TextAnchor::MiddleCenter);
    const sdl_test::Picture plainPic = Draw();
    plain.SetText("<color=#FFFFFF>Wave</color> <b>12</b>");
    const sdl_test::Picture richPic = Draw();
    const Rgba sky = ToRgba(kSky);
    // Guards the comparison that follows: two blank pictures would be equal as well.
    EXPECT_GT(plainPic.CountNot(sky, 0, 200, 200, 260), 100);
    // The match is exact. Tag characters, if drawn, would add pixels and also shift the centred
    // words, and neither the white nor the bold tag may alter the result for this text.
    EXPECT_TRUE(plainPic.SamePixels(richPic));
    // Nothing spills out of the rectangle, even from a font far too big for it.
    plain.SetFontSize(400);
    const sdl_test::Picture big = Draw();
    EXPECT_EQ(big.CountNot(sky, 0, 0, 200, 195), 0);
    // Staying inside must not be reached by dropping the text: some of it still has to show.
    EXPECT_GT(big.CountNot(sky, 0, 200, 200, 260), 100);
}

TEST_F(SceneDrawerTest, AnOutlinedTextShowsItsColourInsideAnEdgeOfItsOutlineColour) {
    auto& label = AddUi<engine::Text>("Count", {0, 200, 200, 80});
    label.SetText("88");
    label.SetFontSize(60);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor({1, 1, 0, 1});
    const sdl_test::Picture plain = Draw();
    label.SetOutlineWidth(3.0f);
    label.SetOutlineColor({1, 0, 0, 1});
    const sdl_test::Picture outlined = Draw();
    // Added only after the other two pictures are taken, since it hides the label. Alpha 0 has to
    // take the outline with it, not just the glyphs.
    label.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    const sdl_test::Picture hidden = Draw();
    const auto count = [](const sdl_test::Picture& pic, Rgba colour) {
        int n = 0;
        for (int y = 200; y < 280; ++y)
            for (int x = 0; x < 200; ++x) n += Near(pic.AtScreen(static_cast<float>(x), static_cast<float>(y)), colour, 30) ? 1 : 0;
        return n;
    };
    const Rgba yellow{255, 255, 0, 255};
    const Rgba red{255, 0, 0, 255};
    EXPECT_GT(count(plain, yellow), 200);
    // Shows that the red counted in the outlined picture comes from the outline alone.
    EXPECT_EQ(count(plain, red), 0);
    EXPECT_GT(count(outlined, yellow), 100);
    EXPECT_GT(count(outlined, red), 200);
    // The outline grows outwards: the glyphs keep most of their own colour.
    EXPECT_GT(count(outlined, yellow) * 2, count(plain, yellow));
    // The counted area reaches 5 pixels past the rectangle above and below, more than the
    // outline's width of 3, so a stray rim would be noticed.
    EXPECT_EQ(hidden.CountNot(ToRgba(kSky), 0, 195, 200, 285), 0);
}

TEST_F(SceneDrawerTest, ButtonsArePlaceholdersOfTheirOwnKindAndTintWhenDisabled) {
    auto& image = AddUi<engine::Image>("Play", {0, 0, 200, 100});
    // The sprite's name must not decide the look here: the Button on the same object does.
    image.SetSprite(MakeSprite("green", 200, 100));
    auto& button = image.gameObject().AddComponent<engine::Button>();
    const sdl_test::Picture pic = Draw();
    const Rgba fill = ToRgba(sdl_test::kButtonLook.fill);
    EXPECT_TRUE(Near(pic.AtScreen(30, 30), fill)) << sdl_test::Describe(pic.AtScreen(30, 30));
    // Disabled: the usual tint, darker and half see-through over the sky.
    button.SetInteractable(false);
    const sdl_test::Picture disabled = Draw();
    const Rgba sky = ToRgba(kSky);
    // Each channel is darkened to 0.78 and then averaged with what lies under it. A channel of 200
    // over 50 gives 78 + 25 = 103.
    auto half = [](int c, int under) { return static_cast<int>(c * 0.78f * 0.5f + under * 0.5f); };
    EXPECT_TRUE(Near(disabled.AtScreen(30, 30), Rgba{half(fill.r, sky.r), half(fill.g, sky.g), half(fill.b, sky.b), 255}, 8))
        << sdl_test::Describe(disabled.AtScreen(30, 30));
}

TEST_F(SceneDrawerTest, SpritesWithAPictureDrawItMirroredWhenFlipped) {
    // A picture of two halves, red left and blue right, written into a scratch assets root.
    const auto root = std::filesystem::temp_directory_path() / "bloomhold_sdl_picture_test";
    // The picture has to be on disk before the first Draw, and the folder may go only after the
    // last one.
    std::filesystem::create_directories(root);
    {
        engine::sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
        SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        // A failed save leaves the test here, before the assets root is switched, so later tests
        // keep their root.
        ASSERT_EQ(IMG_SavePNG(s.get(), (root / "halves.png").string().c_str()), 0);
    }
    const auto previousRoot = engine::TextAssets::Root();
    engine::TextAssets::SetRoot(root);
    auto& sr = AddSprite("Hero", nullptr, {0, 0, 0}, 100);
    // The 20 by 10 file is stretched to the sprite's 100 by 50, covering x 50 to 150 with the
    // colour seam at 100. The samples at 70 and 130 stay well away from the blended seam.
    sr.SetSprite(MakeSprite("halves", 100, 50, "halves.png"));
    const sdl_test::Picture pic = Draw();
    sr.SetFlipX(true);
    const sdl_test::Picture flipped = Draw();
    // The sprite is now called Missing but the object is still Hero, and it is the object's name
    // that gives the placeholder its kind.
    sr.SetSprite(MakeSprite("Missing", 100, 50, "no_such.png"));
    const sdl_test::Picture missing = Draw();
    // The root is a static setting, so it is put back before the checks. The pictures already hold
    // their pixels and no longer need the files.
    engine::TextAssets::SetRoot(previousRoot);
    std::filesystem::remove_all(root);

    EXPECT_TRUE(Near(pic.AtScreen(70, 150), Rgba{255, 0, 0, 255})) << sdl_test::Describe(pic.AtScreen(70, 150));
    EXPECT_TRUE(Near(pic.AtScreen(130, 150), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(flipped.AtScreen(70, 150), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(flipped.AtScreen(130, 150), Rgba{255, 0, 0, 255}));
    // A picture that is not there: the hero's placeholder instead.
    EXPECT_TRUE(Near(missing.AtScreen(75, 140), ToRgba(sdl_test::kHeroLook.fill)))
        << sdl_test::Describe(missing.AtScreen(75, 140));
}

}  // namespace
