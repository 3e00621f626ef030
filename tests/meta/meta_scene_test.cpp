/*
 * Builds the whole UI scene with the meta windows registered and sends seven windows through one
 * open and close each, in a single running scene. Every round must end with the window inactive,
 * no masks held, nothing listed as showing and the time scale back at 1. Because the rounds share
 * the manager, the mask manager and the clock, something a window leaves behind shows up in its
 * own round, before the next window opens.
 */
#include <gtest/gtest.h>

#include <array>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "foundation/session/GameSession.h"
#include "meta/chart/NewChartWindow.h"
#include "meta/rebirth/NewLiveInfoWindow.h"
#include "meta/rebirth/NewLiveRewardWindow.h"
#include "meta/rebirth/WatchVideoRebornWindow.h"
#include "meta/reward/RewardWindow.h"
#include "meta/scene/MetaWindows.h"
#include "screens/failed/FightFailedWindow.h"
#include "screens/failed/PassWindow.h"
#include "screens/scene/UiScene.h"

namespace {

using bloomhold::WindowName;

class MetaSceneTest : public ::testing::Test {
protected:
    // Registration has to come before BuildUiScene, which the test calls itself; the scene takes
    // its windows from what is registered by then. The prefs and the runner are members, so they
    // already exist when this body runs.
    MetaSceneTest() {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        bloomhold::RegisterMetaWindows();
    }
    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner runner;
};

TEST_F(MetaSceneTest, TheRealWindowsStandInTheSceneAndEachOpensAndClosesBackToAnIdleScreen) {
    bloomhold::BuildUiScene(runner.scene());
    auto& manager = *bloomhold::UIManager::Instance();
    auto& masks = *bloomhold::UIMaskManager::Instance();
    EXPECT_NE(manager.GetWindow<bloomhold::FightFailedWindow>(WindowName::FightFailedWindow), nullptr);
    EXPECT_NE(manager.GetWindow<bloomhold::PassWindow>(WindowName::PassWindow), nullptr);
    EXPECT_NE(manager.GetWindow<bloomhold::RewardWindow>(WindowName::RewardWindow), nullptr);
    EXPECT_NE(manager.GetWindow<bloomhold::NewLiveInfoWindow>(WindowName::NewLiveInfoWindow), nullptr);
    EXPECT_NE(manager.GetWindow<bloomhold::NewLiveRewardWindow>(WindowName::NewLiveRewardWindow), nullptr);
    EXPECT_NE(manager.GetWindow<bloomhold::WatchVideoRebornWindow>(WindowName::WatchVideoRebornWindow), nullptr);
    EXPECT_NE(manager.GetWindow<bloomhold::NewChartWindow>(WindowName::NewChartWindow), nullptr);

    // The reward window shows what is pending here, so it is given something to show before its
    // turn in the loop.
    bloomhold::GameSession::Instance().pendingReward = {"coin", "10"};
    constexpr std::array ids = {WindowName::FightFailedWindow,  WindowName::PassWindow,
                                WindowName::RewardWindow,       WindowName::NewLiveInfoWindow,
                                WindowName::NewLiveRewardWindow, WindowName::WatchVideoRebornWindow,
                                WindowName::NewChartWindow};
    for (WindowName id : ids) {
        SCOPED_TRACE(bloomhold::WindowNameText(id));
        manager.ShowWindow(id);
        runner.RunForRealSeconds(1.0);
        manager.HideWindow(id);  // the reward flash and an empty reminder have closed themselves
        runner.RunForRealSeconds(1.0);
        EXPECT_FALSE(manager.FindWindow(id)->gameObject().ActiveSelf());
        // A mask left counted would go on blocking touches after its window is gone, so both
        // counts must return to zero, not just the window's active flag.
        EXPECT_EQ(masks.TouchMaskCount(), 0);
        EXPECT_EQ(masks.PopupMaskCount(), 0);
        EXPECT_TRUE(manager.ShowedWindowNames().empty());
        // Windows may stop time while they are open; a pause that isn't undone would leave the
        // game frozen behind an idle screen.
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

}  // namespace
