#pragma once
// Object templates (our stand-in for prefabs): builder functions registered by game path.
// Instantiate(path, parent) creates the template's root object (named after the path's last
// segment), lets the builder fill it while it sits outside the scene's active tree, then moves
// it under `parent` (keeping its local values): fields set by the builder are in place before
// any Awake runs, and Awake/OnEnable then run for the whole copy, parents first.
// Live objects cannot be cloned; build every copy from its template.
// "Prefabs\Zombie" and "Prefabs/Zombie" name the same template.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers (or replaces) the builder for `path`.
    static void Register(std::string_view path, Builder builder);
    static bool Has(std::string_view path);
    static void Unregister(std::string_view path);
    static void Clear();
    // Every registered path, sorted (forward slashes).
    static std::vector<std::string> Paths();
};

// A new copy of the template under `parent` (nullptr: a new root) in the current engine's
// scene. An unknown path logs an error naming it and returns nullptr. A builder that throws
// leaves nothing behind and the exception reaches the caller.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

}  // namespace engine
