/*
 * Keeps builders in one process-wide map whose keys use forward slashes; lookups and changes pass
 * their path through Key first, so both spellings meet at one entry. Instantiate finds a builder,
 * runs it on a root made under the scene's staging object, and moves that root to its real parent
 * last.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::string Key(std::string_view path) {
    std::string key(path);
    std::replace(key.begin(), key.end(), '\\', '/');
    return key;
}

// Built on the first call, so registering from another file's static initialiser works whatever
// the initialisation order.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

}  // namespace

void Templates::Register(std::string_view path, Builder builder) { Registry()[Key(path)] = std::move(builder); }

bool Templates::Has(std::string_view path) { return Registry().contains(Key(path)); }

void Templates::Unregister(std::string_view path) { Registry().erase(Key(path)); }

void Templates::Clear() { Registry().clear(); }

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    out.reserve(Registry().size());
    for (const auto& [path, builder] : Registry()) out.push_back(path);
    return out;
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
    std::string key = Key(path);
    auto it = Registry().find(key);
    if (it == Registry().end()) {
        Log::Error("no template at '" + std::string(path) + "'", "Instantiate");
        return nullptr;
    }
    // Held as a copy because replacing or erasing this entry during the call would destroy the
    // function being run.
    Templates::Builder builder = it->second;  // the builder may register templates itself
    Scene& scene = parent != nullptr ? parent->scene() : Engine::Current().scene();
    // "Prefabs\Zombie" has the key "Prefabs/Zombie", slash at 7, name "Zombie".
    std::size_t slash = key.rfind('/');
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);

    GameObject& root = scene.CreateObject(std::move(name), &scene.Staging());
    try {
        builder(root);
    } catch (...) {
        Destroy(&root);
        throw;
    }
    if (!root.IsAlive()) return nullptr;  // the builder destroyed its own root
    root.SetParent(parent, Reparent::KeepLocal);
    return &root;
}

}  // namespace engine
