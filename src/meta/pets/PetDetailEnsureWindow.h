#pragma once
// PetDetailEnsureWindow (Popup): confirms a purchase with stars ("CurStar"), of a pet (its
// card, click disabled, and its star price: the store's, 0.8 of it for the pet on sale) or of
// a locked pet place ("Place For Pets" and the place's price). The opener writes
// GameSession::purchaseTarget and purchaseTargetId (pet id or slot) before showing it.
//
// "BtnBuy":
// - a place: the stars are spent, "PetArrangeCard_Pos_<slot>" becomes 0, the slot joins
//   GameSession::newSlots, the popup closes and OnBuyGridAction runs;
// - a pet: the stars are spent, the pet goes to the reward popup as the pending reward (it is
//   granted when that popup has opened), OnBuyPetAction runs and the popup closes;
// - short of stars: the toast "Need more stars." (SlideToastWindow) and the popup stays.
// A place already bought, or a pet already owned for good, is refused without spending (a
// second press of a stale popup buys nothing twice). No target logs "data error , return!".

#include <cstdint>
#include <functional>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

class PetCard;

struct PetDetailEnsureWindowRefs {
    engine::Ref<engine::Button> btnClose, btnBuy;
    engine::Ref<PetCard> mPetCard;
    engine::Ref<engine::GameObject> objPet, objGrid;
    engine::Ref<engine::Text> textTitle, textPetPrice, textGridCost;
};

class PetDetailEnsureWindow : public UIBaseWindow {
public:
    explicit PetDetailEnsureWindow(PetDetailEnsureWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PetDetailEnsureWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void OnPurchaseClick();

    // Run after a place / a pet was bought (set by the pet screen, process-wide).
    static std::function<void()> OnBuyGridAction;
    static std::function<void()> OnBuyPetAction;

    // Shows the toast "Need more stars." (shared with the sale popup).
    static void ShowNeedMoreStars();
    // The pet was bought and waits in the reward popup to be granted.
    static bool IsPetPurchaseWaiting(std::int32_t petId);

    const PetDetailEnsureWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void BuyGrid();
    void BuyPet();

    PetDetailEnsureWindowRefs refs_;
    std::int32_t petId_ = -1;
    std::int32_t slotToBuy_ = 0;
};

}  // namespace bloomhold
