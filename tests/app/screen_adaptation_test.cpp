// The game fitted to the phone's screen: the banner's room after loading, and the field, the
// zombies' picture and the UI keeping their match on screens of other shapes.

#include <gtest/gtest.h>

#include <cmath>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "app/scene/GameScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Camera.h"
#include "foundation/core/Singleton.h"
#include "platform/support/RecordingNativeChannel.h"
#include "screens/adapt/ScreenController.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::WindowName;

class ScreenAdaptationTest : public ::testing::Test {
protected:
    ScreenAdaptationTest() {
        bloomhold::Singletons::ResetAll();
        runner = std::make_unique<engine::HeadlessRunner>();
        native = &platform_test::RecordingNativeChannel::Install(runner->engine());
        game = bloomhold::BuildGameScene(runner->scene());
    }
    ~ScreenAdaptationTest() override {
        engine::Screen::SetSize(width0, height0);
        runner.reset();
        bloomhold::Singletons::ResetAll();
    }

    process_test::ProcessGuard guard;  // first, so it ends last
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    const int width0 = engine::Screen::Width();
    const int height0 = engine::Screen::Height();
    std::unique_ptr<engine::HeadlessRunner> runner;
    platform_test::RecordingNativeChannel* native = nullptr;
    bloomhold::GameScene game;
};

TEST_F(ScreenAdaptationTest, AfterLoadingEveryWindowButTheLoadingScreenLeavesTheBannersRoomOnce) {
    auto& ui = *bloomhold::UIManager::Instance();
    EXPECT_EQ(bloomhold::ScreenController::Instance()->LayoutCount(), 0);
    runner->RunForRealSeconds(3.3);  // the loading screen, then GameStart
    EXPECT_TRUE(ui.IsShowWindow(WindowName::MainWindow));
    EXPECT_EQ(bloomhold::ScreenController::Instance()->LayoutCount(), 1);
    EXPECT_EQ(native->CountOf("showBanner"), 1u);
    ASSERT_GT(ui.AllWindowsTransform().size(), 30u);
    for (const auto& [id, object] : ui.AllWindowsTransform()) {
        SCOPED_TRACE(bloomhold::WindowNameText(id));
        const engine::Vec2 bottom = object->rectTransform()->OffsetMin();
        EXPECT_FLOAT_EQ(bottom.y, id == WindowName::LoadingWindow ? 0.0f : 150.0f);
        EXPECT_FLOAT_EQ(bottom.x, 0.0f);
    }
    // The tabs stand above the banner's strip; its cover spans the strip.
    engine::GameObject* tabs = ui.GetWindow(WindowName::MainWindow)->gameObject().Find("Tabs/BtnPet");
    ASSERT_NE(tabs, nullptr);
    engine::Camera& camera = *game.ui.ui.uiCamera.Get();
    const float tabBottom = camera.WorldToScreenPoint(tabs->rectTransform()->WorldCorners()[0]).y;
    EXPECT_GT(tabBottom, 150.0f * engine::Screen::Height() / 1920.0f - 1.0f);
}

TEST_F(ScreenAdaptationTest, OnOtherScreenShapesUiPointsStillFallOnTheFieldPointsUnderThem) {
    runner->RunForRealSeconds(3.3);
    struct Case {
        int width, height;
        float halfHeight;
    };
    for (const Case& c : {Case{1080, 1920, 9.6f}, Case{1080, 2340, 11.7f}, Case{1536, 2048, 7.2f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        runner->Step(2);
        engine::Camera& main = *game.battle.mainCamera.Get();
        engine::Camera& enemy = *game.battle.enemyCamera.Get();
        engine::Camera& uiCamera = *game.ui.ui.uiCamera.Get();
        EXPECT_NEAR(main.OrthographicSize(), c.halfHeight, 1e-3f);
        EXPECT_NEAR(uiCamera.OrthographicSize(), c.halfHeight, 1e-3f);
        EXPECT_NEAR(enemy.OrthographicSize(), c.halfHeight * 0.4f, 1e-3f);
        // The field's side edges are the screen's edges.
        EXPECT_NEAR(main.WorldToScreenPoint({-5.4f, 0.0f, 0.0f}).x, 0.0f, 0.5f);
        EXPECT_NEAR(main.WorldToScreenPoint({5.4f, 0.0f, 0.0f}).x, static_cast<float>(c.width), 0.5f);
        // The coin counter's icon (where coins fly to) is the field point under it on the screen.
        const engine::Vec3 icon = game.ui.coinTr->transform().Position();
        const engine::Vec3 onScreen = uiCamera.WorldToScreenPoint(icon);
        const engine::Vec3 field = main.ScreenToWorldPoint({onScreen.x, onScreen.y, 10.0f});
        EXPECT_NEAR(field.x, icon.x, 1e-3f);
        EXPECT_NEAR(field.y, icon.y, 1e-3f);
        // The zombies' picture keeps the field's scale: one world unit is as many pixels in both.
        const float fieldUnit = main.WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x - main.WorldToScreenPoint({0.0f, 0.0f, 0.0f}).x;
        const float zombieUnit = enemy.WorldToScreenPoint({34.0f, 4.5f, 0.0f}).x - enemy.WorldToScreenPoint({33.0f, 4.5f, 0.0f}).x;
        EXPECT_NEAR(fieldUnit, zombieUnit, 1e-2f);
    }
}

}  // namespace
