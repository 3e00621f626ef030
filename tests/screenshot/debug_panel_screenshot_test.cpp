// The debug panel in pictures: the program's --debug-panel draws it over the game (collapsed
// to its FPS button), and the whole-screen window a click opens is drawn by the same road.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "app/program/GameProgram.h"
#include "debug/panel/Cheat.h"
#include "debug/scene/DebugPanelScene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"

namespace {

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::filesystem::path& file) : surface(IMG_Load(file.string().c_str())) {}
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // The pixel as 0xRRGGBB.
    unsigned Rgb(int x, int y) const {
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return (unsigned{r} << 16) | (unsigned{g} << 8) | b;
    }
};

class DebugPanelPicture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = std::filesystem::temp_directory_path() / ("bloomhold-panel-shot-" + std::to_string(stamp));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    int Run(std::vector<std::string> args) {
        std::vector<std::string_view> views(args.begin(), args.end());
        bloomhold::ProgramEnvironment environment;
        environment.env = [](const char* name) -> std::optional<std::string> {
            if (std::string_view(name) == "BLOOMHOLD_ASSETS") return BLOOMHOLD_ASSETS_DIR;
            return std::nullopt;
        };
        std::ostringstream out;
        err_.str("");
        return bloomhold::RunProgram(views, out, err_, environment);
    }

    std::filesystem::path dir_;
    std::ostringstream err_;
};

TEST_F(DebugPanelPicture, TheProgramDrawsTheCollapsedPanelOverTheGameOnlyWhenAskedTo) {
    const auto plain = dir_ / "plain.png";
    const auto panel = dir_ / "panel.png";
    ASSERT_EQ(Run({"--headless", "--seed", "4", "--data-dir", (dir_ / "a").string(), "--screenshot", plain.string(), "--at", "5"}), 0)
        << err_.str();
    ASSERT_EQ(Run({"--headless", "--debug-panel", "--seed", "4", "--data-dir", (dir_ / "b").string(), "--screenshot", panel.string(),
                   "--at", "5"}),
              0)
        << err_.str();
    Picture a(plain), b(panel);
    ASSERT_NE(a.surface, nullptr);
    ASSERT_NE(b.surface, nullptr);
    // Inside the 250 x 150 pixel window the pictures differ; well outside it they agree.
    int differing = 0;
    for (int y = 5; y < 145; y += 10)
        for (int x = 5; x < 245; x += 10) differing += a.Rgb(x, y) != b.Rgb(x, y) ? 1 : 0;
    EXPECT_GT(differing, 200);
    for (int y = 1000; y < 1900; y += 100)
        for (int x = 300; x < 1080; x += 100) EXPECT_EQ(a.Rgb(x, y), b.Rgb(x, y)) << x << "," << y;
}

TEST_F(DebugPanelPicture, AClickOnFpsCoversTheWholeScreen) {
    engine::ScopedMemoryPrefs prefs;
    bloomhold::Singletons::ResetAll();
    {
        engine::HeadlessRunner runner;
        auto cheat = bloomhold::BuildDebugPanel(runner.scene());
        cheat->ShowAtStart();
        runner.Step();
        auto& ui = engine::ImmediateUi::Of(runner.engine());
        engine::Vec2 fps{};
        for (const auto& item : ui.Items())
            if (item.kind == engine::GuiItem::Kind::Button) fps = item.screenCenter;
        engine::UiDriver(runner).Tap(fps);
        runner.Step();
        const auto file = dir_ / "expanded.png";
        ASSERT_EQ(engine::sdl::SaveScreenshot(runner.scene(), file), "");
        Picture shot(file);
        ASSERT_NE(shot.surface, nullptr);
        // The window's dark background reaches the bottom-right corner.
        const unsigned corner = shot.Rgb(1070, 1910);
        EXPECT_LT((corner >> 16) & 0xFF, 0x30u) << std::hex << corner;
        if (const char* keep = std::getenv("BLOOMHOLD_KEEP_PANEL_SHOT")) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    }
    bloomhold::Singletons::ResetAll();
}

}  // namespace
