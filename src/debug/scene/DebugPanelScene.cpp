/*
 * Creates the object that carries the debug panel and returns a reference to the component on it.
 */
#include "debug/scene/DebugPanelScene.h"

#include "debug/panel/Cheat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace bloomhold {

engine::Ref<Cheat> BuildDebugPanel(engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateObject("Cheat");
    return &holder.AddComponent<Cheat>();
}

}  // namespace bloomhold
