#pragma once
// The scene: every live GameObject and Component of one engine, in creation order.
// It owns the root objects (each object owns its children) and runs the per-component
// passes the frame loop asks for. Game code reaches it as engine::Engine::Current().scene().
// To build a part of the scene whose fields must be set before any Awake runs, build it as
// a template (engine/core/Templates.h) or under an inactive object and activate it when done.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class Scene {
public:
    explicit Scene(Engine& engine);
    // Destroys every object that is left (OnDisable/OnDestroy run, children first).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }

    // A new active object at the end of `parent`'s children (nullptr: a new root).
    // Throws std::invalid_argument when `parent` is destroyed or from another scene.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    std::size_t RootCount() const;
    GameObject& Root(std::size_t i) const;
    std::vector<GameObject*> Roots() const;
    // A root by name, then a path below it: "Canvas/Windows/MainWindow". Or nullptr.
    GameObject* Find(std::string_view path) const;
    // The first object anywhere with this name (roots in order, depth first), or nullptr.
    GameObject* FindDeep(std::string_view name) const;

    // First live component of type T in creation order (inactive objects included), or nullptr.
    // The components of each type asked for are indexed from its first lookup on, so a lookup
    // costs the number of components of that type, never a scan of the scene.
    template <class T> T* FindComponent() const;
    template <class T> std::vector<T*> FindComponents() const;
    // Calls fn(T&) for each of them in the same order without gathering them first (a frame
    // path allocates nothing); fn must not create components.
    template <class T, class F> void ForEachComponent(F&& fn) const;
    // First live component of type T in creation order for which pred(T&) is true, or nullptr.
    template <class T, class Pred> T* FindComponentIf(Pred&& pred) const;

    // Number of live objects / components (destroyed ones not counted).
    std::size_t ObjectCount() const { return objectCount_; }
    std::size_t ComponentCount() const;

    // What engine::Destroy does: mark now, tear down at the end of the frame.
    void Destroy(GameObject& object) { MarkDestroyed(object); }
    void Destroy(Component& component) { MarkDestroyed(component); }

    // True from the moment the scene starts destroying everything (engine shutdown).
    bool IsTearingDown() const { return tearingDown_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;

    // --- frame passes (called by Engine::Frame) ---
    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void TearDownDestroyed();  // end of frame: disable → destroy, children first
    // One Update-like pass over `list` (see the lists below).
    void RunHookPass(std::vector<Component*>& list, std::uint8_t emptyBit, std::string_view name,
                     void (Component::*hook)());
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void DestroyEverything();  // engine shutdown

    // --- lifecycle (called by GameObject / Component) ---
    void Register(Component& c);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void RefreshActive(GameObject& object);  // after SetActive / SetParent changed the chain
    void RefreshComponent(Component& c);      // after SetEnabled or Awake
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void SetLive(Component& c, bool live);
    void TearDown(GameObject& object);  // hooks of a destroyed object, children first
    void EndComponent(Component& c);     // OnDisable/OnDestroy of a destroyed component
    GameObject& Staging() { return *staging_; }
    friend GameObject* Instantiate(std::string_view path, GameObject* parent);

    // The components of one looked-up type (derived types included), in creation order,
    // destroyed ones until teardown; filled on the first lookup and kept by Register and
    // TearDownDestroyed.
    struct TypeIndex {
        bool (*matches)(const Component*) = nullptr;
        std::vector<Component*> members;
    };
    template <class T> const std::vector<Component*>& IndexOf() const;
    template <class T> static T* CastTo(Component* c);

    Engine* engine_;
    mutable std::vector<std::unique_ptr<TypeIndex>> indexes_;  // by detail::TypeSlot<T>()
    std::unique_ptr<GameObject> root_;       // hidden parent of every root object
    std::unique_ptr<GameObject> staging_;    // hidden inactive parent of templates being built
    std::vector<Component*> components_;     // creation order; null slots compacted at teardown
    // What each frame pass visits, in creation order: every component until its hook is found
    // not overridden or it is destroyed, so a pass costs what overrides the hook.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    // Components that went live and have not started (any order, repeats possible); RunStarts
    // takes them in creation order. `starting_` is its scratch.
    std::vector<Component*> unstarted_;
    std::vector<Component*> starting_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;  // destroyed objects awaiting teardown
    std::vector<Component*> deadComponents_;  // destroyed components on live objects
    std::uint64_t nextOrder_ = 1;
    std::size_t objectCount_ = 0;
    bool tearingDown_ = false;
};

template <class T> T* Scene::CastTo(Component* c) {
    if constexpr (requires { static_cast<T*>(c); }) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}

template <class T> const std::vector<Component*>& Scene::IndexOf() const {
    const std::size_t slot = detail::TypeSlot<T>();
    if (slot >= indexes_.size()) indexes_.resize(slot + 1);
    std::unique_ptr<TypeIndex>& index = indexes_[slot];
    if (!index) {
        index = std::make_unique<TypeIndex>();
        index->matches = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        for (Component* c : components_)
            if (c != nullptr && index->matches(c)) index->members.push_back(c);
    }
    return index->members;
}

template <class T> T* Scene::FindComponent() const {
    for (Component* c : IndexOf<T>())
        if (c->IsAlive()) return CastTo<T>(c);
    return nullptr;
}

template <class T> std::vector<T*> Scene::FindComponents() const {
    std::vector<T*> out;
    for (Component* c : IndexOf<T>())
        if (c->IsAlive()) out.push_back(CastTo<T>(c));
    return out;
}

template <class T, class F> void Scene::ForEachComponent(F&& fn) const {
    for (Component* c : IndexOf<T>())
        if (c->IsAlive()) fn(*CastTo<T>(c));
}

template <class T, class Pred> T* Scene::FindComponentIf(Pred&& pred) const {
    for (Component* c : IndexOf<T>())
        if (c->IsAlive())
            if (T* t = CastTo<T>(c); pred(*t)) return t;
    return nullptr;
}

}  // namespace engine
