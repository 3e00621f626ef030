// The desktop backend's cost per frame in a fight: working out the drawing order, drawing the
// whole picture on SDL's software renderer at the window's default size and at the reference
// size, and a PNG screenshot at the reference size.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <SDL.h>

#include "app/scene/GameScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdl/DrawFormat.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameState.h"
#include "foundation/fight/GameStateStore.h"

namespace {

// A returning player's first mission, a few seconds into the fight.
class Fight {
public:
    explicit Fight(int width, int height) : installed_(clock_) {
        engine::Log::SetEchoEnabled(false);
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        prefs_.Store().SetInt("GuidedFight", 1);
        prefs_.Store().SetInt("CurMission", 1);
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        engine::Screen::SetSize(width, height);
        bloomhold::BuildGameScene(runner_->scene());
        runner_->RunUntil([] { return bloomhold::GetGameStateValue() == bloomhold::GameState::Fighting; }, 60 * 30);
        runner_->RunForGameSeconds(6.0);
    }
    ~Fight() {
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }
    const engine::Scene& scene() { return runner_->scene(); }

private:
    engine::ScopedMemoryPrefs prefs_;
    engine::FakeWallClock clock_;
    engine::ScopedWallClock installed_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

void BM_DrawOrderOfAFight(benchmark::State& state) {
    Fight fight(540, 960);
    for (auto _ : state) benchmark::DoNotOptimize(engine::sdl::BuildDrawPasses(fight.scene(), 540, 960));
}
BENCHMARK(BM_DrawOrderOfAFight)->Unit(benchmark::kMicrosecond);

// One whole frame on the software renderer at the size given (width, height).
void BM_DrawAFight(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    Fight fight(width, height);
    const auto libraries = engine::sdl::SdlLibraries::Acquire();
    engine::sdl::SurfacePtr surface = engine::sdl::MakeTarget(width, height);
    engine::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    engine::sdl::SceneDrawer drawer(renderer.get());
    for (auto _ : state) {
        drawer.Draw(fight.scene());
        SDL_RenderPresent(renderer.get());
    }
}
// The window's default size, and the reference size of a screenshot.
BENCHMARK(BM_DrawAFight)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_ScreenshotOfAFightAtTheReferenceSize(benchmark::State& state) {
    Fight fight(1080, 1920);
    const auto file = std::filesystem::temp_directory_path() / "bloomhold-bench-shot.png";
    for (auto _ : state) benchmark::DoNotOptimize(engine::sdl::SaveScreenshot(fight.scene(), file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotOfAFightAtTheReferenceSize)->Unit(benchmark::kMillisecond);

}  // namespace
