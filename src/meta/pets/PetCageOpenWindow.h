#pragma once
// PetCageOpenWindow (Popup): the pet of a touched pet cage (GameSession::cagePetId), offered as
// a trial pet for a rewarded video (placement 23, "BtnUnLock"); on completion the pet becomes a
// trial pet, is placed at once by the pet manager and its countdown starts, and the sale popup
// may again offer one more trial when that trial ends. "BtnClose" gives the offer up.
// It holds one game-time pause from a showing with a pet to its closing; a showing without a
// pet ("pet id is null data,return") pauses nothing and so resumes nothing. A video that ends
// after the popup closed starts nothing.

#include <cstdint>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace bloomhold {

struct PetCageOpenWindowRefs {
    engine::Ref<engine::Button> btnClose, btnUnLock;
    engine::Ref<engine::Image> imagePet;
};

class PetCageOpenWindow : public UIBaseWindow {
public:
    explicit PetCageOpenWindow(PetCageOpenWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PetCageOpenWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void Hide() override;
    void OnUnlockClick();
    void OnCageVideoRewarded();

    bool HoldsPause() const { return holdsPause_; }
    const PetCageOpenWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    PetCageOpenWindowRefs refs_;
    bool holdsPause_ = false;
};

}  // namespace bloomhold
