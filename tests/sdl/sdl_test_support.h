#pragma once
// Draws small scenes with the desktop backend's drawer on SDL's software renderer and reads
// the pixels back (top-left origin, as SDL keeps them; the helpers take the engine's
// bottom-left screen points).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/render/PlaceholderGuide.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/sdl/DrawFormat.h"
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

// The tests' own placeholder looks, one shape and colour each.
inline const engine::PlaceholderLook kFieldLook{engine::PlaceholderShape::Rect, engine::Color::FromRgba32(0x5E9E48FF),
                                                engine::Color::FromRgba32(0x3F7430FF), true};
inline const engine::PlaceholderLook kZombieLook{engine::PlaceholderShape::RoundedRect, engine::Color::FromRgba32(0x8A56C8FF),
                                                 engine::Color::FromRgba32(0x3B1F5EFF), true};
inline const engine::PlaceholderLook kHeroLook{engine::PlaceholderShape::Ellipse, engine::Color::FromRgba32(0xF57C1FFF),
                                               engine::Color::FromRgba32(0x7A3300FF), true};
inline const engine::PlaceholderLook kBeanLook{engine::PlaceholderShape::Circle, engine::Color::FromRgba32(0xC8F03CFF),
                                               engine::Color::FromRgba32(0x2E4A00FF), false};
inline const engine::PlaceholderLook kCoinLook{engine::PlaceholderShape::Circle, engine::Color::FromRgba32(0xFFD23FFF),
                                               engine::Color::FromRgba32(0x8A6400FF), false};
inline const engine::PlaceholderLook kBoxLook{engine::PlaceholderShape::CrossedRect, engine::Color::FromRgba32(0x9C6B43FF),
                                              engine::Color::FromRgba32(0x4A2E14FF), true};
inline const engine::PlaceholderLook kButtonLook{engine::PlaceholderShape::RoundedRect, engine::Color::FromRgba32(0x2F80EDFF),
                                                 engine::Color::FromRgba32(0x0B3A78FF), true};

// A small guide of the tests' own: a button (on the object or its parent) takes the button
// look and buttons' images the "ui_button" frame; otherwise the object's name, its parent's or
// the sprite's, exactly as listed.
class TestLooks final : public engine::PlaceholderGuide {
public:
    engine::PlaceholderLook LookOf(const engine::GameObject& object, std::string_view spriteName) const override {
        const engine::GameObject* parent = object.Parent();
        if (object.GetComponent<engine::Button>() != nullptr || (parent != nullptr && parent->GetComponent<engine::Button>() != nullptr))
            return kButtonLook;
        for (std::string_view name : {std::string_view(object.Name()), parent != nullptr ? std::string_view(parent->Name()) : "", spriteName})
            if (const auto it = byName_.find(name); it != byName_.end()) return it->second;
        return {};
    }
    std::string_view FrameArtOf(const engine::Image& image) const override {
        return image.GetComponent<engine::Button>() != nullptr ? "ui_button" : "";
    }

private:
    const std::map<std::string, engine::PlaceholderLook, std::less<>> byName_{
        {"Background", kFieldLook}, {"bg01", kFieldLook}, {"Enemy", kZombieLook}, {"Enemy01", kZombieLook},
        {"Hero", kHeroLook},        {"Bean", kBeanLook},  {"Coin", kCoinLook},    {"Box", kBoxLook},
    };
};

inline void InstallTestLooks(engine::Engine& engine) { engine.AddService<TestLooks>(); }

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
    // How many pixels differ from `other`'s by more than `tolerance` on a colour channel.
    int CountDiffering(const Picture& other, int tolerance) const {
        if (Width() != other.Width() || Height() != other.Height()) return Width() * Height();
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (!Near(AtTopLeft(x, y), other.AtTopLeft(x, y), tolerance)) ++n;
        return n;
    }
    SDL_Surface* Surface() const { return surface_.get(); }

private:
    engine::sdl::SurfacePtr surface_;
};

// The scene drawn at `width` x `height` (the engine's screen should have that size); `counts`
// receives what the drawer counted.
inline Picture Draw(const engine::Scene& scene, int width, int height, engine::sdl::DrawCounts* counts = nullptr) {
    static const auto libraries = engine::sdl::SdlLibraries::Acquire();
    engine::sdl::SurfacePtr surface = engine::sdl::MakeTarget(width, height);
    {
        engine::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        engine::sdl::SceneDrawer drawer(renderer.get());
        drawer.Draw(scene);
        if (counts != nullptr) *counts = drawer.Counts();
        SDL_RenderPresent(renderer.get());
    }
    return Picture(std::move(surface));
}

// One drawer drawing frame after frame, as the window does (what it keeps carries over).
class Frames {
public:
    Frames(int width, int height) : surface_(engine::sdl::MakeTarget(width, height)) {
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        drawer_ = std::make_unique<engine::sdl::SceneDrawer>(renderer_.get());
    }
    // The next frame of `scene`.
    Picture Next(const engine::Scene& scene) {
        drawer_->Draw(scene);
        SDL_RenderPresent(renderer_.get());
        return Picture(engine::sdl::SurfacePtr(SDL_DuplicateSurface(surface_.get())));
    }

private:
    const std::shared_ptr<engine::sdl::SdlLibraries> libraries_ = engine::sdl::SdlLibraries::Acquire();
    engine::sdl::SurfacePtr surface_;
    engine::sdl::RendererPtr renderer_;
    std::unique_ptr<engine::sdl::SceneDrawer> drawer_;
};

}  // namespace sdl_test
