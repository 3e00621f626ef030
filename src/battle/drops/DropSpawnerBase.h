#pragma once
// DropSpawnerBase: what the four drop spawners share. Each owns a pool of its drop type whose
// objects are copies of one template (loaded by path with caching, placed under the drop
// parent the drop manager hands over) and the list of its drops that are out, oldest first.
//
// - Count(): drops out.
// - TryPickAt(point): the oldest drop out that is not touched and whose pick box holds the point.
// - Recycle(drop): when the drop is one of this spawner's drops out, it leaves the list, goes
//   back to the pool and is released (Release()); anything else is logged and ignored, so a
//   drop released twice is never handed out twice.
// Plain single-instance objects (Singleton<T>), fresh with each engine. Main thread only.

#include <algorithm>
#include <exception>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "battle/drops/Dropable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ComponentPool.h"
#include "foundation/pools/DropableSpawner.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {

template <class T, class Item, class Data>
class DropSpawnerBase : public DropableSpawner<T, Dropable, Data> {
public:
    explicit DropSpawnerBase(std::string templatePath) : templatePath_(std::move(templatePath)) {
        itemPool_.Init([this] { return CreateItem(); });
    }

    int Count() const override {
        Prune();
        return static_cast<int>(activeItems_.size());
    }

    bool TryPickAt(engine::Vec3 point, Dropable*& item) override {
        Prune();
        for (const engine::Ref<Item>& ref : activeItems_) {
            Item* drop = ref.Get();
            if (drop != nullptr && !drop->IsTouched() && drop->IsPointIn(point)) {
                item = drop;
                return true;
            }
        }
        return false;
    }

    void Recycle(Dropable& item) override { TryRecycle(item); }

    // Recycle that tells whether the drop was one of this spawner's drops out.
    bool TryRecycle(Dropable& item) {
        auto it = std::find_if(activeItems_.begin(), activeItems_.end(),
                               [&](const engine::Ref<Item>& ref) { return ref.Get() == &item; });
        if (it == activeItems_.end()) return false;
        Item& drop = **it;
        activeItems_.erase(it);
        itemPool_.Release(&drop);
        drop.Release();
        OnRecycled();
        return true;
    }

    // The drops out, oldest first (destroyed ones left out).
    std::vector<Item*> ActiveItems() const {
        std::vector<Item*> out;
        for (const engine::Ref<Item>& ref : activeItems_)
            if (Item* drop = ref.Get()) out.push_back(drop);
        return out;
    }

    // Where new copies go (the drop manager's DropableContent); unset: the loader's default parent.
    void SetContent(engine::GameObject* content) { content_ = content; }
    const std::string& TemplatePath() const { return templatePath_; }
    const ComponentPool<Item>& ItemPool() const { return itemPool_; }

protected:
    // A drop from the pool, appended to the list; nullptr when none could be made.
    Item* TakeItem() {
        Item* drop = itemPool_.Get();
        if (drop != nullptr) activeItems_.push_back(drop);
        return drop;
    }
    virtual void OnRecycled() {}

private:
    Item* CreateItem() {
        try {
            engine::GameObject* copy = ResourceLoader::SpawnObject(templatePath_, true, content_.Get());
            if (copy == nullptr) return nullptr;
            Item* drop = copy->GetComponent<Item>();
            if (drop == nullptr) {
                Dbg::LogErrorFormat("{0} has no drop component", templatePath_);
                engine::Destroy(copy);
            }
            return drop;
        } catch (const std::exception& e) {
            // Logged by the loader; the request makes nothing.
            (void)e;
            return nullptr;
        }
    }

    void Prune() const {
        activeItems_.remove_if([](const engine::Ref<Item>& ref) { return !ref; });
    }

    std::string templatePath_;
    ComponentPool<Item> itemPool_;
    mutable std::list<engine::Ref<Item>> activeItems_;
    engine::Ref<engine::GameObject> content_;
};

}  // namespace bloomhold
