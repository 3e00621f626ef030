#include "engine/physics/detail/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/GatherFixtures.h"
#include "engine/physics/detail/WorldState.h"

namespace engine::detail {
namespace {

std::size_t Mix(std::uint64_t a, std::uint64_t b, bool flag) {
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull;
    h ^= b + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h ^ (flag ? 0x5bd1e995u : 0u));
}

bool IsStatic(const b2Body* b) { return b->GetType() == b2_staticBody; }

}  // namespace

std::size_t ContactTracker::PairKeyHash::operator()(const PairKey& k) const noexcept { return Mix(k.a, k.b, k.trigger); }

void ContactTracker::SeenSet::Clear(std::size_t expected) {
    std::size_t size = 64;
    while (size < 2 * expected) size *= 2;
    if (table_.size() < size) table_.resize(size);
    std::fill(table_.begin(), table_.end(), PairKey{});
    count_ = 0;
}

std::size_t ContactTracker::SeenSet::Slot(const PairKey& key) const {
    const std::size_t mask = table_.size() - 1;
    std::size_t i = Mix(key.a, key.b, key.trigger) & mask;
    while (table_[i].a != 0 && !(table_[i] == key)) i = (i + 1) & mask;
    return i;
}

bool ContactTracker::SeenSet::Insert(const PairKey& key) {
    if (2 * (count_ + 1) > table_.size()) {
        // Grow: keep what is in it.
        std::vector<PairKey> old;
        old.swap(table_);
        table_.assign(old.size() * 2, PairKey{});
        for (const PairKey& k : old)
            if (k.a != 0) table_[Slot(k)] = k;
    }
    const std::size_t i = Slot(key);
    if (table_[i].a != 0) return false;
    table_[i] = key;
    ++count_;
    return true;
}

bool ContactTracker::SeenSet::Contains(const PairKey& key) const { return table_[Slot(key)].a != 0; }

std::size_t ContactTracker::ToldHash::operator()(const Told& t) const noexcept { return Mix(t.self, t.other, t.trigger); }

ContactTracker::Side ContactTracker::MakeSide(const ColliderSlot& slot) {
    Side s;
    s.id = slot.id;
    s.collider = slot.collider;
    GameObject& object = slot.collider->gameObject();
    s.object = &object;
    Rigidbody2D* rb = slot.body != nullptr ? slot.body->rigidbody : nullptr;
    s.rigidbody = rb;
    s.bodyObject = rb != nullptr ? &rb->gameObject() : &object;
    s.tag = object.Tag();
    s.name = object.Name();
    return s;
}

void ContactTracker::Found(const ColliderSlot& x, const ColliderSlot& y, bool trigger) {
    const ColliderSlot* lo = x.id < y.id ? &x : &y;
    const ColliderSlot* hi = x.id < y.id ? &y : &x;
    PairKey key{lo->id, hi->id, trigger};
    if (!seen_.Insert(key)) return;
    found_.push_back(key);
    foundSlots_.emplace_back(lo, hi);
}

