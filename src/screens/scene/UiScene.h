#pragma once
// The UI half of the scene: the UI frame (camera, canvas, layers, touch blocker, dim mask) and
// one window per id the game opens, each built from its object template ("UI\<WindowName>")
// with the children its screen names and an animator whose "show"/"hide" clips come from
// assets/Animators. Call once per scene, after the battle half exists or before it: the
// windows only reach the battle when they open.

#include <functional>

#include "UIFrameWork/scene/UiRoot.h"
#include "UIFrameWork/window/WindowName.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace bloomhold {

class GuideManager;

struct UiScene {
    UiRoot ui;
    // The main screen's coin and diamond counters: where the currency fly-ins land.
    engine::Ref<engine::GameObject> coinTr;
    engine::Ref<engine::GameObject> diamondTr;
    engine::Ref<GuideManager> guide;  // the tutorial (BuildGuideScene)
};

// Registers the window templates (again, harmlessly, on a second call).
void RegisterWindowTemplates();

// Gives `id` a template builder of a higher library (the meta-game screens register theirs
// before the scene is built) in place of the stand-in; every later RegisterWindowTemplates
// uses it. An empty builder brings the stand-in back.
void SetWindowBuilder(WindowName id, std::function<void(engine::GameObject&)> builder);

// Builds the frame and every window under it, then activates it: the window manager
// registers the windows (inactive) on its creation.
UiScene BuildUiScene(engine::Scene& scene, const UiRootOptions& options = {});

}  // namespace bloomhold
