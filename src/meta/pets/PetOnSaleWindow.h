#pragma once
// PetOnSaleWindow (Popup): the pet on sale ("PetOnSaleID") at 0.8 of its star-store price for
// the sale's time, with the full price beside it and "Time: H:MM:SS" counting down (the pet
// manager's sale countdown, real time; "Time: 00:00" once it is over). Opened by the main
// screen's sale entry and when a trial pet's time runs out.
//
// - "BtnBuy": short of stars shows the toast "Need more stars." and stays; otherwise every
//   trial pet ends, the stars are spent and the pet goes to the reward popup.
// - "BtnOnceAgain" (only after a trial pet's time ran out, and not after a trial started here):
//   one more trial of the pet for a rewarded video (placement 24), placed at once.
// - "BtnClose" closes it.
// Without sale data (no pet on sale, or no store row for it: "store data error") the buttons
// do nothing.

#include <cstdint>
#include <string>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct PetOnSaleWindowRefs {
    engine::Ref<engine::Button> btnClose, btnBuy, btnOnceAgain;
    engine::Ref<engine::Text> textBefore, textNow, textPetOnSaleTime;
    engine::Ref<engine::Image> iconPet;
};

class PetOnSaleWindow : public UIBaseWindow {
public:
    explicit PetOnSaleWindow(PetOnSaleWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PetOnSaleWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void OnPurchaseClick();
    void OnWatchAgainClick();
    void OnTrialVideoRewarded();
    void OnClose();

    // "Time: " and the seconds left as H:MM:SS, or "Time: 00:00" when none are left.
    static std::string TimeText(float secondsLeft);
    std::int32_t PetId() const { return petId_; }
    const PetOnSaleWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void Update() override;

private:
    PetOnSaleWindowRefs refs_;
    std::int32_t petId_ = -1;
    std::string starCost_;
    bool hasData_ = false;
    bool isActive_ = false;
};

}  // namespace bloomhold
