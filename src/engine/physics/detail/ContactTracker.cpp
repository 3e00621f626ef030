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

void ContactTracker::PairIndex::NextStamp() {
    if (++stamp_ == 0) {  // the stamps went round: empty the table for real
        std::fill(table_.begin(), table_.end(), Entry{});
        stamp_ = 1;
    }
    count_ = 0;
}

void ContactTracker::PairIndex::Clear(std::size_t expected) {
    std::size_t size = 64;
    while (size < 2 * expected) size *= 2;
    if (table_.size() < size) {
        table_.assign(size, Entry{});
        stamp_ = 0;
    }
    // Entries past the part in use carry older stamps, so growing into them later finds them empty.
    used_ = size;
    NextStamp();
}

std::size_t ContactTracker::PairIndex::Slot(const PairKey& key) const {
    const std::size_t mask = used_ - 1;
    std::size_t i = Mix(key.a, key.b, key.trigger) & mask;
    while (table_[i].stamp == stamp_ && !(table_[i].key == key)) i = (i + 1) & mask;
    return i;
}

void ContactTracker::PairIndex::Grow() {
    moving_.clear();
    for (std::size_t i = 0; i < used_; ++i)
        if (table_[i].stamp == stamp_) moving_.push_back(table_[i]);
    used_ = std::max<std::size_t>(used_ * 2, 64);
    if (table_.size() < used_) table_.resize(used_);
    NextStamp();
    for (const Entry& e : moving_) table_[Slot(e.key)] = Entry{e.key, e.place, stamp_};
    count_ = moving_.size();
}

bool ContactTracker::PairIndex::Insert(const PairKey& key, std::uint32_t place) {
    if (2 * (count_ + 1) > used_) Grow();
    Entry& e = table_[Slot(key)];
    if (e.stamp == stamp_) return false;
    e = Entry{key, place, stamp_};
    ++count_;
    return true;
}

std::uint32_t ContactTracker::PairIndex::Find(const PairKey& key) const {
    if (used_ == 0) return kAbsent;
    const Entry& e = table_[Slot(key)];
    return e.stamp == stamp_ ? e.place : kAbsent;
}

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
    if (!nextIndex_.Insert(key, static_cast<std::uint32_t>(found_.size()))) return;
    found_.push_back(key);
    foundSlots_.emplace_back(lo, hi);
}

void ContactTracker::Update(b2World& world, const std::vector<std::unique_ptr<ColliderSlot>>& colliders) {
    found_.clear();
    foundSlots_.clear();
    // Sized by the last step's pairs and a little room: most of the backend's contacts are boxes
    // that overlap without touching, and a table sized by them would spread over far more memory.
    nextIndex_.Clear(slots_.size() + slots_.size() / 4 + 16);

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
                if (nextIndex_.Find(PairKey{std::min(t.id, o.id), std::max(t.id, o.id), true}) != PairIndex::kAbsent)
                    continue;
                if (b2TestOverlap(tf->GetShape(), 0, of->GetShape(), 0, tb->GetTransform(), ob->GetTransform()))
                    Found(t, o, true);
            }
        }
    }

    // Pairs of the last step found again are marked; the others end.
    ++step_;
    before_.clear();
    for (const PairKey& key : found_) {
        const std::uint32_t before = index_.Find(key);
        before_.push_back(before);
        if (before != PairIndex::kAbsent) store_[slots_[before]].seen = step_;
    }

    // Exits: pairs of the last step not found again, in a fixed order.
    std::vector<std::uint32_t>& gone = gone_;
    gone.clear();
    for (std::uint32_t slot : slots_)
        if (store_[slot].seen != step_) gone.push_back(slot);
    std::sort(gone.begin(), gone.end(), [&](std::uint32_t l, std::uint32_t r) {
        const PairKey& x = store_[l].key;
        const PairKey& y = store_[r].key;
        if (x.a != y.a) return x.a < y.a;
        if (x.b != y.b) return x.b < y.b;
        return x.trigger < y.trigger;
    });
    for (std::uint32_t slot : gone) {
        Pair& pair = store_[slot];
        pending_.push_back(Event{false, pair.key.trigger, std::move(pair.a), std::move(pair.b)});
        pair = Pair{};
        free_.push_back(slot);
    }
    // Enters: pairs new in this step, in the order found; pairs that go on stay in place.
    nextSlots_.clear();
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const PairKey& key = found_[i];
        const std::uint32_t before = before_[i];
        if (before != PairIndex::kAbsent) {
            nextSlots_.push_back(slots_[before]);
            continue;
        }
        std::uint32_t slot = 0;
        if (free_.empty()) {
            slot = static_cast<std::uint32_t>(store_.size());
            store_.emplace_back();
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        Pair& pair = store_[slot];
        pair = Pair{key, MakeSide(*foundSlots_[i].first), MakeSide(*foundSlots_[i].second)};
        pending_.push_back(Event{true, key.trigger, pair.a, pair.b});
        nextSlots_.push_back(slot);
    }
    slots_.swap(nextSlots_);
    std::swap(index_, nextIndex_);
}

void ContactTracker::Deliver() {
    // Swapped out first: callbacks may step nothing, but they must not see the list change.
    std::vector<Event> events;
    events.swap(delivering_);
    events.swap(pending_);
    for (const Event& e : events) {
        DeliverTo(e, e.a, e.b);
        DeliverTo(e, e.b, e.a);
    }
    events.clear();
    if (delivering_.capacity() < events.capacity()) delivering_.swap(events);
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
    // Taken from the scratch and given back after, so a callback that gets here again
    // (through a nested delivery) works on a list of its own.
    std::vector<std::pair<Ref<Component>, ContactReceiver*>> receivers;
    receivers.swap(receivers_);
    receivers.clear();
    auto collect = [&](GameObject* object) {
        if (object == nullptr) return;
        // Walked in place (no copy of the component list); the callbacks run after.
        object->ForEachComponent<Component>([&](Component& c) {
            if (auto* r = dynamic_cast<ContactReceiver*>(&c)) receivers.emplace_back(&c, r);
            return true;
        });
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
    for (const auto& [ref, receiver] : receivers) {
        Component* c = ref.Get();
        // An earlier receiver may have switched this one off or destroyed it.
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        // Copied into the capture: clang 14 cannot capture a structured binding.
        CallGuarded(CallSite{name, c}, [&, target = receiver] { std::invoke(hook, target, info); });
    }
    receivers.clear();
    if (receivers_.capacity() < receivers.capacity()) receivers_.swap(receivers);
}

}  // namespace engine::detail
