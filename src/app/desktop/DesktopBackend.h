#pragma once
// What the program asks of the desktop backend: a window to play in with its sound and links,
// and screenshots drawn without a display. The backend and the SDL libraries under it live in
// a module of their own that the program opens only when a run asks for one of these
// (DesktopModule.h), so a headless run never loads them; a program that links the backend in
// (the screenshot tests) hands LinkedDesktopBackend() to the run instead. Only the interfaces
// of this header and plain structs pass between the program and the module: the program links
// none of the backend's code, not even a type's run-time type information.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/Desktop.h"
#include "engine/sdl/DrawCounts.h"

namespace engine {
class Engine;
}

namespace bloomhold {

// Raised whenever this interface changes: a module built for another version refuses to load.
inline constexpr int kDesktopBackendVersion = 2;

// The game's desktop window, running the engine's frames (engine::sdl::Desktop).
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;
    // The window's events, one engine frame, the drawing; false once the window was closed.
    virtual bool RunFrame() = 0;
};

// One screenshot the engine takes at its time (engine::sdl::ScreenshotAt, which the engine
// owns as a frame service; this handle must not outlive the engine).
class DesktopScreenshot {
public:
    virtual ~DesktopScreenshot() = default;
    // The file is written, or Error() says why not.
    virtual bool Taken() const = 0;
    virtual bool Succeeded() const = 0;
    virtual const std::string& Error() const = 0;
    virtual const std::filesystem::path& File() const = 0;
    // What the picture was made of, once taken.
    virtual const engine::sdl::DrawCounts& Counts() const = 0;
};

// The backend's entry points. Objects it makes keep pointing into its code, so a module once
// opened stays loaded until the process ends.
class DesktopBackend {
public:
    virtual ~DesktopBackend() = default;
    // The window on the display; nullptr with `whyNot` set when none opens.
    virtual std::unique_ptr<DesktopWindow> OpenWindow(engine::Engine& engine, const engine::sdl::DesktopOptions& options,
                                                      std::string* whyNot) const = 0;
    // The engine's sounds on the audio device; false with `whyNot` set when none opens.
    virtual bool InstallAudio(engine::Engine& engine, std::string* whyNot) const = 0;
    // The game's links opened with the system's handler.
    virtual void InstallLinks(engine::Engine& engine) const = 0;
    // A screenshot taken at the first render step at or after `gameSeconds`, `width` x
    // `height` pixels (0: the screen's size).
    virtual std::unique_ptr<DesktopScreenshot> AddScreenshot(engine::Engine& engine, const std::filesystem::path& file,
                                                             double gameSeconds, int width, int height) const = 0;
};

// The backend compiled into this program (library app_desktop); only programs that link it
// may call this.
const DesktopBackend& LinkedDesktopBackend();

}  // namespace bloomhold
