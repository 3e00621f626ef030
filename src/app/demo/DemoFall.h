#pragma once
// The demo's physics: a seed dropped above a ground line that says when it lands.

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace bloomhold {

// Adds "Ground" (a line at y = 0) and "Seed" (a falling circle 3 units above it) to the
// scene; `say` gets one line when the seed lands.
void AddDemoFall(engine::Scene& scene, std::function<void(const std::string&)> say);

}  // namespace bloomhold