void ContactTracker::Update(b2World& world, const std::vector<std::unique_ptr<ColliderSlot>>& colliders) {
    found_.clear();
    foundSlots_.clear();
    seen_.Clear(pairs_.size() + static_cast<std::size_t>(world.GetContactCount()));

    // Solid pairs: the backend's touching contacts. Trigger fixtures never make contacts.
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Found(*WorldState::SlotOf(fa), *WorldState::SlotOf(fb), false);
    }

    // Trigger pairs: each trigger against the fixtures under it. Unlike the backend's own
    // sensor contacts this also sees kinematic and static partners (a walker's trigger
    // reaching a border, a bullet moved by its transform entering a zombie).
    std::vector<b2Fixture*>& near = near_;
    for (const auto& owned : colliders) {
        const ColliderSlot& t = *owned;
        if (!t.collider->IsTrigger() || t.body == nullptr || t.fixtures.empty()) continue;
        const b2Body* tb = t.body->body;
        if (!tb->IsEnabled()) continue;
        for (b2Fixture* tf : t.fixtures) {
            near.clear();
            GatherFixtures gather(near);
            world.QueryAABB(&gather, tf->GetAABB(0));
            for (b2Fixture* of : near) {
                const ColliderSlot& o = *WorldState::SlotOf(of);
                if (&o == &t || o.body == t.body) continue;
                const b2Body* ob = of->GetBody();
                if (!ob->IsEnabled() || (IsStatic(tb) && IsStatic(ob))) continue;
                if (seen_.Contains(PairKey{std::min(t.id, o.id), std::max(t.id, o.id), true})) continue;
                if (b2TestOverlap(tf->GetShape(), 0, of->GetShape(), 0, tb->GetTransform(), ob->GetTransform()))
                    Found(t, o, true);
            }
        }
    }

    // Exits: pairs of the last step not found again, in a fixed order.
    std::vector<PairKey>& gone = gone_;
    gone.clear();
    for (const auto& [key, pair] : pairs_)
        if (!seen_.Contains(key)) gone.push_back(key);
    std::sort(gone.begin(), gone.end(), [](const PairKey& l, const PairKey& r) {
        if (l.a != r.a) return l.a < r.a;
        if (l.b != r.b) return l.b < r.b;
        return l.trigger < r.trigger;
    });
    for (const PairKey& key : gone) {
        auto it = pairs_.find(key);
        pending_.push_back(Event{false, key.trigger, std::move(it->second.a), std::move(it->second.b)});
        pairs_.erase(it);
    }
    // Enters: pairs new in this step, in the order found.
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const PairKey& key = found_[i];
        if (pairs_.contains(key)) continue;
        Pair pair{MakeSide(*foundSlots_[i].first), MakeSide(*foundSlots_[i].second)};
        pending_.push_back(Event{true, key.trigger, pair.a, pair.b});
        pairs_.emplace(key, std::move(pair));
    }
}

void ContactTracker::Deliver() {
    std::vector<Event> events;
    events.swap(pending_);
    for (const Event& e : events) {
        DeliverTo(e, e.a, e.b);
        DeliverTo(e, e.b, e.a);
    }
}

void ContactTracker::DeliverTo(const Event& e, const Side& self, const Side& other) {
    const Told told{self.id, other.id, e.trigger};
    if (e.enter) {
        // A side destroyed before its turn hears nothing; neither of a partner already gone.
        if (!self.collider || !self.object || !other.collider) return;
        told_.insert(told);
    } else {
        if (told_.erase(told) == 0) return;  // its enter was never delivered
        if (!self.object) return;
    }

    Collision2D info;
    info.collider = other.collider;
    info.gameObject = other.object;
    info.rigidbody = other.rigidbody;
    if (GameObject* o = other.object.Get()) {
        info.tag = o->Tag();
        info.name = o->Name();
    } else {
        info.tag = other.tag;
        info.name = other.name;
    }
    info.ownCollider = self.collider;

    // The receivers on the collider's object, then on its body's object when that differs.
    std::vector<Ref<Component>> receivers;
    auto collect = [&](GameObject* object) {
        if (object == nullptr) return;
        for (Component* c : object->Components())
            if (dynamic_cast<ContactReceiver*>(c) != nullptr) receivers.emplace_back(c);
    };
    collect(self.object.Get());
    if (self.bodyObject.Get() != self.object.Get()) collect(self.bodyObject.Get());

    using Hook = void (ContactReceiver::*)(const Collision2D&);
    Hook hook = nullptr;
    const char* name = nullptr;
    if (e.trigger) {
        hook = e.enter ? &ContactReceiver::OnTriggerEnter2D : &ContactReceiver::OnTriggerExit2D;
        name = e.enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
    } else {
        hook = e.enter ? &ContactReceiver::OnCollisionEnter2D : &ContactReceiver::OnCollisionExit2D;
        name = e.enter ? "OnCollisionEnter2D" : "OnCollisionExit2D";
    }
    for (const Ref<Component>& r : receivers) {
        Component* c = r.Get();
        // An earlier receiver may have switched this one off or destroyed it.
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        auto* receiver = dynamic_cast<ContactReceiver*>(c);
        CallGuarded(CallSite{name, c}, [&] { std::invoke(hook, receiver, info); });
    }
}

}  // namespace engine::detail
