// Cost of the frame loop itself: a fight-sized scene of objects with per-frame components,
// routines and delayed calls, and the churn of pooled objects switching on and off.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"

namespace {

class Walker : public engine::Component {
public:
    engine::Routine Blink() {
        while (true) {
            co_await engine::WaitSeconds(0.25);
            blinks++;
        }
    }
    int blinks = 0;

protected:
    void Start() override { StartRoutine(Blink()); }
    void Update() override { transform().SetLocalPosition(transform().LocalPosition() + engine::Vec3{0.01f, 0, 0}); }
};

class Idle : public engine::Component {};

void BuildFight(engine::Scene& scene, int objects) {
    auto& field = scene.CreateObject("Field");
    for (int i = 0; i < objects; ++i) {
        auto& o = scene.CreateObject("Zombie", &field);
        o.AddComponent<Walker>();
        o.AddComponent<Idle>();
        scene.CreateObject("HealthBar", &o).AddComponent<Idle>();
    }
}

void BM_FightFrame(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    BuildFight(runner.scene(), static_cast<int>(state.range(0)));
    runner.Step(2);
    for (auto _ : state) runner.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FightFrame)->Arg(100)->Arg(400);

void BM_PoolChurn(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    BuildFight(runner.scene(), 400);
    runner.Step(2);
    std::vector<engine::GameObject*> zombies = runner.scene().Find("Field")->Children();
    std::size_t next = 0;
    for (auto _ : state) {
        // Ten objects go back to the pool and ten come out each frame.
        for (int i = 0; i < 10; ++i) {
            zombies[next]->SetActive(false);
            zombies[(next + 200) % zombies.size()]->SetActive(true);
            next = (next + 1) % zombies.size();
        }
        runner.Step();
    }
}
BENCHMARK(BM_PoolChurn);

}  // namespace
