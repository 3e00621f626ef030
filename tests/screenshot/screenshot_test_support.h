#pragma once
// What the screenshot tests share: a scratch folder of their own, the program run in this
// process on the shipped assets with its output captured, and a written PNG read back pixel by
// pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "app/program/GameProgram.h"
#include "engine/core/Math.h"

namespace screenshot_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline bool Near(Rgb a, Rgb b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A PNG as written, read back; Loaded() is false when the file does not decode.
class Png {
public:
    explicit Png(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded == nullptr) return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Png() { SDL_FreeSurface(surface_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // The pixel `x` from the left and `y` from the top (clamped to the picture).
    Rgb AtTopLeft(int x, int y) const {
        x = std::clamp(x, 0, Width() - 1);
        y = std::clamp(y, 0, Height() - 1);
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The pixel under a screen point (pixels from the bottom-left corner).
    Rgb At(engine::Vec2 screen) const { return AtTopLeft(static_cast<int>(screen.x), Height() - 1 - static_cast<int>(screen.y)); }
    // How many colours (16 levels a channel) a grid of every `step` pixels meets: a blank or
    // nearly blank picture meets one or two.
    int DistinctColours(int step) const {
        std::vector<std::uint32_t> seen;
        for (int y = 0; y < Height(); y += step)
            for (int x = 0; x < Width(); x += step) {
                const Rgb c = AtTopLeft(x, y);
                const auto key = static_cast<std::uint32_t>((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
                if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
            }
        return static_cast<int>(seen.size());
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// A folder of this test alone (process id and a counter: the cases run side by side), removed
// afterwards.
class ScratchDir {
public:
    explicit ScratchDir(std::string_view what) {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("bloomhold-" + std::string(what) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The bloomhold program run in this process on the shipped assets (and no other environment),
// with the desktop backend this test program links.
struct ProgramRun {
    int code = -1;
    std::string out;
    std::string err;
};

inline ProgramRun RunProgram(const std::vector<std::string>& args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    bloomhold::ProgramEnvironment environment;
    environment.desktop = &bloomhold::LinkedDesktopBackend();
    environment.env = [](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "BLOOMHOLD_ASSETS") return BLOOMHOLD_ASSETS_DIR;
        return std::nullopt;
    };
    std::ostringstream out, err;
    ProgramRun run;
    run.code = bloomhold::RunProgram(views, out, err, environment);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// `BLOOMHOLD_KEEP_SCREENSHOTS=<folder>` keeps a test's pictures there to look at.
inline void KeepToLookAt(const std::filesystem::path& file, std::string_view as) {
    const char* keep = std::getenv("BLOOMHOLD_KEEP_SCREENSHOTS");
    if (keep == nullptr || *keep == '\0') return;
    std::error_code ignored;
    std::filesystem::create_directories(keep, ignored);
    std::filesystem::copy_file(file, std::filesystem::path(keep) / as, std::filesystem::copy_options::overwrite_existing, ignored);
}

}  // namespace screenshot_test
