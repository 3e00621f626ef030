#pragma once
// The six place cards of the pet screen ("Slots/Slot1..6").
//
// PetArrangeCardBG: one place. SetData re-reads its lock (pet_slots) and its pet. A locked
// card shows the lock and its star price and a click opens the place purchase
// (PetDetailEnsureWindow, target EGrid). An open card shows the add mark, its pet (the card
// part PetArrangeCard) and the new badge while the place is in GameSession::newSlots; a click
// sets GameSession::selectedSlotIndex and runs OnClickGridAction (the screen's select mode),
// and shows the take-down part when a pet stands there. A trial pet can be neither replaced nor
// taken down from its card ("can not down"). The take-down button ("BtnDown") takes the pet
// off and runs OnClickDownAction. A pet found on a locked place (stored by an older version)
// is taken off through the pet manager with the error "do not have this pos remove data
// already".

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

// The name-and-picture part of a place card.
class PetArrangeCard : public engine::Component {
public:
    PetArrangeCard(engine::Ref<engine::Image> imagePet, engine::Ref<engine::Text> nameTxt)
        : imagePet_(std::move(imagePet)), nameTxt_(std::move(nameTxt)) {}
    // -1 hides the part.
    void SetData(std::int32_t petId);

private:
    engine::Ref<engine::Image> imagePet_;
    engine::Ref<engine::Text> nameTxt_;
};

struct PetArrangeCardBGRefs {
    std::int32_t index = 0;  // the slot, 1..6
    engine::Ref<engine::GameObject> objLockImage, objADDImage, objNewImage;
    engine::Ref<engine::GameObject> downPart;  // holds btnDown
    engine::Ref<engine::Button> btnDown;
    engine::Ref<engine::Text> textStarCount;
    engine::Ref<PetArrangeCard> petArrangeCard;
};

class PetArrangeCardBG : public CachedComponent {
public:
    explicit PetArrangeCardBG(PetArrangeCardBGRefs refs = {}) : refs_(std::move(refs)) {}

    void SetData();
    void OnClickGrid();
    void OnClickDown();

    std::function<void()> OnClickGridAction;
    std::function<void()> OnClickDownAction;

    std::int32_t Index() const { return refs_.index; }
    std::int32_t PetId() const { return mPetID_; }
    bool IsLocked() const { return isLocked_; }
    const PetArrangeCardBGRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void RefreshLock();
    void RefreshPet(std::int32_t slot);

    PetArrangeCardBGRefs refs_;
    std::int32_t mPetID_ = -1;
    bool isLocked_ = true;
};

}  // namespace bloomhold
