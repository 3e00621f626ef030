/*
 * Opens an SDL window for the engine and runs its frame loop. Open builds a shared State step by
 * step, and any failure returns null while the part already built is torn down by its members'
 * destructors. Desktop holds that State; the render service and the full-screen callback keep weak
 * pointers to it, so they do nothing once the window is gone. Each RunFrame measures time, drains
 * events into the GUI and the input feed, handles quitting and minimising, then runs one engine
 * frame, during which the render service draws and presents. InstallDesktopAudio stands apart and
 * connects the mixer to the audio system.
 */
#include "engine/sdl/Desktop.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/sdl/GuiDrawer.h"
#include "engine/sdl/GuiKeys.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlLibraries.h"

namespace engine::sdl {
namespace {

// SDL's video subsystem for as long as the window lives.
struct VideoSubsystem {
    // Set only after the subsystem has started, so a failed start is not matched by a quit.
    bool on = false;
    ~VideoSubsystem() {
        if (on) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Video drivers that start without showing anything to anybody.
bool ShowsNothing(const char* driver) {
    // A null name, meaning no driver is active, counts as showing nothing too.
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

struct Desktop::State {
    std::shared_ptr<SdlLibraries> libraries;  // members end in reverse: the drawer first
    VideoSubsystem video;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<SceneDrawer> drawer;
    std::unique_ptr<GuiDrawer> guiDrawer;
    SdlInput input;
    std::function<void()> onDeveloperKey;
    int maxFps = 60;
    Uint64 lastCounter = 0;
    bool closed = false;
    bool minimised = false;

    // The window's sizes into the input mapping and the engine's screen.
    void Refit(Engine& engine) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        // Window size and output size differ on high-density displays: a 400 by 800 window at
        // double density has 800 by 1600 pixels. If the query fails, the two are taken as equal.
        if (SDL_GetRendererOutputSize(renderer.get(), &pw, &ph) != 0) {
            pw = ww;
            ph = wh;
        }
        input.SetWindowSize(ww, wh, pw, ph);
        // The engine keeps its last screen size when the output has no area.
        if (pw >= 1 && ph >= 1) InputSystem::Of(engine).SetScreenSize(pw, ph);
    }
};

namespace {

// Draws the window's picture at the frame's render step and shows it.
class WindowRender final : public FrameService {
public:
    explicit WindowRender(std::weak_ptr<Desktop::State> state) : state_(std::move(state)) {}
    void Render() override {
        const auto state = state_.lock();
        // The engine holds this service and may outlive the window, hence the lock on each render.
        if (!state || state->closed || state->minimised) return;
        state->drawer->Draw(Engine::Current().scene());
        // Drawn after the scene so that the GUI lies on top; presenting comes last because it
        // shows the finished picture.
        if (const auto* ui = ImmediateUi::CurrentOrNull()) state->guiDrawer->Draw(*ui);
        SDL_RenderPresent(state->renderer.get());
    }

private:
    std::weak_ptr<Desktop::State> state_;
};

}  // namespace

std::unique_ptr<Desktop> Desktop::Open(Engine& engine, const DesktopOptions& options, std::string* whyNot) {
    auto state = std::make_shared<State>();
    state->libraries = SdlLibraries::Acquire(whyNot);
    if (!state->libraries) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (whyNot) *whyNot = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    state->video.on = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (ShowsNothing(driver)) {
        // SDL may return a null driver name, which must not reach the string.
        if (whyNot) *whyNot = std::string("no display (SDL's video driver '") + (driver ? driver : "none") + "' shows no window)";
        return nullptr;
    }
    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         std::max(1, options.width), std::max(1, options.height),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!state->window) {
        if (whyNot) *whyNot = std::string("the window does not open (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(state->window.get(), 180, 320);
    state->renderer.reset(SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Without a usable accelerated renderer the software one is tried, which is not asked for
    // vertical sync; the wait at the end of RunFrame then sets the pace.
    if (!state->renderer) state->renderer.reset(SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!state->renderer) {
        if (whyNot) *whyNot = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    state->drawer = std::make_unique<SceneDrawer>(state->renderer.get());
    state->guiDrawer = std::make_unique<GuiDrawer>(state->renderer.get());
    state->onDeveloperKey = options.onDeveloperKey;
    // RunFrame divides by this value, so it must be at least 1.
    state->maxFps = std::clamp(options.maxFps, 1, 1000);
    // Needs both the window and the renderer, whose sizes it reads.
    state->Refit(engine);
    // Zeroed first, so if the query fails the name stays null and is shown as "?".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer.get(), &info);
    // The driver cannot be null here, since ShowsNothing has already turned that case away.
    Log::Info(std::string("window open on the '") + driver + "' display with the '" + (info.name ? info.name : "?") + "' renderer",
              "sdl");
    engine.AddService<WindowRender>(state);
    GraphicsInfo graphics;
    graphics.deviceName = std::string("SDL ") + (info.name ? info.name : "?") + " renderer";
    graphics.deviceType = (info.flags & SDL_RENDERER_ACCELERATED) != 0 ? "accelerated" : "software";
    Application& app = Application::Of(engine);
    app.SetGraphics(std::move(graphics));
    // A strong pointer in the callback would keep the window open for as long as the application
    // object holds it.
    std::weak_ptr<State> weak = state;
    app.InstallFullScreenSwitch(
        [weak](int width, int height, bool fullScreen) {
            const auto s = weak.lock();
            if (!s) return;
            // Desktop full screen keeps the display's current mode, so width and height matter
            // only on the way back to a window.
            SDL_SetWindowFullscreen(s->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (!fullScreen) SDL_SetWindowSize(s->window.get(), width, height);
        },
        false);
    return std::make_unique<Desktop>(engine, std::move(state));
}

Desktop::Desktop(Engine& engine, std::shared_ptr<State> state) : engine_(&engine), state_(std::move(state)) {}

Desktop::~Desktop() = default;

bool Desktop::Closed() const { return state_->closed; }

bool Desktop::RunFrame() {
    State& s = *state_;
    if (s.closed) return false;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first call has no earlier reading and assumes one ideal frame: 1/60 s at a limit of 60.
    const double delta = s.lastCounter == 0 ? 1.0 / s.maxFps : static_cast<double>(now - s.lastCounter) / static_cast<double>(freq);
    s.lastCounter = now;

    InputFeed& feed = InputSystem::Of(*engine_).Feed();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // Only noted here; the remaining events are still drained before the loop ends and the
            // quit is delivered.
            s.closed = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: s.closed = true; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: s.Refit(*engine_); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    s.minimised = true;
                    engine_->DeliverPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // A window can be shown without having been minimised; the flag ensures that a
                    // resume is sent only after a pause.
                    if (s.minimised) {
                        s.minimised = false;
                        engine_->DeliverPause(false);
                    }
                    break;
                default: break;
            }
            // Window events go to the input mapping as well, after the handling above.
            s.input.Handle(e, feed);
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && e.key.repeat == 0) {
            if (s.onDeveloperKey) s.onDeveloperKey();
        } else {
            ImmediateUi* ui = engine_->GetService<ImmediateUi>();
            // Read before the event is fed to the GUI, so a key that changes the focus is judged
            // by the state it arrived in.
            const bool editing = ui != nullptr && ui->WantsKeyboard();
            if (ui != nullptr) FeedGuiInput(e, ui->Input());
            // Keys typed into a text field do not tilt the phone as well.
            if (!editing || (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP)) s.input.Handle(e, feed);
        }
    }
    if (s.closed || engine_->HasQuit()) {
        // Later calls return false at the top, so this path delivers the quit once.
        s.closed = true;
        engine_->DeliverQuit();
        return false;
    }
    s.input.AdvanceTilt(delta, feed);
    if (s.minimised) {
        engine_->AdvanceRealTime(delta);  // in the background: time passes, no frames run
        // Limits the loop to about 20 rounds a second while nothing is drawn.
        SDL_Delay(50);
        return true;
    }
    engine_->Frame(delta);

    // Counted from the start of this call, so event handling and drawing use up part of the
    // budget. At 10,000,000 ticks a second and 60 frames the budget is 166,666 ticks.
    const Uint64 frameEnd = now + freq / static_cast<Uint64>(s.maxFps);
    const Uint64 after = SDL_GetPerformanceCounter();
    // The comparison keeps the unsigned difference from wrapping after a slow frame. With 100,000
    // of those ticks left the delay is 10 ms; fractions of a millisecond are dropped.
    if (after < frameEnd) SDL_Delay(static_cast<Uint32>((frameEnd - after) * 1000 / freq));
    return !engine_->HasQuit();
}

bool InstallDesktopAudio(Engine& engine, std::string* whyNot) {
    // An existing audio service is not replaced: the call fails and leaves it running.
    if (engine.GetService<AudioSystem>() != nullptr) {
        if (whyNot) *whyNot = "the engine's audio is running already; install the mixer before anything plays";
        return false;
    }
    auto mixer = MixerAudio::Open(whyNot);
    // The reason is left to MixerAudio::Open, which was handed whyNot; the engine has not been
    // touched yet.
    if (!mixer) return false;
    AudioSystem::Install(engine, std::move(mixer));
    return true;
}

}  // namespace engine::sdl
