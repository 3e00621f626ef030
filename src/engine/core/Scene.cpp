/*
 * Keeps the object tree and drives component hooks through it: Awake and OnEnable when a component
 * becomes active, Start and the update passes per frame, OnDisable and OnDestroy at the end.
 * Activity flows down from a hidden active root, and a component is live only while it is alive,
 * awoken, enabled and on an active object. Destruction has two steps: MarkDestroyed flags things
 * at once and parks them, and TearDownDestroyed later runs their hooks and frees them. Hooks may
 * change the scene while it is being walked, so state is set before a hook is called and checked
 * again afterwards.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {

// Every hook the engine calls goes through the one exception boundary.
void CallHook(Component& c, std::string_view name, void (Component::*hook)()) {
    CallGuarded(CallSite{name, &c}, [&] { (c.*hook)(); });
}

// Visits an object before its children, depth first.
template <class Fn>
void ForEachInTree(GameObject& object, const Fn& fn) {
    fn(object);
    for (GameObject* child : object.Children()) ForEachInTree(*child, fn);
}

}  // namespace

namespace detail {
// Numbers start at 0 and are never handed out twice while the program runs, so they can serve as
// indexes into a vector.
std::size_t NextTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

// Both hidden parents are flagged as scene roots, which makes MarkDestroyed refuse them. Objects
// created under the staging parent inherit its inactive state, so components added there do not
// awake.
Scene::Scene(Engine& engine) : engine_(&engine) {
    root_ = std::make_unique<GameObject>(*this, "<scene>");
    root_->isSceneRoot_ = true;
    root_->activeInHierarchy_ = true;
    staging_ = std::make_unique<GameObject>(*this, "<staging>");
    staging_->isSceneRoot_ = true;
    staging_->activeSelf_ = false;
    staging_->activeInHierarchy_ = false;
}

Scene::~Scene() { DestroyEverything(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent != nullptr && !parent->IsAlive())
        throw std::invalid_argument("CreateObject '" + name + "' under destroyed object '" + parent->Name() + "'");
    if (parent != nullptr && &parent->scene() != this)
        throw std::invalid_argument("CreateObject '" + name + "' under an object of another scene");
    GameObject* p = parent != nullptr ? parent : root_.get();
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    object.parent_ = p;
    // Copying the flag is enough here: the object has no components or children yet, so there is
    // no hook to run.
    object.activeInHierarchy_ = p->activeInHierarchy_;  // nothing to awake yet
    p->children_.push_back(std::move(owned));
    ++objectCount_;
    return object;
}

std::size_t Scene::RootCount() const { return root_->ChildCount(); }
GameObject& Scene::Root(std::size_t i) const { return root_->Child(i); }
std::vector<GameObject*> Scene::Roots() const { return root_->Children(); }
GameObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return root_->Find(path);
}
GameObject* Scene::FindDeep(std::string_view name) const { return root_->FindDeep(name); }

std::size_t Scene::ComponentCount() const {
    return static_cast<std::size_t>(
        std::count_if(components_.begin(), components_.end(), [](const Component* c) { return c->IsAlive(); }));
}

// ---------------------------------------------------------------- lifecycle

void Scene::Register(Component& c) {
    // Orders only grow and components are appended, so the lists below stay sorted by order. The
    // binary search in TearDownDestroyed depends on that.
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    if ((c.emptyHooks_ & Component::kEmptyFixedUpdate) == 0) fixedUpdaters_.push_back(&c);
    if ((c.emptyHooks_ & Component::kEmptyUpdate) == 0) updaters_.push_back(&c);
    if ((c.emptyHooks_ & Component::kEmptyLateUpdate) == 0) lateUpdaters_.push_back(&c);
    for (const auto& index : indexes_)
        if (index && index->matches(&c)) index->members.push_back(&c);
    GameObject& owner = c.gameObject();
    // Under an inactive owner nothing runs now; Activate calls Awake when the object first becomes
    // active.
    if (owner.activeInHierarchy_) {
        // Set before the call, so that an Activate triggered from inside Awake does not run Awake
        // a second time.
        c.awoken_ = true;
        CallHook(c, "Awake", &Component::Awake);
        RefreshComponent(c);
    }
}

void Scene::SetLive(Component& c, bool live) {
    // Changed before the hooks run, so a nested RefreshComponent compares against the new state
    // and does not repeat the hook.
    c.live_ = live;
    if (live) {
        c.enabledFrame_ = engine_->clock().FrameCount();
        // Switching off and on again before Start lists the component twice; RunStarts removes the
        // repeats.
        if (!c.started_) unstarted_.push_back(&c);
        CallHook(c, "OnEnable", &Component::OnEnable);
    } else {
        CallHook(c, "OnDisable", &Component::OnDisable);
    }
}

void Scene::RefreshComponent(Component& c) {
    bool want = c.IsAlive() && c.awoken_ && c.enabled_ && c.gameObject().activeInHierarchy_;
    if (want != c.live_) SetLive(c, want);
}

// Brings the stored state in line with the object's own flag and its parent's state. When the
// result is unchanged the subtree is not walked, so hooks run only on real transitions.
void Scene::RefreshActive(GameObject& object) {
    if (!object.IsAlive() || object.parent_ == nullptr) return;
    bool want = object.activeSelf_ && object.parent_->activeInHierarchy_;
    if (want == object.activeInHierarchy_) return;
    if (want) Activate(object);
    else Deactivate(object);
}

// Own components come first and children after them, so a parent's Awake and OnEnable run before
// those of its children.
void Scene::Activate(GameObject& object) {
    object.activeInHierarchy_ = true;
    // Index loop: a hook may add components (those run their own Awake in AddComponent).
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.IsAlive()) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            CallHook(c, "Awake", &Component::Awake);
        }
        RefreshComponent(c);
        if (!object.activeInHierarchy_ || !object.IsAlive()) return;  // a hook switched it off again
    }
    for (GameObject* child : object.Children()) {
        if (!object.activeInHierarchy_ || !object.IsAlive()) return;
        // A hook may have moved the child to another parent during the walk; it is then no longer
        // this object's to refresh.
        if (child->parent_ == &object) RefreshActive(*child);
    }
}

void Scene::Deactivate(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.IsAlive()) continue;
        RefreshComponent(c);
        // Runs for components that were not live too, where RefreshComponent has nothing to
        // change.
        engine_->routines().StopAll(c);
        if (object.activeInHierarchy_ || !object.IsAlive()) return;  // a hook switched it on again
    }
    for (GameObject* child : object.Children()) {
        if (object.activeInHierarchy_ || !object.IsAlive()) return;
        if (child->parent_ == &object) RefreshActive(*child);
    }
}

// Marks the whole subtree dead and stops its routines without calling OnDisable or OnDestroy;
// those wait for TearDownDestroyed. A second call on the same object returns at once, so the
// object count drops once per object.
void Scene::MarkDestroyed(GameObject& object) {
    if (!object.IsAlive() || object.isSceneRoot_) return;
    ForEachInTree(object, [&](GameObject& o) {
        o.MarkDead();
        o.transform_.ForgetKept();
        --objectCount_;
        for (auto& c : o.components_) {
            if (!c->IsAlive()) continue;
            c->MarkDead();
            engine_->routines().StopAll(*c);
        }
    });
    // Leave the parent's child list at once; the object waits in the graveyard for teardown.
    auto& list = object.SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        // Moving the owning pointer keeps the object and its subtree in memory until teardown,
        // although the parent no longer lists it.
        graveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

// The component stays in its object's own list until TearDownDestroyed, which finds it through
// deadComponents_.
void Scene::MarkDestroyed(Component& component) {
    if (!component.IsAlive()) return;
    component.MarkDead();
    engine_->routines().StopAll(component);
    deadComponents_.push_back(&component);
}

// OnDisable runs only if the component was live, and OnDestroy only if it was awoken. A component
// whose object was never active therefore gets neither.
void Scene::EndComponent(Component& c) {
    if (c.live_) {
        c.live_ = false;
        CallHook(c, "OnDisable", &Component::OnDisable);
    }
    engine_->routines().StopAll(c);
    if (c.awoken_) CallHook(c, "OnDestroy", &Component::OnDestroy);
}

void Scene::TearDown(GameObject& object) {
    for (GameObject* child : object.Children()) TearDown(*child);
    for (std::size_t i = 0; i < object.components_.size(); ++i) EndComponent(*object.components_[i]);
}

void Scene::TearDownDestroyed() {
    // Hooks may destroy more; keep going until nothing is left.
    while (!graveyard_.empty() || !deadComponents_.empty()) {
        std::vector<Component*> comps;
        // Swapping the lists out lets hooks add to the members while this batch is handled; the
        // outer loop picks up those additions in its next round.
        comps.swap(deadComponents_);
        std::vector<std::unique_ptr<GameObject>> objects;
        objects.swap(graveyard_);

        for (Component* c : comps) EndComponent(*c);
        for (auto& o : objects) TearDown(*o);

        // Forget them in the lists before their memory goes. The lists are in creation order
        // and everything made before the oldest of the dying stays, so only the tail from
        // there on is compacted (what dies is mostly young: effects, shots, numbers).
        std::uint64_t oldest = std::numeric_limits<std::uint64_t>::max();
        // If components 1 to 1000 exist and 990 and 995 die, oldest is 990 and the search below
        // skips straight to it, leaving 11 entries to check.
        for (const Component* c : comps) oldest = std::min(oldest, c->order_);
        for (auto& o : objects)
            ForEachInTree(*o, [&](GameObject& g) {
                for (const auto& c : g.components_) oldest = std::min(oldest, c->order_);
            });
        const auto dead = [](const Component* c) { return !c->IsAlive(); };
        const auto eraseDeadFromOldest = [&](std::vector<Component*>& list) {
            const auto from = std::lower_bound(list.begin(), list.end(), oldest,
                                               [](const Component* c, std::uint64_t order) { return c->order_ < order; });
            list.erase(std::remove_if(from, list.end(), dead), list.end());
        };
        eraseDeadFromOldest(components_);
        for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) eraseDeadFromOldest(*list);
        for (const auto& index : indexes_)
            if (index) eraseDeadFromOldest(index->members);
        std::erase_if(unstarted_, dead);  // in no order, and short
        // Must come before the objects are cleared, since a component's owner may itself be in
        // this batch and is reached here through the component.
        for (Component* c : comps) {
            auto& list = c->gameObject().components_;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        objects.clear();
    }
}

// Loops because hooks run during teardown can create new objects; it ends once both hidden parents
// and both waiting lists are empty.
void Scene::DestroyEverything() {
    tearingDown_ = true;
    while (root_->ChildCount() > 0 || staging_->ChildCount() > 0 || !graveyard_.empty() || !deadComponents_.empty()) {
        for (GameObject* r : root_->Children()) MarkDestroyed(*r);
        for (GameObject* r : staging_->Children()) MarkDestroyed(*r);
        TearDownDestroyed();
    }
}

// ---------------------------------------------------------------- frame passes

void Scene::RunHookPass(std::vector<Component*>& list, std::uint8_t emptyBit, std::string_view name,
                        void (Component::*hook)()) {
    // Components made by a hook are appended and wait for the next pass; those found without
    // the hook or destroyed leave the list, which keeps its order.
    const std::size_t n = list.size();
    // Compacts in place behind the read position. With n = 5, one dead entry and two components
    // appended by hooks, kept ends at 4 and only index 4 is erased, leaving 6 entries.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->live_ && c->started_ && (c->emptyHooks_ & emptyBit) == 0 && c->IsAlive()) CallHook(*c, name, hook);
        // Tested again after the call, because the hook may have destroyed its own component. One
        // that is merely not live or not started stays listed for later passes.
        if ((c->emptyHooks_ & emptyBit) == 0 && c->IsAlive()) list[kept++] = c;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(n));
}

void Scene::RunFixedUpdates() {
    RunHookPass(fixedUpdaters_, Component::kEmptyFixedUpdate, "FixedUpdate", &Component::FixedUpdate);
}

void Scene::RunStarts() {
    // A component starts on the first pass after the frame it went live in, in creation order.
    const std::uint64_t frame = engine_->clock().FrameCount();
    starting_.clear();
    starting_.swap(unstarted_);  // hooks below may add to unstarted_
    // Sorting by order also puts repeats of the same component side by side, which std::unique
    // needs to drop them.
    std::sort(starting_.begin(), starting_.end(), [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    starting_.erase(std::unique(starting_.begin(), starting_.end()), starting_.end());
    for (Component* c : starting_) {
        if (!c->IsAlive() || c->started_ || !c->live_) continue;  // going live again lists it again
        // A component enabled in frame 10 is put back by a pass in frame 10 and started by one in
        // frame 11.
        if (c->enabledFrame_ < frame) {
            c->started_ = true;
            CallHook(*c, "Start", &Component::Start);
        } else {
            unstarted_.push_back(c);
        }
    }
    starting_.clear();
}

void Scene::RunUpdates() { RunHookPass(updaters_, Component::kEmptyUpdate, "Update", &Component::Update); }

void Scene::RunLateUpdates() {
    RunHookPass(lateUpdaters_, Component::kEmptyLateUpdate, "LateUpdate", &Component::LateUpdate);
}

void Scene::BroadcastPause(bool paused) {
    // The count is taken up front, so components created by a handler during the broadcast are not
    // called.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component& c = *components_[i];
        if (c.live_ && c.IsAlive())
            CallGuarded(CallSite{"OnApplicationPause", &c}, [&] { c.OnApplicationPause(paused); });
    }
}

void Scene::BroadcastQuit() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component& c = *components_[i];
        if (c.live_ && c.IsAlive()) CallHook(c, "OnApplicationQuit", &Component::OnApplicationQuit);
    }
}

}  // namespace engine
