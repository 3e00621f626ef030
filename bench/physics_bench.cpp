// Cost of the 2D physics in a fight-sized field: beans and coins resting and rolling inside
// the field's closed wall while the tilt turns gravity every step, zombies walking by their
// transforms with trigger colliders that meet the borders, and touch picks by point query.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Walks by its transform and turns round at a border, like a zombie.
class Walker : public engine::Component, public engine::ContactReceiver {
public:
    float dir = 1.0f;
    void OnTriggerEnter2D(const engine::Collision2D& other) override {
        if (other.tag == "EnemyBorder") dir = -dir;
    }

protected:
    void Update() override { transform().SetPosition(transform().Position() + engine::Vec3{dir * 0.05f, 0, 0}); }
};

// Leans the phone a little more every step.
class Tilt : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void FixedUpdate() override {
        angle += 0.01f;
        float a = 0.5f * std::sin(angle);
        engine::PhysicsWorld::Current().SetGravity({9.8f * std::sin(a), -9.8f * std::cos(a)});
    }
};

void BuildField(engine::Scene& scene, int drops, int zombies, bool tilt = true) {
    auto& wall = scene.CreateObject("InEdge");
    wall.AddComponent<engine::EdgeCollider2D>(
        std::vector<engine::Vec2>{{-6, -4}, {6, -4}, {6, 6}, {-6, 6}, {-6, -4}});
    for (int i = 0; i < drops; ++i) {
        auto& d = scene.CreateObject(i % 4 == 0 ? "Coin" : "Bean");
        d.transform().SetPosition({-5.0f + 0.5f * static_cast<float>(i % 20), -3.0f + 0.5f * static_cast<float>(i / 20), 0});
        auto& rb = d.AddComponent<engine::Rigidbody2D>();
        rb.SetCollisionDetectionMode(engine::CollisionDetection::Continuous);
        d.AddComponent<engine::CircleCollider2D>(0.2f);
    }
    auto& borders = scene.CreateObject("Borders");
    for (float x : {25.0f, 45.0f}) {
        auto& b = scene.CreateObject("Border", &borders);
        b.SetTag("EnemyBorder");
        b.transform().SetPosition({x, 5, 0});
        b.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 20});
    }
    for (int i = 0; i < zombies; ++i) {
        auto& z = scene.CreateObject("Zombie");
        z.SetTag("Enemy");
        z.transform().SetPosition({30.0f + static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
        z.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
        z.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 2}).SetTrigger(true);
        z.AddComponent<Walker>();
    }
    if (tilt) scene.CreateObject("Controller").AddComponent<Tilt>();
}

void BM_PhysicsFightFrame(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    BuildField(runner.scene(), static_cast<int>(state.range(0)), 20);
    runner.Step(120);  // let the drops settle
    for (auto _ : state) runner.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsFightFrame)->Arg(40)->Arg(100);

// A pile of drops at rest under steady gravity, zombies walking beside it: resting bodies
// sleep, so the step costs little more than the walkers.
void BM_RestingPile(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    BuildField(runner.scene(), static_cast<int>(state.range(0)), 20, false);
    runner.Step(600);  // ten seconds: the pile settles
    for (auto _ : state) runner.Step();
    state.counters["awake"] = static_cast<double>(engine::PhysicsWorld::Current().AwakeBodyCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RestingPile)->Arg(100);

void BM_PointPick(benchmark::State& state) {
    engine::Log::SetEchoEnabled(false);
    engine::HeadlessRunner runner;
    BuildField(runner.scene(), 100, 20);
    runner.Step(120);
    auto& world = engine::PhysicsWorld::Current();
    float x = -5.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.OverlapPoint({x, -3.8f}));
        x = x > 5.0f ? -5.0f : x + 0.37f;
    }
}
BENCHMARK(BM_PointPick);

}  // namespace
