#pragma once
// PetCard: one pet's card on the pet screens: name, picture, rarity frame ("pet_stage_<star>"),
// level, three bars (power, attack, speed) and a lock for pets not owned for good. A click
// runs the card's action, hands the pet to the detail popup (GameSession::detailPetId) and
// opens PetDetailWindow.
//
// Bars: a group of n segments with value v (0..1) shows segment i when i <= round(n x v),
// halves to even, so segment 0 always shows. A pet not owned, or owned only on trial, shows
// locked: background "pet_card1", lock part, level "0", no up flag; otherwise "pet_card", its
// stored level and the up flag while it stands on a slot.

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

struct PetCardRefs {
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Image> imagePet;
    engine::Ref<engine::Image> imageStarBorder;
    engine::Ref<engine::Image> imageBG;
    engine::Ref<engine::GameObject> objPWRGroup;  // bar groups: their children are the segments
    engine::Ref<engine::GameObject> objATKGroup;
    engine::Ref<engine::GameObject> objSPDGroup;
    engine::Ref<engine::GameObject> objLockPart;
    engine::Ref<engine::GameObject> objUpFlag;
    engine::Ref<engine::Button> btnSelf;
};

class PetCard : public CachedComponent {
public:
    explicit PetCard(PetCardRefs refs = {}) : refs_(std::move(refs)) {}

    // Shows the pet; with `clickDisabled` the card's button takes no presses.
    void SetData(std::int32_t petId, bool clickDisabled);
    void OnCardClick();

    // Run by a click, before the detail popup opens (replaced, never added to).
    std::function<void()> OnClickSelfAction;

    std::int32_t PetId() const { return petId_; }
    bool IsLockedLook() const { return locked_; }
    // Segments shown by a bar of n segments at value v.
    static int ShownSegments(int n, float value);
    const PetCardRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    PetCardRefs refs_;
    std::int32_t petId_ = -1;
    bool locked_ = true;
};

}  // namespace bloomhold
