// The whole game, headless: how long start-up takes up to the first frame of a fight (the
// tables loaded, the scene built, the loading screen run through), its parts, one frame of the
// heaviest fight the data allows, the same with everything a player adds to it, and how fast
// the real program's automatic player runs through game time.

#include <benchmark/benchmark.h>

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "app/program/GameProgram.h"
#include "app/scene/GameScene.h"
#include "battle/pets/PetManager.h"
#include "battle/scene/BattleLayout.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiDriver.h"
#include "foundation/stores/PetCollection.h"
#include "battle/controller/GameController.h"
#include "battle/drops/DropableManager.h"
#include "battle/enemy/EnemyManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameState.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/TableRules.h"

namespace {

// A player past the tutorial at `mission` who has met every zombie, in a fresh memory store.
void StoreReturningPlayer(engine::PreferenceStore& store, int mission) {
    store.DeleteAll();
    store.SetInt("GuidedFight", 1);
    store.SetInt("CurMission", mission);
    std::string met = "{\"values\":[";
    bool first = true;
    for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) {
        met += (first ? "" : ",") + std::to_string(id);
        first = false;
    }
    store.SetString("UnlockEnemyIds", met + "]}");
}

bool Fighting() { return bloomhold::GetGameStateValue() == bloomhold::GameState::Fighting; }

struct Quiet {
    Quiet() {
        engine::Log::SetEchoEnabled(false);
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
    }
};

