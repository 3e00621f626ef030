// Canvas scaling, camera conversions and UI on a camera canvas.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/input/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui_support/UiStage.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using ui_test::UiStage;

// The expected values follow from a 1080 by 1920 reference. Match 0 takes the width's ratio, match
// 1 the height's, and values between blend them geometrically: 540 by 1920 has ratios 0.5 and 1,
// and match 0.5 gives sqrt(0.5), about 0.707, where a plain average would give 0.75. Expand takes
// the smaller ratio and Shrink the larger.
TEST(CanvasScalerTest, ScaleFactorFromReferenceResolutionAndMatch) {
    engine::HeadlessRunner runner;
    auto& o = runner.scene().CreateObject("Canvas");
    auto& scaler = o.AddComponent<engine::CanvasScaler>();
    using engine::ScreenMatchMode;
    const struct {
        Vec2 screen;
        ScreenMatchMode mode;
        float match;
        float expected;
    } rows[] = {
        {{1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2340.0f / 1920.0f},
        {{1536, 2048}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1536.0f / 1080.0f},
        {{1536, 2048}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2048.0f / 1920.0f},
        {{540, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
        {{1536, 2048}, ScreenMatchMode::Expand, 0.0f, 2048.0f / 1920.0f},
        {{1536, 2048}, ScreenMatchMode::Shrink, 0.0f, 1536.0f / 1080.0f},
    };
    for (const auto& r : rows) {
        // One scaler serves all rows, so each row sets both the mode and the match and nothing
        // carries over from the row before.
        scaler.SetScreenMatchMode(r.mode);
        scaler.SetMatchWidthOrHeight(r.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(r.screen), r.expected, 1e-5f)
            << r.screen.x << "x" << r.screen.y << " match " << r.match;
    }
    // A match out of range is clamped to 1, while a reference side of zero, which would leave the
    // ratio undefined, is rejected with an exception.
    scaler.SetMatchWidthOrHeight(7.0f);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    EXPECT_THROW(scaler.SetReferenceResolution({0, 1920}), std::invalid_argument);
}

TEST(CanvasTest, RootCanvasCoversTheScreenInCanvasUnits) {
    UiStage s;
    engine::Screen::SetSize(1080, 2340);
    auto* scaler = s.canvasObject.GetComponent<engine::CanvasScaler>();
    scaler->SetMatchWidthOrHeight(1.0f);  // refits at once
    // Matching the height gives 1.21875, so the canvas is always 1920 units high and here about
    // 886 wide.
    const float scale = 2340.0f / 1920.0f;
    EXPECT_NEAR(s.canvas().ScaleFactor(), scale, 1e-5f);
    const Vec2 size = s.canvasObject.rectTransform()->Size();
    EXPECT_NEAR(size.x, 1080.0f / scale, 1e-2f);
    EXPECT_NEAR(size.y, 1920.0f, 1e-2f);
    // A strip 150 units high along the bottom edge sits at the bottom of the screen.
    auto& strip = s.Panel("Banner", {0, 0, 1, 1});
    // Anchors spread along the bottom edge with a width delta of 0 make the strip as wide as the
    // canvas, and a pivot at y 0 makes it grow upwards from the edge. World corners are in pixels,
    // so its 150 units become about 183. They run from bottom left to top left to top right.
    strip.rectTransform()->SetAnchors({0, 0}, {1, 0});
    strip.rectTransform()->SetPivot({0.5f, 0});
    strip.rectTransform()->SetAnchoredPosition({0, 0});
    strip.rectTransform()->SetSizeDelta({0, 150});
    auto corners = strip.rectTransform()->WorldCorners();
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[1].y, 150.0f * scale, 1e-2f);
    EXPECT_NEAR(corners[2].x, 1080.0f, 1e-2f);
}

// The refit at every frame's start writes only what changed, so the stamps of everything
// below stay put (what the caches of world values and nearest canvases key on).
TEST(CanvasTest, TheFrameRefitTouchesTheCanvasOnlyWhenTheScreenOrTheCanvasMoved) {
    UiStage s;
    auto& label = s.Panel("Label", {100, 100, 200, 100});
    auto& canvasTransform = s.canvasObject.transform();
    // The first step lets the canvas settle; only after it can an unchanged stamp mean that
    // nothing was written.
    s.runner.Step();
    // The stamp is read on the label, not the canvas, because it must also move when something
    // above the label changes.
    const auto settled = label.transform().ChainVersion();
    s.runner.Step(3);
    engine::Canvas::RefreshAll();
    EXPECT_EQ(label.transform().ChainVersion(), settled) << "nothing changed: nothing written";

    engine::Screen::SetSize(1080, 2340);
    s.runner.Step();
    EXPECT_GT(label.transform().ChainVersion(), settled);
    // An overlay canvas is centred on the screen in pixels: half of 1080 by 2340.
    EXPECT_TRUE(engine::Near(canvasTransform.Position(), {540, 1170, 0}));

    canvasTransform.SetPosition({0, 0, 0});  // moved by hand: the next frame puts it back
    s.runner.Step();
    EXPECT_TRUE(engine::Near(canvasTransform.Position(), {540, 1170, 0}));
    const auto back = label.transform().ChainVersion();
    s.runner.Step();
    EXPECT_EQ(label.transform().ChainVersion(), back);

    // A camera canvas follows its camera, and only when the camera moved.
    auto& camObject = s.runner.scene().CreateObject("UICamera");
    auto& cam = camObject.AddComponent<engine::Camera>();
    camObject.transform().SetPosition({0, 0, -10});
    auto& ui = s.runner.scene().CreateObject("UIRoot");
    auto& canvas = ui.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&cam);
    s.runner.Step();
    const auto still = ui.transform().ChainVersion();
    s.runner.Step();
    EXPECT_EQ(ui.transform().ChainVersion(), still);
    camObject.transform().SetPosition({2, 0, -10});
    s.runner.Step();
    EXPECT_GT(ui.transform().ChainVersion(), still);
    // The canvas keeps its distance of 100 in front of the camera, so z is -10 + 100 = 90, and x
    // follows the camera to 2.
    EXPECT_TRUE(engine::Near(ui.transform().Position(), {2, 0, 90}));
}

TEST(CameraTest, ScreenWorldAndViewportRoundTrip) {
    engine::HeadlessRunner runner;
    auto& o = runner.scene().CreateObject("Main Camera");
    o.SetTag("MainCamera");
    auto& cam = o.AddComponent<engine::Camera>();
    o.transform().SetPosition({3, -2, -10});
    // The orthographic size is half the view's height: 9.6 here, so the view is 19.2 high and, at
    // 1080 by 1920, 10.8 wide.
    cam.SetOrthographicSize(1920.0f * 5.4f / 1080.0f);  // the field spans 10.8 units across
    EXPECT_EQ(engine::Camera::Main(), &cam);
    EXPECT_NEAR(cam.ViewSize().x, 10.8f, 1e-4f);

    // The z passed in is the distance from the camera, not a world z: 10 in front of a camera at z
    // -10 lands on the plane z 0. WorldToScreenPoint returns the same distance, which is what lets
    // the round trips below restore the point.
    const Vec3 centre = cam.ScreenToWorldPoint({540, 960, 10});
    EXPECT_TRUE(engine::Near(centre, {3, -2, 0})) << centre.x << "," << centre.y << "," << centre.z;
    const Vec3 corner = cam.ScreenToWorldPoint({0, 0, 10});
    EXPECT_TRUE(engine::Near(corner, {3 - 5.4f, -2 - 9.6f, 0}, 1e-3f));
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-4.5f, 7.25f, 0}, Vec3{8, -11, 0}}) {
        const Vec3 screen = cam.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
        EXPECT_TRUE(engine::Near(cam.ScreenToWorldPoint(screen), world, 1e-3f));
        EXPECT_TRUE(engine::Near(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(world)), world, 1e-3f));
    }
    cam.SetViewportRect({0.5f, 0, 0.5f, 1});  // right half of the screen
    // Half the width at full height halves the aspect. Screen points still count from the whole
    // screen's corner, so the viewport's centre is at 540 + 270 = 810.
    EXPECT_NEAR(cam.Aspect(), 540.0f / 1920.0f, 1e-6f);
    EXPECT_TRUE(engine::Near(cam.ScreenToWorldPoint({810, 960, 10}), {3, -2, 0}, 1e-3f));
    EXPECT_THROW(cam.SetOrthographicSize(0), std::invalid_argument);
}

