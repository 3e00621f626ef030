#pragma once
// DropableSpawner: the common face of the bean, coin, box and pet-cage spawners, each a plain
// single-instance object (Singleton<T>). `Item` is the drop base type the spawners hand out,
// `Data` the kind-specific extra a spawn takes (a red flag, a coin value, a reward).

#include "engine/core/Math.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

template <class T, class Item, class Data>
class DropableSpawner : public Singleton<T> {
public:
    // Live drop items of this kind.
    virtual int Count() const = 0;
    // A new drop item at (x, y) with a start velocity; nullptr when none could be made.
    virtual Item* Spawn(float x, float y, const Data& data, engine::Vec2 velocity) = 0;
    // An item of this kind not yet picked whose area holds `point`; false when there is none.
    virtual bool TryPickAt(engine::Vec3 point, Item*& item) = 0;
    // Gives an item back to the spawner's pool.
    virtual void Recycle(Item& item) = 0;
};

}  // namespace bloomhold