void BM_LoadTables(benchmark::State& state) {
    Quiet quiet;
    for (auto _ : state) {
        bloomhold::ConfigTables::Install(nullptr);
        benchmark::DoNotOptimize(&bloomhold::ConfigTables::Get());
    }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

void BM_BuildGameScene(benchmark::State& state) {
    Quiet quiet;
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock;
    engine::ScopedWallClock installed(clock);
    for (auto _ : state) {
        state.PauseTiming();
        StoreReturningPlayer(prefs.Store(), 1);
        bloomhold::Singletons::ResetAll();
        auto runner = std::make_unique<engine::HeadlessRunner>();
        state.ResumeTiming();
        bloomhold::BuildGameScene(runner->scene());
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildGameScene)->Unit(benchmark::kMillisecond);

// From nothing to the first frame of the stored mission's fight: every table loaded and checked again, the
// scene built, the loading screen's three seconds run through at 60 frames a second.
void BM_StartUpToFirstFightFrame(benchmark::State& state) {
    Quiet quiet;
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock;
    engine::ScopedWallClock installed(clock);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StoreReturningPlayer(prefs.Store(), 1);
        bloomhold::Singletons::ResetAll();
        engine::Random::Global().Seed(1);
        bloomhold::ConfigTables::Install(nullptr);
        state.ResumeTiming();
        auto runner = std::make_unique<engine::HeadlessRunner>();
        bloomhold::LoadAndCheckGameTables();  // as the program does before it builds the scene
        bloomhold::BuildGameScene(runner->scene());
        if (!runner->RunUntil(Fighting, 2000)) state.SkipWithError("no fight began");
        frames += static_cast<std::int64_t>(runner->engine().clock().FrameCount());
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToFirstFightFrame)->Unit(benchmark::kMillisecond);

// The mission with the largest wave that has no countdown (the last such row when several
// tie), so its fight goes on however many frames are measured.
int HeaviestMission() {
    int best = 1;
    std::size_t most = 0;
    for (const auto& [mission, row] : bloomhold::ConfigTables::Get().missionInfos) {
        if (mission < 1 || bloomhold::GameController::IsBossMission(mission)) continue;
        std::size_t count = 0;
        for (int n : row.enemyCounts) count += static_cast<std::size_t>(n > 0 ? n : 0);
        if (count >= most) {
            most = count;
            best = mission;
        }
    }
    return best;
}

// One frame of the heaviest fight the data allows: the largest wave walking (the hero at its
// first level, so nothing dies), the field full of beans (their cap), the most coins the field
// takes and a few gift boxes lying on it. Nobody taps, so the beans stay where they fell; the
// coins are topped up while the clock is stopped, since they collect themselves after 10 s.
void BM_HeaviestFightFrame(benchmark::State& state) {
    Quiet quiet;
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock;
    engine::ScopedWallClock installed(clock);
    StoreReturningPlayer(prefs.Store(), HeaviestMission());
    prefs.Store().SetInt("CurLevel", 1);
    bloomhold::Singletons::ResetAll();
    engine::Random::Global().Seed(1);
    engine::HeadlessRunner runner;
    bloomhold::BuildGameScene(runner.scene());
    auto* enemies = bloomhold::EnemyManager::Instance().Get();
    if (!runner.RunUntil([&] { return Fighting() && enemies->IsSpawnEnded; }, 3000)) {
        state.SkipWithError("the wave never finished spawning");
        return;
    }
    auto& drops = *bloomhold::DropableManager::Instance();
    auto fill = [&] {
        drops.CreateBullets(bloomhold::DropableManager::kMaxBullets);
        drops.CreateCoins("1000000");
        for (int i = 0; i < 3; ++i)
            drops.CreateBox(bloomhold::RewardData("coin", "100"), {-3.0f + 3.0f * static_cast<float>(i), -2.0f, 0.0f});
    };
    fill();
    runner.Step(120);  // everything falls and settles
    std::int64_t frames = 0;
    std::size_t zombies = 0;
    for (auto _ : state) {
        runner.Step();
        if (++frames % 240 == 0) {
            state.PauseTiming();
            drops.CreateCoins("1000000");
            drops.CreateBullets(bloomhold::DropableManager::kMaxBullets);
            zombies = enemies->AliveCount();
            state.ResumeTiming();
        }
    }
    if (zombies == 0) zombies = enemies->AliveCount();
    state.counters["zombies"] = static_cast<double>(zombies);
    state.counters["beans"] = bloomhold::DropableManager::GetBulletCount();
    state.counters["coins"] = bloomhold::DropableManager::GetCoinCount();
    state.counters["objects"] = static_cast<double>(runner.scene().ObjectCount());
    state.counters["awake"] = static_cast<double>(engine::PhysicsWorld::Current().AwakeBodyCount());
}
// A fixed number of frames: the fight goes on while it is measured, so two builds are compared
// over the same frames only if neither lets its own speed choose how many it runs.
constexpr benchmark::IterationCount kFightFrames = 2000;
BENCHMARK(BM_HeaviestFightFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFightFrames);

// This thread's processor time: on a shared machine it leaves out the time other programs
// hold the processor, which a wall clock would count into the frame (and its percentiles).
double ThreadCpuMicros() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// The processor time of each frame of a run, reported as the mean and the 99th percentile.
class FrameTimes {
public:
    void Add(double micros) { micros_.push_back(micros); }
    // Mean and 99th percentile as counters of `state`, in microseconds.
    void Report(benchmark::State& state) {
        if (micros_.empty()) return;
        std::sort(micros_.begin(), micros_.end());
        const double mean = std::accumulate(micros_.begin(), micros_.end(), 0.0) / static_cast<double>(micros_.size());
        const auto p99 = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(micros_.size()))) - 1;
        state.counters["mean_us"] = mean;
        state.counters["p99_us"] = micros_[std::min(p99, micros_.size() - 1)];
    }

private:
    std::vector<double> micros_;
};

