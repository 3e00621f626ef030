#pragma once
// Screenshots of the scene without any display: the picture the window would show, drawn by
// SDL's software renderer on an in-memory surface of the engine's screen size, written as PNG.
// Works in headless runs (no video driver is opened at all).

#include <filesystem>
#include <string>

#include "engine/core/FrameService.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

struct DrawCounts;

// Draws `scene` at `width` x `height` pixels (the engine's screen size when 0) and writes the
// PNG; `counts` (when given) receives what the drawer counted. Returns an empty string when
// the file was written, otherwise what went wrong.
std::string SaveScreenshot(const Scene& scene, const std::filesystem::path& file, int width = 0, int height = 0,
                           DrawCounts* counts = nullptr);

// Takes one screenshot of the current engine's scene at the first render step at or after
// `gameSeconds` of game time. Register with Engine::AddService; the run loop stops once
// Taken() (the file is written, or Error() says why not).
class ScreenshotAt : public FrameService {
public:
    ScreenshotAt(std::filesystem::path file, double gameSeconds);

    bool Taken() const { return taken_; }
    bool Succeeded() const { return taken_ && error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::filesystem::path& File() const { return file_; }
    double AtGameSeconds() const { return at_; }

    void Render() override;

private:
    std::filesystem::path file_;
    double at_;
    bool taken_ = false;
    std::string error_;
};

}  // namespace engine::sdl
