/*
 * Keeps the tree of scene objects: each parent owns its children through its child list, so
 * changing an object's parent means moving its owning pointer between lists. Lookups walk those
 * lists and hand out non-owning pointers. Active state, component registration and teardown are
 * passed on to Scene. The free Destroy functions end in Scene::Destroy, either at once or through
 * the engine's delayed calls.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

RectTransform& GameObject::AddRectTransform() {
    if (!rect_) {
        Vec3 local = transform_.LocalPosition();
        rect_ = std::make_unique<RectTransform>(*this);
        transform_.SetLocalPosition(local);  // keep where it was, now expressed in the layout
    }
    return *rect_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (IsAlive()) scene_->RefreshActive(*this);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const { return parent_->children_; }

void GameObject::SetParent(GameObject* parent, Reparent mode) {
    if (!IsAlive()) throw std::invalid_argument("SetParent on destroyed object '" + name_ + "'");
    if (parent != nullptr) {
        if (!parent->IsAlive())
            throw std::invalid_argument("SetParent of '" + name_ + "' to destroyed object '" + parent->name_ + "'");
        // Without this check the object would end up owned by its own descendant, a loop cut off
        // from the scene.
        if (parent == this || parent->IsChildOf(*this))
            throw std::invalid_argument("SetParent of '" + name_ + "' under itself ('" + parent->name_ + "')");
        if (parent->scene_ != scene_) throw std::invalid_argument("SetParent of '" + name_ + "' across scenes");
    }
    GameObject* target = parent != nullptr ? parent : scene_->root_.get();

    Vec3 worldPos{};
    Quat worldRot{};
    Vec3 worldScale{};
    // The world values must be read while the old parent is still in place; after the move they
    // would follow the new one.
    if (mode == Reparent::KeepWorld) {
        worldPos = transform_.Position();
        worldRot = transform_.Rotation();
        worldScale = transform_.LossyScale();
    }
    Vec3 localPos = transform_.LocalPosition();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    // Taking the pointer out first keeps the object alive through the erase. If the parent is
    // unchanged, both lists are the same one and the object simply becomes its last child.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    target->children_.push_back(std::move(self));
    parent_ = target;
    ++reparentCount_;
    transform_.MarkChanged();

    if (mode == Reparent::KeepWorld) {
        transform_.SetPosition(worldPos);
        Transform* pt = transform_.parent();
        // Solves parent rotation * local = world rotation for local; with no parent transform the
        // two are equal.
        Quat local = pt ? pt->Rotation().Inverse() * worldRot : worldRot;
        transform_.SetNormalizedEuler(local.ToEuler());
        Vec3 ps = pt ? pt->LossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 gives local 3. An axis the parent flattens to
        // zero has no solution and gets 0 instead of infinity.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
        transform_.localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        transform_.MarkChanged();
    } else {
        transform_.SetLocalPosition(localPos);  // a UI layout keeps its local place too
    }
    // Comes last because it can run enable and disable hooks, which then find parent, order and
    // transform already settled.
    scene_->RefreshActive(*this);
}

void GameObject::SetParentAndReset(GameObject* parent) {
    SetParent(parent, Reparent::KeepLocal);
    transform_.ResetLocal();
}

GameObject& GameObject::Child(std::size_t i) const {
    if (i >= children_.size())
        throw std::out_of_range("child " + std::to_string(i) + " of '" + name_ + "' (it has " +
                                std::to_string(children_.size()) + ")");
    return *children_[i];
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = Parent(); p != nullptr; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

std::size_t GameObject::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;  // destroyed: no longer listed
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (parent_ == nullptr || !IsAlive()) return;
    auto& list = SiblingList();
    std::size_t from = SiblingIndex();
    std::size_t to = std::min(index, list.size() - 1);
    // Rotating shifts the objects in between by one place and keeps their order. In A B C D,
    // moving B from 1 to 3 gives A C D B; moving D from 3 to 1 takes the other branch and gives A
    // D B C.
    if (from < to) std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from), list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                               list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to), list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

void GameObject::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(SiblingList().size() - 1);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Leading, trailing and doubled slashes make empty parts, so "/A//B/" finds the same
        // object as "A/B".
        if (part.empty()) continue;
        // Follows just the first child of that name: if it lacks the next part, a later sibling
        // with the same name is not tried.
        at = at->FindChild(part);
        if (at == nullptr) return nullptr;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        // Searches this child's whole subtree before the next sibling, so a deep match here wins
        // over a direct child further on.
        if (GameObject* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (c->IsAlive()) out.push_back(c.get());
    return out;
}

void GameObject::RemoveComponent(Component& component) {
    if (component.owner_ != this) throw std::invalid_argument("RemoveComponent: the component is not on '" + name_ + "'");
    // The component stays in components_ until teardown, which is why the lookups test IsAlive().
    scene_->MarkDestroyed(component);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw std::invalid_argument("AddComponent on destroyed object '" + name_ + "'");
    // Taken before the move empties the pointer. It stays valid when components_ grows, since the
    // component itself does not move.
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Owner and list are set first, because Awake can run inside this call and may look up
    // components on the object.
    scene_->Register(c);
}

GameObject& CreateObject(std::string name, GameObject* parent) {
    Scene& scene = parent != nullptr ? parent->scene() : Engine::Current().scene();
    return scene.CreateObject(std::move(name), parent);
}

void Destroy(GameObject* object) {
    if (object != nullptr) object->scene().Destroy(*object);
}

void Destroy(Component* component) {
    if (component != nullptr) component->scene().Destroy(*component);
}

void Destroy(GameObject* object, double seconds, bool realTime) {
    if (object == nullptr || !object->IsAlive()) return;
    if (seconds <= 0.0) {
        Destroy(object);
        return;
    }
    // Captures a Ref instead of a raw pointer, because the object may be gone before the timer
    // fires; Get() then yields null, which Destroy ignores.
    Ref<GameObject> target(object);
    object->scene().engine().delayedCalls().Schedule(nullptr, "Destroy", [target] { Destroy(target.Get()); }, seconds,
                                                     realTime);
}

void Destroy(Component* component, double seconds) {
    if (component == nullptr || !component->IsAlive()) return;
    if (seconds <= 0.0) {
        Destroy(component);
        return;
    }
    Ref<Component> target(component);
    component->scene().engine().delayedCalls().Schedule(nullptr, "Destroy", [target] { Destroy(target.Get()); },
                                                        seconds);
}

}  // namespace engine
