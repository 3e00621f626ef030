/*
 * Builds a small physics scene of an edge collider and a circle with a rigid body above it, where
 * a component on the circle turns the contact callback into a line of text for the caller's
 * function.
 */
#include "app/demo/DemoFall.h"

#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace bloomhold {
namespace {

class DemoSeed : public engine::Component, public engine::ContactReceiver {
public:
    explicit DemoSeed(std::function<void(const std::string&)> say) : say_(std::move(say)) {}

    void OnCollisionEnter2D(const engine::Collision2D& hit) override {
        std::ostringstream line;
        // The height is that of the seed's centre: with a radius of 0.25 on a line at y = 0 it
        // reads about 0.25, not 0.
        line << "lands on " << hit.name << " at y=" << std::fixed << std::setprecision(2)
             << transform().Position().y;
        say_(line.str());
    }

private:
    // Kept for the component's whole life, so whatever the callable captures by reference must
    // outlive the seed.
    std::function<void(const std::string&)> say_;
};

}  // namespace

void AddDemoFall(engine::Scene& scene, std::function<void(const std::string&)> say) {
    auto& ground = scene.CreateObject("Ground");
    ground.AddComponent<engine::EdgeCollider2D>(std::vector<engine::Vec2>{{-5.0f, 0.0f}, {5.0f, 0.0f}});

    auto& seed = scene.CreateObject("Seed");
    seed.transform().SetPosition({0.0f, 3.0f, 0.0f});
    seed.AddComponent<engine::Rigidbody2D>();
    seed.AddComponent<engine::CircleCollider2D>(0.25f);
    seed.AddComponent<DemoSeed>(std::move(say));
}

}  // namespace bloomhold
