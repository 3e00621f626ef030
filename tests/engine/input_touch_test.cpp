// Touch phases, the primary pointer, the accelerometer and the screen as the game reads them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;

// Members are built in declaration order, so runner must come first: input is looked up from its
// engine and feed from input. Tests queue reports through feed, then call Frame() to have them
// turned into touches.
struct InputStage {
    engine::HeadlessRunner runner;
    engine::InputSystem& input = engine::InputSystem::Of(runner.engine());
    engine::InputFeed& feed = input.Feed();

    // Runs a frame and lists "id:phase" of every touch in it.
    std::vector<std::string> Frame() {
        // The step comes before the read because reports fed since the last frame show up in Input
        // only once a frame has run.
        runner.Step();
        std::vector<std::string> out;
        for (const auto& t : Input::Touches()) out.push_back(std::to_string(t.fingerId) + ":" + Name(t.phase));
        return out;
    }
    static std::string Name(TouchPhase p) {
        switch (p) {
            case TouchPhase::Began: return "Began";
            case TouchPhase::Moved: return "Moved";
            case TouchPhase::Stationary: return "Stationary";
            case TouchPhase::Ended: return "Ended";
            case TouchPhase::Canceled: return "Canceled";
        }
        return "?";
    }
};

TEST(TouchInput, PhasesOfOneFingerAcrossFrames) {
    InputStage s;
    s.feed.PointerDown(0, {100, 100});
    EXPECT_THAT(s.Frame(), ElementsAre("0:Began"));
    EXPECT_THAT(s.Frame(), ElementsAre("0:Stationary"));
    s.feed.PointerMove(0, {110, 100});
    s.feed.PointerMove(0, {130, 105});
    EXPECT_THAT(s.Frame(), ElementsAre("0:Moved"));
    // From (100,100) through (110,100) to (130,105): the delta is the whole way since the last
    // frame, not the last move's (20,5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, 5})) << "moves of one frame merge";
    EXPECT_EQ(Input::GetTouch(0).startPosition, (Vec2{100, 100}));
    s.feed.PointerUp(0, {130, 105});
    EXPECT_THAT(s.Frame(), ElementsAre("0:Ended"));
    EXPECT_THAT(s.Frame(), ElementsAre());
    // An ended touch stays listed for one frame. In the next the list is empty, so index 0 is out
    // of range.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST(TouchInput, AFingerChangesPhaseOnlyOncePerFrame) {
    InputStage s;
    s.feed.PointerDown(0, {10, 10});
    s.feed.PointerMove(0, {20, 10});
    s.feed.PointerUp(0, {20, 10});
    s.feed.PointerDown(1, {500, 500});
    // Finger 0 has down, move and up queued at once. Each frame takes one of them, so a quick tap
    // still shows its Began, Moved and Ended in three frames, while finger 1 merely goes
    // Stationary.
    EXPECT_THAT(s.Frame(), ElementsAre("0:Began", "1:Began"));
    EXPECT_THAT(s.Frame(), ElementsAre("0:Moved", "1:Stationary"));
    EXPECT_THAT(s.Frame(), ElementsAre("0:Ended", "1:Stationary"));
    s.feed.PointerCancel(1);
    s.feed.PointerDown(0, {1, 1});
    // Finger 1 leads because it was already in the list; finger 0 had left it and joins again at
    // the end.
    EXPECT_THAT(s.Frame(), ElementsAre("1:Canceled", "0:Began"));
}

TEST(TouchInput, ReportsAboutAFingerThatIsNotDownAreDropped) {
    InputStage s;
    s.feed.PointerMove(3, {1, 1});
    s.feed.PointerUp(3, {1, 1});
    EXPECT_THAT(s.Frame(), ElementsAre());
    // Dropped reports must not stay queued either, or they would turn up once finger 3 does come
    // down.
    EXPECT_FALSE(s.feed.HasPending());
}

TEST(TouchInput, GoingToTheBackgroundCancelsEveryFingerDown) {
    InputStage s;
    s.feed.PointerDown(0, {10, 10});
    s.feed.PointerDown(1, {20, 20});
    s.Frame();
    s.feed.PointerMove(0, {30, 30});
    s.runner.Background(5.0);
    // The move queued just before is not seen: both fingers go straight to Canceled, and the frame
    // after has none.
    EXPECT_THAT(s.Frame(), ElementsAre("0:Canceled", "1:Canceled"));
    EXPECT_THAT(s.Frame(), ElementsAre());
}

TEST(TouchInput, ThePrimaryPointerActsAsTheMouse) {
    InputStage s;
    EXPECT_FALSE(Input::GetMouseButton(0));
    s.feed.PointerDown(0, {300, 400});
    s.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::MousePosition(), (Vec2{300, 400}));
    s.feed.PointerUp(0, {320, 400});
    s.Frame();
    // In the frame of the release the up flag is set while the held state is already false.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    s.Frame();
    EXPECT_EQ(Input::MousePosition(), (Vec2{320, 400})) << "the last place stays known";
}

TEST(DeviceInput, AccelerometerDefaultsStraightDownAndIsReadAtTheFrameStart) {
    // No stage exists yet at this point, so the static call has to answer with its default.
    EXPECT_EQ(Input::Acceleration(), (engine::Vec3{0, -1, 0})) << "no engine";
    InputStage s;
    EXPECT_EQ(Input::Acceleration(), (engine::Vec3{0, -1, 0}));
    s.feed.SetAcceleration({0.5f, -0.5f, 0});
    EXPECT_EQ(Input::Acceleration(), (engine::Vec3{0, -1, 0})) << "taken at the next frame";
    s.Frame();
    EXPECT_EQ(Input::Acceleration(), (engine::Vec3{0.5f, -0.5f, 0}));
}

TEST(DeviceInput, ScreenDefaultsAndSettings) {
    EXPECT_EQ(engine::Screen::Width(), 1080);
    EXPECT_EQ(engine::Screen::Height(), 1920);
    // Reading the size works without an engine, but changing it needs one.
    EXPECT_THROW(engine::Screen::SetSize(100, 100), std::logic_error) << "no engine";
    InputStage s;
    engine::Screen::SetSafeArea({0, 100, 1080, 1720});
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 100, 1080, 1720}));
    engine::Screen::SetSize(1536, 2048);
    EXPECT_EQ(engine::Screen::Width(), 1536);
    // The safe area of the old size is replaced by the full new screen, so a caller sets the size
    // first and the safe area after it.
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 0, 1536, 2048})) << "a new size resets the safe area";
    EXPECT_THROW(engine::Screen::SetSize(0, 10), std::invalid_argument);
}

}  // namespace
