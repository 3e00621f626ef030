/*
 * Draws a scene and the current GUI into memory and saves the picture as a PNG. SaveScreenshot
 * does the whole job in one call and reports failure as text, while ScreenshotAt waits for a
 * moment of game time and then makes that call once, keeping its result and counts.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/sdl/DrawFormat.h"
#include "engine/sdl/GuiDrawer.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlLibraries.h"

namespace engine::sdl {

namespace {

// `picture` scaled to `width` x `height` by linear filtering (each output pixel a blend of the
// ones under it), or the reason it could not be.
std::string Scaled(SurfacePtr& picture, int width, int height) {
    SurfacePtr scaled = MakeTarget(width, height);
    if (!scaled) return "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture: " + SDL_GetError();
    if (SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) != 0)
        return std::string("cannot scale the picture: ") + SDL_GetError();
    // Replaced on success alone, so after a failure the caller still holds the unscaled picture.
    picture = std::move(scaled);
    return {};
}

}  // namespace

std::string SaveScreenshot(const Scene& scene, const std::filesystem::path& file, int width, int height, DrawCounts* counts) {
    const int screenWidth = Screen::Width();
    const int screenHeight = Screen::Height();
    std::string error;
    // Declared before the surface and so released after it: the libraries stay up until the
    // picture is freed.
    const auto libraries = SdlLibraries::Acquire(&error);
    if (!libraries) return error;
    SurfacePtr surface = MakeTarget(screenWidth, screenHeight);
    if (!surface)
        return "cannot make a " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + " picture: " + SDL_GetError();
    {
        // The renderer draws into the surface's own pixels, so this block ends it, and the drawer
        // before it, ahead of the scaling that replaces the surface.
        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) return std::string("SDL's software renderer does not start: ") + SDL_GetError();
        SceneDrawer drawer(renderer.get());
        drawer.Draw(scene);
        if (counts != nullptr) *counts = drawer.Counts();
        DrawCurrentGui(renderer.get());
        // Runs whatever drawing SDL still has queued, so that the surface is complete before it is
        // read.
        SDL_RenderPresent(renderer.get());
    }
    // Both sizes must be positive to count: 540 x 0 keeps the screen's size.
    if (width > 0 && height > 0 && (width != screenWidth || height != screenHeight))
        if (std::string why = Scaled(surface, width, height); !why.empty()) return why;
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0)
        return "cannot write the screenshot " + file.string() + ": " + IMG_GetError();
    return {};
}

ScreenshotAt::ScreenshotAt(std::filesystem::path file, double gameSeconds, int width, int height)
    : file_(std::move(file)), at_(gameSeconds), width_(width), height_(height) {}

void ScreenshotAt::Render() {
    if (taken_) return;
    Engine& engine = Engine::Current();
    // The small allowance covers rounding in summed frame times: ten steps of 0.1 add up to just
    // under 1.0 and still meet a time of 1.0.
    if (engine.clock().GameTime() + 1e-9 < at_) return;
    // Set before the attempt, so a failed screenshot also counts as taken and is not tried again
    // on the next frame.
    taken_ = true;
    error_ = SaveScreenshot(engine.scene(), file_, width_, height_, &counts_);
    if (error_.empty())
        Log::Info("screenshot written to " + file_.string(), "sdl");
    else
        Log::Error("screenshot failed: " + error_, "sdl");
}

}  // namespace engine::sdl
