#pragma once
// The desktop backend's window: the game in a resizable portrait window with the mouse as a
// finger, the arrow keys as the phone's tilt and the close button as the app quitting.
//
//   std::string why;
//   auto desktop = engine::sdl::Desktop::Open(engine, {}, &why);   // nullptr: no display
//   while (desktop->RunFrame()) { ... }                             // false once closed
//
// Open needs a real display: SDL's video must start with a driver that shows a window (the
// dummy and offscreen drivers do not count). The window's pixel size is the engine's screen
// size, refitted when the window is resized. Each RunFrame takes the window's events, runs
// one engine frame over the real time since the previous one, draws the scene at the frame's
// render step and shows it, paced to at most MaxFps frames a second. Closing the window
// delivers the app quit (the stores are saved) and ends the run; minimising it sends the app
// to the background until it is restored.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace engine::sdl {

struct DesktopOptions {
    int width = 540;   // the window's size in points: half of the 1080 x 1920 reference
    int height = 960;
    std::string title = "Bloomhold";
    int maxFps = 60;
    // Called between frames when F12 is pressed (the program shows or hides its debug panel
    // there); none: F12 does nothing.
    std::function<void()> onDeveloperKey;
};

class Desktop {
public:
    static std::unique_ptr<Desktop> Open(Engine& engine, const DesktopOptions& options, std::string* whyNot);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool RunFrame();
    bool Closed() const;

    struct State;
    Desktop(Engine& engine, std::shared_ptr<State> state);  // use Open

private:
    Engine* engine_;
    std::shared_ptr<State> state_;
};

// Plays the engine's sounds through SDL2_mixer: a clip sounds when its file exists below the
// assets root; one without a file stays silent (logged once per clip). Install before anything
// plays. False with the reason when no audio device opens; the engine then stays silent.
bool InstallDesktopAudio(Engine& engine, std::string* whyNot);

// Opens the links the game allows with the system's handler (SDL_OpenURL); a link the system
// cannot open is logged.
void InstallDesktopLinks(Engine& engine);

}  // namespace engine::sdl
