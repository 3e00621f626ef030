#pragma once
// The scene's live component of type T, or nullptr; unlike T::Instance() it never creates one
// (a popup opened in a scene without a game controller must not start a whole game).

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace bloomhold {

template <class T>
T* ExistingInstance() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine != nullptr ? engine->scene().template FindComponent<T>() : nullptr;
}

}  // namespace bloomhold
