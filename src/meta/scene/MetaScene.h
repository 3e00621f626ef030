#pragma once
// The meta game's managers in the scene: the quest manager (it starts counting at once and
// builds its quests at the end of the first frame).

namespace engine {
class Scene;
}

namespace bloomhold {

void BuildMetaScene(engine::Scene& scene);

}  // namespace bloomhold
