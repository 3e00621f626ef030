#pragma once
// The debug panel's place in the scene: one object "Cheat" at the root holding the panel. It
// hides itself before its first frame (see Cheat.h).

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace bloomhold {

class Cheat;

engine::Ref<Cheat> BuildDebugPanel(engine::Scene& scene);

}  // namespace bloomhold
