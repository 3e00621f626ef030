#pragma once
// A scene object: name, tag, layer, active flag, ordered children, a Transform that is
// always present, an optional RectTransform (UI objects) and its components.
//
// Contract:
// - Objects are created through Scene::CreateObject / engine::CreateObject / Instantiate and
//   owned by their parent (or the scene); never delete one, call engine::Destroy.
// - A destroyed object reads as gone at once: it leaves its parent's child list, lookups and
//   Ref<> handles skip it, it gets no more updates, routine steps or delayed calls. Its
//   OnDisable/OnDestroy hooks run at the end of the frame (children first).
// - Active-in-hierarchy: an object counts as active only when it and every ancestor are.
//   SetActive and SetParent deliver Awake/OnEnable/OnDisable synchronously, parents before
//   children, components in the order they were added.
// - Child order is the drawing and hit order (later siblings are on top).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// How SetParent treats the object's transform.
enum class Reparent {
    KeepLocal,  // local position, rotation and scale stay; the world values follow the new parent
    KeepWorld,  // world position, rotation and scale stay; local values are recomputed
};

class GameObject : public Tracked {
public:
    GameObject(Scene& scene, std::string name);  // use Scene::CreateObject
    ~GameObject();

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Null unless the object was given one with AddRectTransform (UI objects).
    RectTransform* rectTransform() const { return rect_.get(); }
    RectTransform& AddRectTransform();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Hierarchy ---
    // The parent object, or nullptr for a root.
    GameObject* Parent() const { return parent_ == nullptr || parent_->isSceneRoot_ ? nullptr : parent_; }
    // Moves the object under `parent` (nullptr: make it a root) as its last child. Throws
    // std::invalid_argument for a destroyed object or parent, or a parent inside this object.
    void SetParent(GameObject* parent, Reparent mode);
    // How many SetParent calls any object has had: unchanged since a reading, no object's
    // parent changed (a new object comes with its parent).
    static std::uint64_t ReparentCount() { return reparentCount_; }
    // SetParent(parent, KeepLocal) and reset local position, rotation and scale.
    void SetParentAndReset(GameObject* parent);

    std::size_t ChildCount() const { return children_.size(); }
    // The i-th live child; throws std::out_of_range when i >= ChildCount().
    GameObject& Child(std::size_t i) const;
    std::vector<GameObject*> Children() const;
    bool IsChildOf(const GameObject& ancestor) const;  // strict descendant

    // Index among the parent's (or the scene's roots') live children.
    std::size_t SiblingIndex() const;
    // Moves to `index` (clamped to the last place).
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A direct child by name (the first one in child order), or nullptr.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by slash path relative to this object ("Content/Mask/Icon"), or nullptr.
    // Inactive objects are found too. An empty path names this object.
    GameObject* Find(std::string_view path) const;
    // The first descendant with this name, depth first in child order, or nullptr.
    GameObject* FindDeep(std::string_view name) const;

    // --- Components ---
    // Creates T(args...) on this object. On an object active in the hierarchy, Awake (then
    // OnEnable, when enabled) runs before this returns; otherwise at the first activation.
    // Throws std::invalid_argument on a destroyed object.
    template <class T, class... Args>
        requires std::derived_from<T, Component>
    T& AddComponent(Args&&... args);

    // The first live component of type T (or derived) on this object, or nullptr.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Calls fn(T&) for each of them in the same order without gathering them first; fn returns
    // false to stop. fn must not add components to this object.
    template <class T, class F> void ForEachComponent(F&& fn) const;
    // Searches this object, then its descendants depth first; by default only objects active
    // in the hierarchy are searched.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then each ancestor up to the root.
    template <class T> T* GetComponentInParent() const;
    // Live components in the order they were added.
    std::vector<Component*> Components() const;

    // Destroys the component at the end of the frame (it reads as gone at once).
    void RemoveComponent(Component& component);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

private:
    friend class Scene;
    friend class Transform;
    friend class RectTransform;

    void Attach(std::unique_ptr<Component> component);
    // `c` as a T, or nullptr. A final component type is told by the number AddComponent stamped
    // (nothing can derive from it, so this is exactly what dynamic_cast answers).
    template <class T> static T* As(Component* c);
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    static inline std::uint64_t reparentCount_ = 0;  // single-threaded, like the whole scene
    Scene* scene_;
    GameObject* parent_ = nullptr;  // the scene's hidden root for a root object
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    Transform transform_{*this};
    std::unique_ptr<RectTransform> rect_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Shorthands on the current engine's scene.
GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
// Marks the object (and everything below it) or the component destroyed now and tears it
// down at the end of the frame. Null or already destroyed: nothing happens.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T> void Destroy(const Ref<T>& ref) { Destroy(ref.Get()); }

// Destroys after `seconds` of game time (or real time with realTime = true); the timer belongs
// to the engine, so it survives the object being inactive.
void Destroy(GameObject* object, double seconds, bool realTime = false);
void Destroy(Component* component, double seconds);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
    requires std::derived_from<T, Component>
T& GameObject::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    ref.emptyHooks_ = Component::EmptyHooksOf<T>();  // the frame passes leave these out
    ref.typeSlot_ = detail::TypeSlot<T>();
    Attach(std::move(owned));
    return ref;
}

template <class T> T* GameObject::As(Component* c) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_final_v<Plain> && std::is_base_of_v<Component, Plain>)
        return c->typeSlot_ == detail::TypeSlot<Plain>() ? static_cast<Plain*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = As<T>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = As<T>(c.get())) out.push_back(t);
    return out;
}

template <class T, class F> void GameObject::ForEachComponent(F&& fn) const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = As<T>(c.get()))
                if (!fn(*t)) return;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->Parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
