#pragma once
// Private to the physics: which collider pairs touch or overlap, step after step, and the
// enter/exit callbacks that follow from it.
//
// After each step Update() collects the pairs of this step (solid pairs the backend reports
// touching, trigger pairs found by an overlap test of every trigger against what lies under
// it) and compares them with the pairs of the step before: new pairs buffer an enter, pairs
// that are gone (separated, or one side left the world) buffer an exit. Deliver() hands the
// buffered callbacks to the receivers, both sides of each pair, exits first. Pairs are kept
// with weak handles only, so a side destroyed meanwhile is simply skipped.

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Component;
class ContactReceiver;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

struct ColliderSlot;

class ContactTracker {
public:
    void Update(b2World& world, const std::vector<std::unique_ptr<ColliderSlot>>& colliders);
    void Deliver();
    std::size_t PairCount() const { return slots_.size(); }

private:
    struct PairKey {
        std::uint64_t a = 0;  // lower collider id
        std::uint64_t b = 0;
        bool trigger = false;
        bool operator==(const PairKey&) const = default;
    };
    // One collider of a pair, as it was when the pair began.
    struct Side {
        std::uint64_t id = 0;
        Ref<Collider2D> collider;
        Ref<GameObject> object;
        Ref<GameObject> bodyObject;  // the Rigidbody2D's object (or the collider's own)
        Ref<Rigidbody2D> rigidbody;
        std::string tag;
        std::string name;
    };
    struct Pair {
        PairKey key;
        Side a;
        Side b;
        std::uint64_t seen = 0;  // the last step_ that found it
    };
    struct Event {
        bool enter = false;
        bool trigger = false;
        Side a;
        Side b;
    };
    // (receiver, other, trigger): an enter was delivered, so its exit will be.
    struct Told {
        std::uint64_t self = 0;
        std::uint64_t other = 0;
        bool trigger = false;
        bool operator==(const Told&) const = default;
    };
    struct ToldHash {
        std::size_t operator()(const Told& t) const noexcept;
    };

    void Found(const ColliderSlot& x, const ColliderSlot& y, bool trigger);
    static Side MakeSide(const ColliderSlot& slot);
    void DeliverTo(const Event& e, const Side& self, const Side& other);

    // One step's pairs as a flat open-addressed map from key to the pair's place in that
    // step's list, reused from step to step: finding the same contacts again allocates
    // nothing, and emptying it is a new stamp, not a pass over the table. Each step uses only
    // as much of the table as its pairs need (twice the pairs expected, grown on demand), so
    // its lookups stay in a small part of memory however large the table once grew.
    class PairIndex {
    public:
        void Clear(std::size_t expected);
        // Files `key` at `place`; false (and nothing changed) when the key is in already.
        bool Insert(const PairKey& key, std::uint32_t place);
        // The key's place, or kAbsent.
        std::uint32_t Find(const PairKey& key) const;
        static constexpr std::uint32_t kAbsent = ~std::uint32_t{0};

    private:
        struct Entry {
            PairKey key;
            std::uint32_t place = 0;
            std::uint32_t stamp = 0;  // the entry is filled only while it equals stamp_
        };
        std::size_t Slot(const PairKey& key) const;
        // Empties the table with a new stamp (for real when the stamps went round).
        void NextStamp();
        // Doubles the part in use and files the entries again.
        void Grow();
        std::vector<Entry> table_;
        std::size_t used_ = 0;  // the first used_ entries are this step's table (a power of two)
        std::uint32_t stamp_ = 0;
        std::size_t count_ = 0;
        std::vector<Entry> moving_;  // scratch of Grow
    };

    // Pairs stay where they were stored for as long as they last (`store_`, free places in
    // `free_`). `slots_[i]` is the place of the i-th pair found in the last step and `index_`
    // maps each key to that i; `nextSlots_` and `nextIndex_` are this step's, and the two
    // sets swap at the end of each Update.
    std::vector<Pair> store_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> slots_;
    PairIndex index_;
    std::vector<std::uint32_t> nextSlots_;
    PairIndex nextIndex_;
    // scratch of Update: this step's pairs in the order found
    std::vector<PairKey> found_;
    std::vector<std::pair<const ColliderSlot*, const ColliderSlot*>> foundSlots_;
    std::vector<b2Fixture*> near_;
    std::vector<std::uint32_t> before_;  // per pair found: its place in slots_, or kAbsent
    std::vector<std::uint32_t> gone_;    // places in store_
    std::uint64_t step_ = 0;             // counts Updates; a pair found again is marked with it
    std::vector<Event> pending_;
    std::vector<Event> delivering_;  // scratch of Deliver, kept for its capacity
    // scratch of DeliverTo: the receivers of one callback
    std::vector<std::pair<Ref<Component>, ContactReceiver*>> receivers_;
    std::unordered_set<Told, ToldHash> told_;
};

}  // namespace engine::detail
