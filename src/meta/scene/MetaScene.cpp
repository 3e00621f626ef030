#include "meta/scene/MetaScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "meta/quest/QuestManager.h"

namespace bloomhold {

void BuildMetaScene(engine::Scene& scene) { scene.CreateObject("QuestManager").AddComponent<QuestManager>(); }

}  // namespace bloomhold
