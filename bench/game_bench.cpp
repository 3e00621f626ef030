// The whole game, headless: how long start-up takes up to the first frame of a fight (the
// tables loaded, the scene built, the loading screen run through), its parts, and one frame of
// the heaviest fight the data allows.

#include <benchmark/benchmark.h>

#include "engine/physics/PhysicsWorld.h"

#include <memory>

#include "app/scene/GameScene.h"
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
BENCHMARK(BM_HeaviestFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
