#pragma once
// ObjectPool<T>: recycles objects instead of creating and destroying them.
//
// - Get(): the most recently released object (free stack, last in first out), or a new one
//   from Create() (CountAll grows by one); then onGet runs and the object joins the active
//   list (oldest first). When nothing can be created, Get logs an error and returns nullptr
//   without counting or recording anything.
// - Release(object): takes an object back: onRelease runs and it goes on the free stack.
//   An object the pool did not hand out logs "Internal error. Trying to destroy object that is
//   not in m_ActiveList." and is still taken in. An object already on the free stack (anywhere
//   in it) logs "Internal error. Trying to destroy object that is already released to pool."
//   and is ignored, so no object is ever handed out twice. nullptr is logged and ignored.
// - ReleaseAll(): Release of every active object, oldest first.
// - Scene objects and components (engine::Tracked) are held by weak handle: one destroyed
//   while pooled is dropped and never handed out again. Plain objects made by the base
//   Create() (T's parameterless constructor) are owned by the pool and die with it; scene
//   objects stay in the scene.
// Main thread only. The pool is not copyable (it hands out addresses of what it owns).

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

namespace pool_text {
inline constexpr const char* kNotActive = "Internal error. Trying to destroy object that is not in m_ActiveList.";
inline constexpr const char* kAlreadyReleased =
    "Internal error. Trying to destroy object that is already released to pool.";
inline constexpr const char* kNothingCreated =
    "Internal error. The pool's creator is not set or made nothing; Get hands out nothing.";
}  // namespace pool_text

template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action onGet = {}, Action onRelease = {})
        : onGet_(std::move(onGet)), onRelease_(std::move(onRelease)) {}
    virtual ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    virtual T* Get() {
        T* object = PopFree();
        if (object == nullptr) {
            object = Create();
            if (object == nullptr) {
                Dbg::LogError(pool_text::kNothingCreated);
                return nullptr;
            }
            ++countAll_;
        }
        if (onGet_) onGet_(*object);
        active_.push_back(Slot::Of(object));
        return object;
    }

    virtual void Release(T* object) { ReleaseToPool(object); }

    void ReleaseAll() {
        while (!active_.empty()) {
            const Slot oldest = active_.front();
            if (T* object = oldest.Get()) Release(object);
            // A dead object, or an override that did not take it back, still leaves the list.
            if (!active_.empty() && active_.front().object == oldest.object) active_.erase(active_.begin());
        }
    }

    // Objects ever created by this pool (writable, as owners may reset it).
    int CountAll() const { return countAll_; }
    void SetCountAll(int count) { countAll_ = count; }
    std::size_t ActiveCount() const { return active_.size(); }
    std::size_t FreeCount() const { return free_.size(); }

protected:
    // A new object; the base form uses T's parameterless constructor for plain types and
    // makes nothing for scene objects and components (their pools supply a creator).
    virtual T* Create() {
        if constexpr (!std::derived_from<T, engine::Tracked> && std::default_initializable<T>) {
            owned_.push_back(std::make_unique<T>());
            return owned_.back().get();
        } else {
            return nullptr;
        }
    }

    // The base Release; false when the object was refused (nullptr, dead or already free).
    bool ReleaseToPool(T* object) {
        if (object == nullptr) {
            Dbg::LogError(pool_text::kNotActive);
            return false;
        }
        auto inActive = std::find_if(active_.begin(), active_.end(), [&](const Slot& s) { return s.object == object; });
        if (inActive == active_.end()) Dbg::LogError(pool_text::kNotActive);
        else active_.erase(inActive);
        if (std::any_of(free_.begin(), free_.end(), [&](const Slot& s) { return s.object == object && s.Get(); })) {
            Dbg::LogError(pool_text::kAlreadyReleased);
            return false;
        }
        Slot slot = Slot::Of(object);
        if (slot.Get() == nullptr) return false;  // destroyed: never handed out again
        if (onRelease_) onRelease_(*object);
        free_.push_back(std::move(slot));
        return true;
    }

private:
    // One pooled object; `life` is set for scene objects and components.
    struct Slot {
        T* object = nullptr;
        std::shared_ptr<const engine::detail::Liveness> life;

        static Slot Of(T* object) {
            Slot s{object, nullptr};
            if constexpr (std::derived_from<T, engine::Tracked>)
                s.life = static_cast<const engine::Tracked*>(object)->LivenessToken();
            return s;
        }
        T* Get() const { return (!life || life->alive) ? object : nullptr; }
    };

    T* PopFree() {
        while (!free_.empty()) {
            Slot top = std::move(free_.back());
            free_.pop_back();
            if (T* object = top.Get()) return object;
        }
        return nullptr;
    }

    Action onGet_;
    Action onRelease_;
    std::vector<Slot> active_;
    std::vector<Slot> free_;
    std::vector<std::unique_ptr<T>> owned_;
    int countAll_ = 0;
};

}  // namespace bloomhold
