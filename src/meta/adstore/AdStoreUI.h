#pragma once
// AdStoreUI: the ad store's panel; before its first frame it fills its items (in order) with
// the AdStoreInfo rows 1, 2 and 3. A row missing from the table leaves its item empty (logged).

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class AdStoreItem;

class AdStoreUI : public CachedComponent {
public:
    explicit AdStoreUI(std::vector<engine::Ref<AdStoreItem>> items = {}) : items_(std::move(items)) {}

    const std::vector<engine::Ref<AdStoreItem>>& Items() const { return items_; }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<AdStoreItem>> items_;
};

}  // namespace bloomhold
