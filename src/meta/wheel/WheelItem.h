#pragma once
// WheelItem: one slot of the lucky wheel. Init shows a prize on it: stars as "X" and the
// amount in unit form, a pet with its rarity colours and stars. A pet prize with a pool shows
// a pet drawn from the pool and writes it into the prize's row (the window's own copy), so
// the prize a spin grants is the pet the slot shows.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/ShopRows.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct WheelItemRefs {
    engine::Ref<engine::GameObject> normalReward;
    engine::Ref<engine::GameObject> petReward;
    engine::Ref<engine::Image> normalRewardIcon;
    engine::Ref<engine::Image> petMask;
    engine::Ref<engine::Image> petBorder1;
    engine::Ref<engine::Image> petBorder2;
    engine::Ref<engine::Image> petIcon;
    engine::Ref<engine::Text> normalRewardCount;
    std::vector<engine::Ref<engine::GameObject>> petStars;
};

class WheelItem : public CachedComponent {
public:
    explicit WheelItem(WheelItemRefs refs = {}) : refs_(std::move(refs)) {}

    // Shows prize `id` of `prizes` (an id not in it is logged and leaves the slot as it was).
    void Init(std::int32_t id, OrderedMap<std::int32_t, WheelRewardInfo>& prizes);

    std::int32_t PrizeId() const { return prizeId_; }
    const WheelItemRefs& Refs() const { return refs_; }

private:
    WheelItemRefs refs_;
    std::int32_t prizeId_ = 0;
};

}  // namespace bloomhold
