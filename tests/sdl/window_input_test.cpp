// Window events into the engine: the mouse as finger 0 in screen pixels from the bottom-left,
// the arrow keys as tilt; and a window that cannot open without a display says why.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/SdlInput.h"

namespace {

// SDL_Event is a union, so the coordinates must go into the member that the type selects: motion
// for a move, button for a press or release. A move ignores the button argument, and the zeroed
// start leaves every other field at 0.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

TEST(WindowInput, AMouseDragIsATouchInScreenPixelsFromTheBottomLeft) {
    engine::HeadlessRunner runner;
    engine::InputFeed& feed = engine::InputSystem::Of(runner.engine()).Feed();
    engine::sdl::SdlInput input;
    // A 540 x 960 window on a screen of twice the pixels.
    input.SetWindowSize(540, 960, 1080, 1920);
    // The scale is 1080 / 540 = 2, and a window pixel maps to its centre: x = 0.5 * 2 = 1, y =
    // 1920 - 0.5 * 2 = 1919.
    EXPECT_TRUE(engine::Near(input.ToScreen(0, 0), {1.0f, 1919.0f}));

    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEMOTION, 10, 10), feed));  // hovering is no touch
    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), feed));
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900), feed));
    runner.Step();
    // Asserted rather than expected, so the test stops here instead of reading touch 0 when there
    // is none.
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    // x = 100.5 * 2 = 201; y = 1920 - 900.5 * 2 = 119.
    EXPECT_TRUE(engine::Near(engine::Input::GetTouch(0).position, {201.0f, 119.0f}));

    input.Handle(Mouse(SDL_MOUSEMOTION, 110, 850), feed);
    runner.Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    // 10 window pixels right and 50 up, doubled; y grows upwards on the screen, so the smaller
    // window y gives a positive delta.
    EXPECT_TRUE(engine::Near(engine::Input::GetTouch(0).deltaPosition, {20.0f, 100.0f}));

    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 850), feed);
    runner.Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // Ended lasts a single frame; the next step drops the touch.
    runner.Step();
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

TEST(WindowInput, LosingTheFocusMidPressCancelsTheTouch) {
    engine::HeadlessRunner runner;
    engine::InputFeed& feed = engine::InputSystem::Of(runner.engine()).Feed();
    engine::sdl::SdlInput input;
    input.SetWindowSize(100, 100, 100, 100);
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50), feed);
    runner.Step();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(input.Handle(focus, feed));
    runner.Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
    EXPECT_FALSE(input.PointerDown());
    // The cancel already cleared the pressed state, so this release has no press to end and is
    // reported as unused.
    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 50), feed));  // its release comes to nothing
}

TEST(WindowInput, ArrowKeysTiltThePhoneTheGameReads) {
    engine::HeadlessRunner runner;
    engine::InputFeed& feed = engine::InputSystem::Of(runner.engine()).Feed();
    engine::sdl::SdlInput input;
    EXPECT_TRUE(input.Handle(Key(SDL_KEYDOWN, SDLK_LEFT), feed));
    EXPECT_FALSE(input.Handle(Key(SDL_KEYDOWN, SDLK_a), feed));
    // Handling a key only records it as held; the lean grows with the time passed here. At 90
    // degrees a second, 0.25 s gives 22.5 degrees to the left, so x is about -0.38.
    input.AdvanceTilt(0.25, feed);
    runner.Step();
    EXPECT_LT(engine::Input::Acceleration().x, -0.3f);
    input.Handle(Key(SDL_KEYUP, SDLK_LEFT), feed);
    // Levelling 22.5 degrees takes 0.25 s, so one second is ample and gravity points straight down
    // again.
    input.AdvanceTilt(1.0, feed);
    runner.Step();
    EXPECT_TRUE(engine::Near(engine::Input::Acceleration(), {0, -1, 0}));
}

TEST(WindowInput, WithoutADisplayTheWindowDoesNotOpenAndSaysWhy) {
    // SDL reads this variable when its video starts, so it must be set before Open. The dummy
    // driver shows nothing on a screen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::HeadlessRunner runner;
    std::string why;
    EXPECT_EQ(engine::sdl::Desktop::Open(runner.engine(), {}, &why), nullptr);
    EXPECT_NE(why.find("no display"), std::string::npos) << why;
    // The checks above are EXPECTs, so a failed one still reaches this line and later tests in the
    // process don't inherit the dummy driver.
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
