/*
 * Shows a spotlight over a button of the main screen and follows it from the shrinking mask to the
 * reported completion. While the mask shrinks the event system is off; afterwards one press
 * reaches the target, and the guide's name goes to the callback once its delay has passed. The
 * shrink counts real time but the delay counts game time, so the tests move the two separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/time/TimeController.h"
#include "screens/main_screen_support.h"
#include "screens/spotlight/UIGuideManager.h"
#include "screens/spotlight/UIGuideMask.h"
#include "screens/spotlight/UIGuideWindow.h"

namespace {

using bloomhold::WindowName;

// A spotlight on the main screen's settings button.
class SpotlightTest : public ::testing::Test, protected main_screen_test::MainScreenFixture {
protected:
    void SetUp() override {
        Start();
        // The callback collects each reported guide name in order, so a double report would show
        // up as a second entry.
        Spotlight().Init([this](const std::string& name) { done.push_back(name); });
    }
    static bloomhold::UIGuideManager& Spotlight() { return *bloomhold::UIGuideManager::Instance(); }
    static bloomhold::UIGuideWindow& Layer() { return *Spotlight().GuideWindow(); }
    // A record that works as it stands; the tests change single fields to move the target, add a
    // delay or break a lookup.
    static bloomhold::SpotlightGuideInfo Info(int type = 1, float delay = 0.0f) {
        bloomhold::SpotlightGuideInfo info;
        info.guideName = "settings";
        info.guideType = type;
        info.windowName = "MainWindow";
        info.targetNodeName = "BtnSetting";
        info.remindContent = "Open the settings";
        info.delayTime = delay;
        return info;
    }
    std::vector<std::string> done;
};

TEST_F(SpotlightTest, InputWaitsForTheShrinkThenOnePressGoesThroughAndCompletesOnce) {
    ASSERT_TRUE(Spotlight().ShowGuide(Info()));
    engine::GameObject& setting = *Find("BtnSetting");
    EXPECT_FALSE(engine::EventSystem::Current().Enabled());
    Runner().Step(3);  // within the shrink: a press reaches nothing
    engine::UiDriver(Runner()).Click(setting);
    EXPECT_FALSE(IsOpen(WindowName::SettingWindow));
    EXPECT_TRUE(done.empty());
    // Game time held (a popup's pause): the shrink counts real time and still ends.
    bloomhold::TimeController::Instance()->Pause();
    Runner().RunForRealSeconds(0.6);
    EXPECT_TRUE(engine::EventSystem::Current().Enabled());
    EXPECT_TRUE(Layer().Refs().hand->ActiveSelf());
    auto* mask = Layer().Refs().guideMask.Get();
    EXPECT_NEAR(mask->CurrentRadius(), mask->TargetRadius(), 1e-3f);
    // Without this check, a mask that began at its target size and never shrank would pass the one
    // above.
    EXPECT_GT(mask->StartRadius(), mask->TargetRadius());
    bloomhold::TimeController::Instance()->Resume();

    TapObject(setting);
    EXPECT_TRUE(IsOpen(WindowName::SettingWindow));
    EXPECT_EQ(done, std::vector<std::string>{"settings"});
    EXPECT_FALSE(Layer().gameObject().ActiveSelf());
}

TEST_F(SpotlightTest, ASecondPressAfterTheCompletionDoesNotCompleteAgain) {
    // BtnExtra leaves a mark on the main screen itself, the open panel, which can be looked at
    // again after the second press.
    bloomhold::SpotlightGuideInfo info = Info(1, 2.0f);
    info.targetNodeName = "BtnExtra";
    ASSERT_TRUE(Spotlight().ShowGuide(info));
    Runner().RunForRealSeconds(0.6);
    engine::GameObject& extra = *Find("BtnExtra");
    // This uses up about 1 of the 2 seconds of delay, so the second press still falls inside it.
    // That press takes another second, and the 1.5 below then carry the wait safely past its end.
    TapObject(extra);
    EXPECT_TRUE(Layer().Completed());
    EXPECT_TRUE(Find("Extra")->ActiveSelf());
    EXPECT_TRUE(Layer().gameObject().ActiveSelf());  // the report waits its delay in game time
    TapObject(extra);  // the layer still lies over the screen: the press goes nowhere
    EXPECT_TRUE(Find("Extra")->ActiveSelf());
    EXPECT_TRUE(Runner().RunForGameSeconds(1.5));
    EXPECT_EQ(done, std::vector<std::string>{"settings"});
    EXPECT_FALSE(Layer().gameObject().ActiveSelf());
}

TEST_F(SpotlightTest, ABadRecordIsLoggedAndShowsNothing) {
    struct Case {
        const char* window;
        const char* node;
    };
    // The first record fails at the window, the second at the node inside a window that exists.
    for (const Case& c : {Case{"NoSuchWindow", "BtnSetting"}, Case{"MainWindow", "NoSuchButton"}}) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.node);
        bloomhold::SpotlightGuideInfo info = Info();
        info.windowName = c.window;
        info.targetNodeName = c.node;
        // Made anew for each record, so that exactly one error is counted per failure.
        engine::LogCapture log;
        EXPECT_FALSE(Spotlight().ShowGuide(info));
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
        EXPECT_FALSE(Layer().gameObject().ActiveSelf());
        // A refused guide must leave input on, or the player could press nothing afterwards.
        EXPECT_TRUE(engine::EventSystem::Current().Enabled());
    }
}

}  // namespace