// The heaviest fight a player reaches: the heaviest wave as above, all six slots bought and
// holding six pets of six attack kinds (at their first level, so the wave lives on), and a
// finger held on the field sweeping over the beans, so beans fly to the gun and the hero
// shoots. The beans are topped up as the finger takes them, while the clock is stopped.
void BM_HeaviestPlayerFightFrame(benchmark::State& state) {
    Quiet quiet;
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock;
    engine::ScopedWallClock installed(clock);
    StoreReturningPlayer(prefs.Store(), HeaviestMission());
    prefs.Store().SetInt("CurLevel", 1);
    for (int slot = 1; slot <= bloomhold::kPetSlotCount; ++slot)
        prefs.Store().SetInt(bloomhold::PetManager::kSlotKeyPrefix + std::to_string(slot), 0);
    prefs.Store().SetInt(bloomhold::PetManager::kMigrationKey, 1);
    bloomhold::Singletons::ResetAll();
    bloomhold::PetCollection& pets = bloomhold::PetCollection::Instance();
    pets.ActivePets.Clear();
    pets.UnlockPets.Clear();
    pets.PetLevel.Clear();
    for (int slot = 1; slot <= bloomhold::kPetSlotCount; ++slot) {
        const int pet = 24 + slot;  // pets 25..30: attack kinds 1..6
        pets.UnlockPets.Add(pet);
        pets.PetLevel.Add(pet, 1);
        pets.ActivePets.Add(pet, slot);
    }
    engine::Random::Global().Seed(1);
    engine::HeadlessRunner runner;
    bloomhold::GameScene game = bloomhold::BuildGameScene(runner.scene());
    auto* enemies = bloomhold::EnemyManager::Instance().Get();
    if (!runner.RunUntil([&] { return Fighting() && enemies->IsSpawnEnded; }, 3000)) {
        state.SkipWithError("the wave never finished spawning");
        return;
    }
    auto& drops = *bloomhold::DropableManager::Instance();
    drops.CreateBullets(bloomhold::DropableManager::kMaxBullets);
    drops.CreateCoins("1000000");
    runner.Step(120);  // everything falls and settles

    // The finger's sweep over the lower field, one point a frame, there and back.
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        state.SkipWithError("no main camera");
        return;
    }
    using namespace bloomhold::battle_layout;
    std::vector<engine::Vec2> sweep;
    constexpr int kSteps = 90;
    for (int i = 0; i <= 2 * kSteps; ++i) {
        const float t = static_cast<float>(i <= kSteps ? i : 2 * kSteps - i) / kSteps;
        const float x = kFieldMinX + 0.6f + t * (kFieldMaxX - kFieldMinX - 1.2f);
        const float y = kFieldMinY + 1.2f + 0.8f * std::sin(6.0f * t);
        sweep.push_back(camera->WorldToScreenPoint({x, y, 0.0f}).xy());
    }
    engine::UiDriver finger(runner);
    finger.Press(sweep.front());

    FrameTimes times;
    std::int64_t frames = 0;
    std::size_t zombies = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMicros();
        finger.MoveTo(sweep[static_cast<std::size_t>(frames) % sweep.size()]);
        times.Add(ThreadCpuMicros() - start);
        if (++frames % 60 == 0) {
            state.PauseTiming();
            drops.CreateBullets(bloomhold::DropableManager::kMaxBullets);
            if (frames % 240 == 0) drops.CreateCoins("1000000");
            zombies = enemies->AliveCount();
            state.ResumeTiming();
        }
    }
    finger.Release();
    if (zombies == 0) zombies = enemies->AliveCount();
    times.Report(state);
    state.counters["zombies"] = static_cast<double>(zombies);
    state.counters["pets"] = static_cast<double>(game.battle.pets.manager->LoadedPetIds().size());
    state.counters["beans"] = bloomhold::DropableManager::GetBulletCount();
    state.counters["objects"] = static_cast<double>(runner.scene().ObjectCount());
    state.counters["awake"] = static_cast<double>(engine::PhysicsWorld::Current().AwakeBodyCount());
}
BENCHMARK(BM_HeaviestPlayerFightFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFightFrames);

// The real program as `bloomhold --headless --autoplay --seconds 120 --seed 7` runs it, on a
// fresh data folder each time (start-up and the saved game's writes included): game seconds
// simulated per second.
void BM_HeadlessAutoplaySpeed(benchmark::State& state) {
    namespace fs = std::filesystem;
    constexpr double kGameSeconds = 120.0;
    const fs::path dir = fs::temp_directory_path() / ("bloomhold_bench_autoplay_" + std::to_string(::getpid()));
    bloomhold::ProgramEnvironment environment;
    environment.env = [](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "BLOOMHOLD_ASSETS") return BLOOMHOLD_ASSETS_DIR;
        return std::nullopt;
    };
    double wall = 0.0;
    double cpu = 0.0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        const std::string data = dir.string();
        const std::vector<std::string_view> args{"--headless", "--autoplay", "--seconds", "120", "--seed", "7", "--data-dir", data};
        std::ostringstream out, err;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMicros();
        const int code = bloomhold::RunProgram(args, out, err, environment);
        cpu += (ThreadCpuMicros() - cpuStart) * 1e-6;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        if (code != 0) state.SkipWithError(("the run failed: " + err.str()).c_str());
    }
    fs::remove_all(dir);
    // Game seconds per wall second, and per second of processor time (what a quiet machine gives).
    state.counters["x_real_time"] = wall > 0.0 ? kGameSeconds * static_cast<double>(runs) / wall : 0.0;
    state.counters["x_cpu_time"] = cpu > 0.0 ? kGameSeconds * static_cast<double>(runs) / cpu : 0.0;
}
BENCHMARK(BM_HeadlessAutoplaySpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