// One scene holds the stage's overlay canvas and a camera canvas, so the same pixel can belong to
// both. At this camera size 100 pixels, 100 canvas units and 1 world unit are the same length,
// which keeps the expected numbers simple.
TEST(CameraCanvasTest, UiOnACameraCanvasLivesInThatCamerasWorldAndTakesClicks) {
    UiStage s;
    auto& camObject = s.runner.scene().CreateObject("UICamera");
    auto& cam = camObject.AddComponent<engine::Camera>();
    camObject.transform().SetPosition({0, 0, -10});
    cam.SetOrthographicSize(9.6f);
    cam.SetDepth(1);

    auto& ui = s.runner.scene().CreateObject("UIRoot");
    auto& canvas = ui.AddComponent<engine::Canvas>();
    ui.AddComponent<engine::CanvasScaler>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&cam);

    // No frame has been stepped: assigning the camera must place and size the canvas at once.
    EXPECT_TRUE(engine::Near(ui.transform().Position(), {0, 0, 90}));
    auto corners = ui.rectTransform()->WorldCorners();
    EXPECT_TRUE(engine::Near(corners[0], {-5.4f, -9.6f, 90}, 1e-3f));
    EXPECT_TRUE(engine::Near(corners[2], {5.4f, 9.6f, 90}, 1e-3f));

    auto& btnObject = s.runner.scene().CreateObject("Btn", &ui);
    btnObject.AddComponent<engine::Image>();
    auto sub = btnObject.AddComponent<engine::Button>().OnClick().Subscribe([&] { s.journal.push_back("camera.click"); });
    btnObject.rectTransform()->SetAnchoredPosition({270, 480});  // canvas units from the centre

    // The screen's centre is 540, 960; adding the offset 270, 480 gives 810, 1440.
    EXPECT_TRUE(engine::Near(engine::UiDriver::ScreenPointOf(btnObject), {810, 1440}, 1e-2f));
    // The button is 100 canvas units = 1 world unit = 100 pixels wide on this screen.
    auto local = engine::ScreenToRectLocal(*btnObject.rectTransform(), {850, 1400}, &cam);
    ASSERT_TRUE(local.has_value());
    // Local coordinates count from the button's centre: 850 - 810 = 40 and 1400 - 1440 = -40.
    EXPECT_TRUE(engine::Near(*local, {40, -40}, 1e-2f));
    // The button reaches 50 pixels each way from 810, 1440. The point 860, 1490 is its very corner
    // and counts as inside; one pixel further, at 861, is out.
    EXPECT_TRUE(engine::RectContainsScreenPoint(*btnObject.rectTransform(), {860, 1490}, &cam));
    EXPECT_FALSE(engine::RectContainsScreenPoint(*btnObject.rectTransform(), {861, 1440}, &cam));
    // Without a camera the pixels are taken as world coordinates, while the button's world place
    // is near 2.7, 4.8.
    EXPECT_FALSE(engine::RectContainsScreenPoint(*btnObject.rectTransform(), {810, 1440}, nullptr))
        << "read as an overlay, the same pixels are elsewhere";
    s.ui.Click("UIRoot/Btn");
    s.ui.Tap({540, 960});  // the centre: nothing there
    EXPECT_THAT(s.Take(), ElementsAre("camera.click"));

    // The overlay canvas of the stage is drawn over any camera canvas.
    s.Button("Overlay", {760, 1390, 100, 100});
    s.ui.Tap({810, 1440});
    EXPECT_THAT(s.Take(), ElementsAre("Overlay.click"));
}

}  // namespace
