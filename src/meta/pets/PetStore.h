#pragma once
// The star store list: one PetStoreItem row per StoreInfo of ShopData's pet-store list (dearest
// first), each with the pet's look, its star price and a red point. A row is pressable, and
// shows its red point, exactly while the pet is not owned and the stars ("CurStar") reach the
// price. Buying always charges the full price, sends the pet to the reward popup and raises
// GameSession::OnRedPointChanged 0.3 s (game time) later. A pet already bought and still
// waiting in the reward popup is not sold again. Rows redraw on pet unlocks, trial unlocks,
// the red-point event and every enabling.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/tables/ShopRows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct PetStoreItemRefs {
    engine::Ref<engine::Image> icon, mask, border;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::Text> costTxt;
    engine::Ref<engine::GameObject> redPoint;
};

class PetStoreItem : public engine::Component {
public:
    explicit PetStoreItem(PetStoreItemRefs refs = {}) : refs_(std::move(refs)) {}

    void Init(const StoreInfo& storeInfo);
    void RefreshDisplay();
    bool CanPurchase() const;
    void RefreshButtonState();
    void RefreshRedPoints();
    void OnPurchaseStoreClick();

    const StoreInfo& Info() const { return storeInfo_; }
    const PetStoreItemRefs& Refs() const { return refs_; }

protected:
    void OnEnable() override { RefreshDisplay(); }

private:
    PetStoreItemRefs refs_;
    StoreInfo storeInfo_;
    bool initialised_ = false;
};

class PetStoreUI : public CachedComponent {
public:
    // Makes one row under the list (the row template).
    using RowMaker = std::function<PetStoreItem&(engine::GameObject& list, std::size_t index)>;
    explicit PetStoreUI(RowMaker makeRow) : makeRow_(std::move(makeRow)) {}

    const std::vector<engine::Ref<PetStoreItem>>& Items() const { return storeItems_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    RowMaker makeRow_;
    std::vector<engine::Ref<PetStoreItem>> storeItems_;
};

}  // namespace bloomhold
