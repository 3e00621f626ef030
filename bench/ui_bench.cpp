// UI cost on a screen-sized layout: 20 panels of 15 rows, each row a button with a label
// (about 600 ray-cast targets), as a busy meta screen has.
//   ray-cast         one full ray-cast of every element under a point
//   top hit          the topmost element under the same point alone (each touch, every
//                    "would a tap land here" of the automatic player)
//   held finger      one whole frame while a finger drags across the screen

#include <benchmark/benchmark.h>

#include "engine/headless/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void BuildScreen(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    for (int p = 0; p < 20; ++p) {
        auto& panel = scene.CreateObject("Panel" + std::to_string(p), &canvas);
        panel.AddComponent<engine::Image>();
        panel.rectTransform()->SetSizeDelta({1000, 1800});
        for (int r = 0; r < 15; ++r) {
            auto& row = scene.CreateObject("Row" + std::to_string(r), &panel);
            row.AddComponent<engine::Image>();
            row.AddComponent<engine::Button>();
            row.rectTransform()->SetSizeDelta({900, 100});
            row.rectTransform()->SetAnchoredPosition({0, -800.0f + 110.0f * static_cast<float>(r)});
            auto& label = scene.CreateObject("Label", &row);
            label.AddComponent<engine::Text>().SetText("<b>Row</b>");
        }
    }
}

void BM_UiRaycast(benchmark::State& state) {
    engine::HeadlessRunner runner;
    BuildScreen(runner.scene());
    runner.Step();
    auto& events = engine::EventSystem::Current();
    std::size_t hits = 0;
    for (auto _ : state) {
        auto results = events.RaycastAll({540, 960});
        hits = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_UiRaycast);

void BM_UiRaycastTop(benchmark::State& state) {
    engine::HeadlessRunner runner;
    BuildScreen(runner.scene());
    runner.Step();
    auto& events = engine::EventSystem::Current();
    for (auto _ : state) {
        engine::RaycastResult top = events.RaycastTop({540, 960});
        benchmark::DoNotOptimize(top);
    }
}
BENCHMARK(BM_UiRaycastTop);

void BM_UiFrameWithHeldFinger(benchmark::State& state) {
    engine::HeadlessRunner runner;
    BuildScreen(runner.scene());
    auto& feed = engine::InputSystem::Of(runner.engine()).Feed();
    feed.PointerDown(0, {540, 300});
    runner.Step();
    float y = 300;
    for (auto _ : state) {
        y = y > 1600 ? 300 : y + 7;
        feed.PointerMove(0, {540, y});
        runner.Step();
    }
}
BENCHMARK(BM_UiFrameWithHeldFinger);

}  // namespace
