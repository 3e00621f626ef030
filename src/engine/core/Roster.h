#pragma once
// A list of components that one frame service advances each frame (animators, skeletons,
// particle systems). Components join when they become active-and-enabled; the list is walked
// by index, so members may join or be destroyed while it is walked; leavers are swept after.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine::detail {

template <class T>
class Roster {
public:
    // Adds `member` unless it is listed already (the member keeps the flag).
    void Join(T& member, bool& listedFlag) {
        if (listedFlag) return;
        listedFlag = true;
        members_.push_back(Ref<T>(member));
    }

    // Calls fn(member) for every live member that is active-and-enabled, in joining order.
    // Members that join during the walk are first visited by the next walk.
    template <class F>
    void ForEachActive(F&& fn) {
        const std::size_t count = members_.size();
        for (std::size_t i = 0; i < count && i < members_.size(); ++i) {
            T* member = members_[i].Get();
            if (member != nullptr && member->IsActiveAndEnabled()) fn(*member);
        }
    }

    // Drops destroyed members and those no longer active-and-enabled (they join again when
    // enabled). `listed(member)` gives the member's flag to clear.
    template <class FlagOf>
    void Sweep(FlagOf&& listed) {
        std::erase_if(members_, [&](const Ref<T>& ref) {
            T* member = ref.Get();
            if (member == nullptr) return true;
            if (member->IsActiveAndEnabled()) return false;
            listed(*member) = false;
            return true;
        });
    }

    std::size_t Size() const { return members_.size(); }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace engine::detail
