/*
 * Looks up or registers the engine's link service and passes links to its opener, answering false
 * when no opener is set.
 */
#include "engine/native/SystemLinks.h"

#include "engine/core/Engine.h"

namespace engine {

SystemLinks* SystemLinks::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine == nullptr ? nullptr : engine->GetService<SystemLinks>();
}

SystemLinks& SystemLinks::Install(Engine& engine) {
    if (auto* existing = engine.GetService<SystemLinks>()) return *existing;
    return engine.AddService<SystemLinks>();
}

bool SystemLinks::Open(const std::string& url) { return opener_ ? opener_(url) : false; }

}  // namespace engine
