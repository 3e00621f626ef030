#pragma once
// PetViewItem: one pet of the pet screen's grid: its card and the one button its state offers
// (PetCollection::GetPetButtonState): upgrade with diamonds ("BtnUpgrade", pressable only when
// affordable, "Max" at the level cap), the free video upgrade ("BtnWatchVideo", once per pet),
// buy with stars ("BtnBuy", opens PetDetailEnsureWindow), where to find it ("BtnSource"), and in
// select mode "BtnSelect", which puts the pet on the place card chosen before
// (GameSession::selectedSlotIndex).
//
// - The diamond upgrade re-checks GameSession::CanUpgradePet, so a stale button does nothing.
// - The video upgrade (placement 11) stores "watchVideoUpgradePet<id - 1>" and upgrades once;
//   a completion for a pet whose key was already stored, or at the level cap, upgrades
//   nothing. The detail popup showing the pet is refreshed when the reward arrives.
// - Selecting takes the pet off its own slot and whatever stood on the chosen one, then puts
//   it there through the pet manager.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/stores/PetCollection.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bloomhold {

class PetCard;

struct PetViewItemRefs {
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnWatchVideo;
    engine::Ref<engine::Button> btnSource;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<PetCard> petCard;
    engine::Ref<engine::Text> textBuyPrice;
    engine::Ref<engine::Text> textUpgradeCost;
    engine::Ref<engine::Text> textSource;
    engine::Ref<engine::Text> textWatchVieo;
};

class PetViewItem : public engine::Component {
public:
    explicit PetViewItem(PetViewItemRefs refs = {}) : refs_(std::move(refs)) {}

    void SetData(std::int32_t petId);
    void RefreshButtonState();
    // Select mode: the select button for owned pets (trial pets included), no upgrade button.
    void EnterSelect(bool on);
    // Points the detail popup's three actions at this view.
    void BindDetailActions();

    void OnUpgradeClick();
    void OnWatchVideoClick();
    void OnVideoRewarded();
    void OnBuyClick();
    void OnSourceClick();
    void OnSelectClick();

    // Run after a pet was placed from this view (replaced by the window).
    std::function<void()> OnClickSelectAction;
    // Run after an upgrade (added to by the window).
    std::vector<std::function<void()>> OnClickRefreshAction;

    std::int32_t PetId() const { return petId_; }
    PetButtonState ButtonState() const { return buttonState_; }
    const PetViewItemRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void RaiseRefresh();

    PetViewItemRefs refs_;
    std::int32_t petId_ = -1;
    PetButtonState buttonState_ = PetButtonState::Null;
};

}  // namespace bloomhold
