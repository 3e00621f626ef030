#pragma once
// The drag bar of the pet screen ("Bar"): a list of the owned pets that stand on no place
// ("Bar/Choice/Content/<row>", PetChoiceItem) and the six places ("Bar/Places/Place1..6",
// PetPlaceItem). Both carry an EquipmentSlot, the drag handle: the player drags a pet from
// the list onto a place, from place to place, or from a place back onto the list.
//
// Drop rules (the pet dragged P, the handle under the finger at release S, its pet A):
// - S is no handle, or P is nobody (a drag from an empty place): nothing;
// - P on the list: onto a place, A (if any) goes down and P goes up; onto the list nothing;
// - P on a place: onto the list it goes down, onto an empty place it moves, onto another
//   pet the two swap; onto its own place nothing.
// - A locked place refuses every drop (it is bought first, on its place card).
// Every drag end clears the drag and raises GameSession::OnRedPointChanged; a change redraws
// the list and places and runs OnChanged (the screen redraws its cards and DPS).
// Handles with forbidX / forbidY refuse a mostly horizontal / vertical drag start; a list row
// hands a mostly vertical drag to the list's scroll view. A drop anywhere on the list's area
// counts as a drop on the list.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

class PetChoiceUI;

class EquipmentSlot : public CachedComponent,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    bool forbidX = false;
    bool forbidY = false;

    void Init(std::int32_t petId, std::int32_t slotId) {
        petId_ = petId;
        slotId_ = slotId;
    }
    std::int32_t PetId() const { return petId_; }
    std::int32_t SlotId() const { return slotId_; }
    // The bar this handle reports to (set by the bar).
    void SetBar(PetChoiceUI* bar);

    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    std::int32_t petId_ = -1;
    std::int32_t slotId_ = -1;
    engine::Ref<PetChoiceUI> bar_;
};

struct PetLookRefs {
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Image> icon, starMask, starBorder;
    std::vector<engine::Ref<engine::GameObject>> starMark;
};

// One owned pet on no place.
class PetChoiceItem : public CachedComponent,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    explicit PetChoiceItem(PetLookRefs refs = {}) : refs_(std::move(refs)) {}
    void Init(std::int32_t petId);
    std::int32_t PetId() const { return petId_; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    engine::GameObject* ScrollView() const;  // three levels up

    PetLookRefs refs_;
    std::int32_t petId_ = -1;
    bool isPassingDrag_ = false;
};

// One of the six places.
class PetPlaceItem : public CachedComponent {
public:
    explicit PetPlaceItem(PetLookRefs refs = {}) : refs_(std::move(refs)) {}
    void Init(std::int32_t slot);
    void RefreshDisplay();
    std::int32_t SlotId() const { return slotId_; }

protected:
    void OnEnable() override { RefreshDisplay(); }

private:
    PetLookRefs refs_;
    std::int32_t slotId_ = 0;
};

struct PetChoiceUIRefs {
    engine::Ref<engine::GameObject> selectPetTr;  // the dragged picture
    engine::Ref<engine::Image> selectPetIcon, selectMask;
    std::vector<engine::Ref<engine::GameObject>> selectStars;
    engine::Ref<engine::GameObject> petChoiceContent;
    engine::Ref<engine::GameObject> petPlaceContent;
    engine::Ref<EquipmentSlot> listHandle;  // the list's own area (slot 0): a drop there takes the pet down
    // Makes one list row under the content (the row template).
    std::function<PetChoiceItem&(engine::GameObject& content)> makeRow;
    // Where the list's rows stand: the first, then one step further each (canvas units).
    engine::Vec2 rowStart{};
    engine::Vec2 rowStep{150.0f, 0.0f};
};

class PetChoiceUI : public CachedComponent {
public:
    explicit PetChoiceUI(PetChoiceUIRefs refs = {}) : refs_(std::move(refs)) {}

    // Added to the finger's point (canvas units) for the dragged picture.
    engine::Vec2 selectOffset{0.0f, 100.0f};
    // Run after a drop changed the pets' places.
    std::function<void()> OnChanged;

    void FillChoiceList();
    void RefreshWindow();
    void DownPet(std::int32_t petId);
    void SelectPet(std::int32_t petId);
    void UnselectPet(std::int32_t petId);

    // The dragged picture follows the finger (screen point).
    void MovePicture(engine::Vec2 screen);

    bool IsDragging() const { return isDragging_; }
    // The pets of the list rows shown, in order.
    std::vector<std::int32_t> ListedPets() const;
    const std::vector<engine::Ref<PetPlaceItem>>& Places() const { return placeItems_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReleaseRows();
    void FindPlaces();

    PetChoiceUIRefs refs_;
    std::vector<engine::Ref<PetChoiceItem>> rows_;  // made so far; the first `shown_` are in use
    std::size_t shown_ = 0;
    std::vector<engine::Ref<PetPlaceItem>> placeItems_;
    bool isDragging_ = false;
};

}  // namespace bloomhold
