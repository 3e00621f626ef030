/*
 * Checks the built UI scene against the window catalog: that every listed window is registered
 * with its settings, that each opens and closes without leaving anything behind, and that the
 * currency counters lie inside the camera's view. The catalog drives the first two tests, so a
 * window added there is covered without a new test. BuildUiScene returns handles to the layers,
 * the mask and the counters, which the tests compare with what the managers report.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "screens/scene/UiScene.h"
#include "screens/windows/WindowCatalog.h"

namespace {

using bloomhold::WindowName;

class UiSceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR); }

    // Declared before the runner so that the store is destroyed after it.
    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner runner;
};

// A window without an animator simply has no trigger, so the loading window may lack one and still
// meet the check below.
bool HasTrigger(bloomhold::UIBaseWindow& w, const char* name) {
    engine::Animator* a = w.animator();
    return a != nullptr && a->HasParameter(name, engine::AnimatorParameterType::Trigger);
}

TEST_F(UiSceneTest, EveryWindowTheGameOpensIsRegisteredOnItsLayerWithItsSettings) {
    // Capturing starts before the build, so errors logged while windows are registered are
    // counted.
    engine::LogCapture log;
    bloomhold::UiScene scene = bloomhold::BuildUiScene(runner.scene());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    auto& manager = *bloomhold::UIManager::Instance();
    for (const bloomhold::WindowSettings& s : bloomhold::SceneWindows()) {
        SCOPED_TRACE(bloomhold::WindowNameText(s.id));
        bloomhold::UIBaseWindow* w = manager.FindWindow(s.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetWindowType(), s.type);
        EXPECT_EQ(w->GetDisplayType(), s.display);
        EXPECT_EQ(w->GetLucencyType(), s.lucency);
        EXPECT_EQ(w->gameObject().Name(), bloomhold::WindowNameText(s.id));
        EXPECT_FALSE(w->gameObject().ActiveSelf());
        // Any type other than Normal and Popup is expected on the top layer.
        const engine::GameObject* layer = s.type == bloomhold::WindowType::Normal  ? scene.ui.normalLayer.Get()
                                          : s.type == bloomhold::WindowType::Popup ? scene.ui.popupLayer.Get()
                                                                                    : scene.ui.topLayer.Get();
        EXPECT_EQ(w->gameObject().Parent(), layer);
        const bool instant = s.id == WindowName::LoadingWindow;
        EXPECT_EQ(HasTrigger(*w, "show"), !instant);
        // The fight screen closes at once: it is closed and reopened within one call at every won mission.
        EXPECT_EQ(HasTrigger(*w, "hide"), !instant && s.id != WindowName::FightWindow);
    }
    // The count is fixed on purpose: adding or removing a catalog entry means changing it here.
    EXPECT_EQ(bloomhold::SceneWindows().size(), 32u);
    for (WindowName unused : {WindowName::ReservedWindow18, WindowName::ReservedWindow31, WindowName::ReservedWindow35,
                              WindowName::PetNewWindow, WindowName::ChartsWindow})
        EXPECT_EQ(manager.FindWindow(unused), nullptr);
}

TEST_F(UiSceneTest, EachWindowOpensAndClosesBackToAnIdleScreen) {
    bloomhold::UiScene scene = bloomhold::BuildUiScene(runner.scene());
    auto& manager = *bloomhold::UIManager::Instance();
    auto& masks = *bloomhold::UIMaskManager::Instance();
    // The windows take turns in one scene, so a mask or a list entry left by one would also spoil
    // the checks of the next.
    for (const bloomhold::WindowSettings& s : bloomhold::SceneWindows()) {
        SCOPED_TRACE(bloomhold::WindowNameText(s.id));
        manager.ShowWindow(s.id);
        // Half a second covers the show animation. The touch mask count must then be back at 0, or
        // input would stay blocked.
        runner.RunForRealSeconds(0.5);
        EXPECT_TRUE(manager.FindWindow(s.id)->gameObject().ActiveSelf());
        EXPECT_EQ(masks.TouchMaskCount(), 0);
        EXPECT_EQ(scene.ui.popupMask->gameObject().ActiveSelf(), s.type == bloomhold::WindowType::Popup);
        manager.HideWindow(s.id);
        runner.RunForRealSeconds(0.5);
        EXPECT_FALSE(manager.FindWindow(s.id)->gameObject().ActiveSelf());
        EXPECT_EQ(masks.TouchMaskCount(), 0);
        EXPECT_EQ(masks.PopupMaskCount(), 0);
        EXPECT_TRUE(manager.ShowedWindowNames().empty());
    }
}

TEST_F(UiSceneTest, TheCurrencyCountersSitAtTheTopOfTheUiCamerasView) {
    bloomhold::UiScene scene = bloomhold::BuildUiScene(runner.scene());
    // Positions are read only after a frame has run, when the layout has had its turn.
    runner.Step();
    const engine::Camera& camera = *scene.ui.uiCamera;
    // The orthographic size is half the view's height, so the top edge lies that far above the
    // camera.
    const float top = camera.transform().Position().y + camera.OrthographicSize();
    for (engine::GameObject* counter : {scene.coinTr.Get(), scene.diamondTr.Get()}) {
        ASSERT_NE(counter, nullptr);
        const engine::Vec3 p = counter->transform().Position();
        EXPECT_GT(p.y, top - 1.5f);
        EXPECT_LT(p.y, top);
        // Half the width is the half height times the aspect: a size of 10 at an aspect of 0.5
        // would allow x from -5 to 5. The comparison takes the view as centred on x = 0.
        EXPECT_LT(std::abs(p.x), camera.OrthographicSize() * camera.Aspect());
    }
    EXPECT_LT(scene.coinTr->transform().Position().x, scene.diamondTr->transform().Position().x);
}

}  // namespace
