// World reads of transforms: a field of objects under a few turned and scaled containers, read
// the way the game reads them each frame (unchanged, after a container moved, and the physics'
// write-back of every body).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"

namespace {

struct Field {
    engine::GameObject* top = nullptr;
    std::vector<engine::GameObject*> items;
};

// `depth` containers, each turned a little and scaled (or, `plain`, left where they were made,
// as the game's drops hang under three such), with 100 objects under the deepest.
Field BuildField(engine::Scene& scene, int depth, bool plain = false) {
    Field f;
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
        engine::GameObject& level = scene.CreateObject("Level", parent);
        if (!plain) {
            level.transform().SetLocalPosition({1.0f + static_cast<float>(i), -0.5f, 0});
            level.transform().SetLocalRotationZ(5.0f * static_cast<float>(i + 1));
            level.transform().SetLocalScale({1.1f, 0.9f, 1});
        }
        if (f.top == nullptr) f.top = &level;
        parent = &level;
    }
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& item = scene.CreateObject("Item", parent);
        item.transform().SetLocalPosition({0.1f * static_cast<float>(i), 0.05f * static_cast<float>(i % 7), 0});
        f.items.push_back(&item);
    }
    return f;
}

float ReadAll(const Field& f) {
    float sum = 0;
    for (const engine::GameObject* o : f.items) {
        sum += o->transform().Position().y;
        sum += o->transform().Rotation().z;
    }
    return sum;
}

// Every object read twice a frame, nothing moved.
void BM_WorldReadsUnchanged(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    const Field f = BuildField(runner.scene(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAll(f));
        benchmark::DoNotOptimize(ReadAll(f));
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_WorldReadsUnchanged)->Arg(1)->Arg(4);

// The top container moves, then every object is read twice.
void BM_WorldReadsAfterParentMove(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    const Field f = BuildField(runner.scene(), static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x += 0.001f;
        f.top->transform().SetLocalPosition({x, 0, 0});
        benchmark::DoNotOptimize(ReadAll(f));
        benchmark::DoNotOptimize(ReadAll(f));
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_WorldReadsAfterParentMove)->Arg(1)->Arg(4);

// What the physics does with each moved body after a step: read the height, set the world
// position, turn it by the step's angle, read its world rotation back.
// Argument 2: 1 for containers left where they were made.
void BM_WorldWriteBack(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    const Field f = BuildField(runner.scene(), static_cast<int>(state.range(0)), state.range(1) != 0);
    const engine::Quat turn = engine::Quat::AngleAxis(0.5f, {0, 0, 1});
    float dx = 0.0001f;
    for (auto _ : state) {
        for (engine::GameObject* o : f.items) {
            engine::Transform& t = o->transform();
            const engine::Vec3 p = t.Position();
            t.SetPosition({p.x + dx, p.y, p.z});
            t.SetRotation(turn * t.Rotation());
            benchmark::DoNotOptimize(t.Rotation());
        }
        dx = -dx;
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_WorldWriteBack)->Args({1, 0})->Args({4, 0})->Args({3, 1});

}  // namespace
