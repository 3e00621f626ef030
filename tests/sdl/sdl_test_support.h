#pragma once
// Draws small scenes with the desktop backend's drawer on SDL's software renderer and reads
// the pixels back (top-left origin, as SDL keeps them; the helpers take the engine's
// bottom-left screen points).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlLibraries.h"

namespace sdl_test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline Rgba ToRgba(engine::Color c) {
    auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Whether two colours are within `tolerance` on every colour channel.
inline bool Near(Rgba a, Rgba b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
}

class Picture {
public:
    explicit Picture(engine::sdl::SurfacePtr surface) : surface_(std::move(surface)) {}
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // The pixel under a screen point (pixels from the bottom-left corner).
    Rgba AtScreen(float x, float y) const { return AtTopLeft(static_cast<int>(x), Height() - 1 - static_cast<int>(y)); }
    Rgba AtTopLeft(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {};
        SDL_LockSurface(surface_.get());
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
        SDL_UnlockSurface(surface_.get());
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // How many pixels of a screen rectangle are not `background`.
    int CountNot(Rgba background, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(AtScreen(static_cast<float>(x), static_cast<float>(y)), background, 2)) ++n;
        return n;
    }
    bool SamePixels(const Picture& other) const {
        if (Width() != other.Width() || Height() != other.Height()) return false;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (!(AtTopLeft(x, y) == other.AtTopLeft(x, y))) return false;
        return true;
    }
    SDL_Surface* Surface() const { return surface_.get(); }

private:
    engine::sdl::SurfacePtr surface_;
};

// The scene drawn at `width` x `height` (the engine's screen should have that size); `counts`
// receives what the drawer counted.
inline Picture Draw(const engine::Scene& scene, int width, int height, engine::sdl::DrawCounts* counts = nullptr) {
    static const auto libraries = engine::sdl::SdlLibraries::Acquire();
    engine::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    {
        engine::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        engine::sdl::SceneDrawer drawer(renderer.get());
        drawer.Draw(scene);
        if (counts != nullptr) *counts = drawer.Counts();
        SDL_RenderPresent(renderer.get());
    }
    return Picture(std::move(surface));
}

}  // namespace sdl_test
