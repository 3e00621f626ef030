#pragma once
// Screenshots of the scene without any display: the picture the window would show, drawn by
// SDL's software renderer on an in-memory surface of the engine's screen size, written as PNG
// (scaled to another size on request).
// Works in headless runs (no video driver is opened at all).

#include <filesystem>
#include <string>

#include "engine/core/FrameService.h"
#include "engine/sdl/DrawCounts.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

// Draws `scene` at the engine's screen size and writes the PNG, scaled to `width` x `height`
// pixels when those are given (0: the screen's size); `counts` (when given) receives what the
// drawer counted. Returns an empty string when the file was written, otherwise what went wrong.
std::string SaveScreenshot(const Scene& scene, const std::filesystem::path& file, int width = 0, int height = 0,
                           DrawCounts* counts = nullptr);

// Takes one screenshot of the current engine's scene at the first render step at or after
// `gameSeconds` of game time. Register with Engine::AddService; the run loop stops once
// Taken() (the file is written, or Error() says why not).
class ScreenshotAt : public FrameService {
public:
    // `width` x `height`: the picture's size (0: the screen's).
    ScreenshotAt(std::filesystem::path file, double gameSeconds, int width = 0, int height = 0);

    bool Taken() const { return taken_; }
    bool Succeeded() const { return taken_ && error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::filesystem::path& File() const { return file_; }
    double AtGameSeconds() const { return at_; }
    // What the picture was made of, once taken.
    const DrawCounts& Counts() const { return counts_; }

    void Render() override;

private:
    std::filesystem::path file_;
    double at_;
    int width_;
    int height_;
    bool taken_ = false;
    std::string error_;
    DrawCounts counts_;
};

}  // namespace engine::sdl
