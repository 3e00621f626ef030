/*
 * Binds one grid cell to a pet and carries out what its buttons ask for. SetData stores the pet
 * id, fills the card and picks the button; the click handlers then work on that stored id.
 * Upgrades and placing go through the scene's PetManager, while buying only records a target in
 * GameSession and opens another window. After an upgrade the cell refreshes itself first and then
 * runs the window's refresh actions. EnterSelect relies on the state cached by RefreshButtonState,
 * so it has to come after it.
 */
#include "meta/pets/PetViewItem.h"

#include <algorithm>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "battle/pets/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetButtons.h"
#include "meta/pets/PetCard.h"
#include "meta/pets/PetDetailWindow.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

}  // namespace

// The handlers read petId_ when clicked, not when bound, so a later SetData with another pet needs
// no new listeners. Buttons that are absent are skipped.
void PetViewItem::Start() {
    auto listen = [this](const engine::Ref<engine::Button>& button, void (PetViewItem::*handler)()) {
        if (engine::Button* b = button.Get()) CommonUtil::AddClickListener(*b, *this, [this, handler] { (this->*handler)(); });
    };
    listen(refs_.btnUpgrade, &PetViewItem::OnUpgradeClick);
    listen(refs_.btnWatchVideo, &PetViewItem::OnWatchVideoClick);
    listen(refs_.btnBuy, &PetViewItem::OnBuyClick);
    listen(refs_.btnSource, &PetViewItem::OnSourceClick);
    listen(refs_.btnSelect, &PetViewItem::OnSelectClick);
}

void PetViewItem::SetData(std::int32_t petId) {
    petId_ = petId;
    if (PetCard* card = refs_.petCard.Get()) {
        card->SetData(petId, false);
        // The card keeps this callback, so it holds a Ref and looks the view up again on each
        // click; a raw pointer could outlive the view.
        card->OnClickSelfAction = [self = engine::Ref<PetViewItem>(this)] {
            if (PetViewItem* view = self.Get()) view->BindDetailActions();
        };
    }
    RefreshButtonState();
}

void PetViewItem::RefreshButtonState() {
    // A refresh leaves select mode for this cell: EnterSelect(true) has to be called again
    // afterwards to bring the select button back.
    SetShown(refs_.btnSelect, false);
    buttonState_ = ShowPetButtons({refs_.btnUpgrade, refs_.btnWatchVideo, refs_.btnBuy, refs_.btnSource,
                                    refs_.textUpgradeCost, refs_.textWatchVieo, refs_.textBuyPrice, refs_.textSource},
                                   petId_);
}

// Leaving select mode shows the upgrade button only if the cached state is one of the two upgrade
// states. A pet in the buy state, for example, gets no upgrade button from either call. The video,
// buy and source buttons are left as they are.
void PetViewItem::EnterSelect(bool on) {
    SetShown(refs_.btnSelect, on && PetCollection::Instance().IsPetOwned(petId_));
    SetShown(refs_.btnUpgrade, !on && (buttonState_ == PetButtonState::EUpgradeCan ||
                                       buttonState_ == PetButtonState::EUpgradeNotCan));
}

// The three actions are static members of PetDetailWindow, one set for all views, so the view
// bound last receives the popup's clicks. Each lambda looks its view up again and does nothing
// once it is gone.
void PetViewItem::BindDetailActions() {
    const engine::Ref<PetViewItem> self(this);
    PetDetailWindow::OnClickBuyAction = [self] {
        if (PetViewItem* view = self.Get()) view->OnBuyClick();
    };
    PetDetailWindow::OnClickUpgradeAction = [self] {
        if (PetViewItem* view = self.Get()) view->OnUpgradeClick();
    };
    PetDetailWindow::OnClickWatchVideoAction = [self] {
        if (PetViewItem* view = self.Get()) view->OnWatchVideoClick();
    };
}

void PetViewItem::RaiseRefresh() {
    // A copy: a refresh may rebind this very view.
    const std::vector<std::function<void()>> actions = OnClickRefreshAction;
    for (const auto& action : actions)
        if (action) action();
}

void PetViewItem::OnUpgradeClick() {
    GameSession& session = GameSession::Instance();
    if (!session.CanUpgradePet(petId_)) return;
    PlayBattleSound("LvUp");
    // Read before UpgradePet, so the amount spent is the one in force before the level changes.
    const std::string cost = PetCollection::Instance().GetPetUpgradeCost(petId_);
    PetManager* manager = ExistingInstance<PetManager>();
    // Checked before anything is changed, so without a manager no diamonds are spent.
    if (manager == nullptr) {
        Dbg::LogError("PetViewItem: no pet manager in the scene, nothing upgraded");
        return;
    }
    manager->UpgradePet(petId_);
    PlayerProgress::Instance().SpendDiamond(cost);
    // Comes after both the upgrade and the spending, so the button is chosen from the new level
    // and the remaining diamonds.
    RefreshButtonState();
    session.OnRedPointChanged.Raise();
    RaiseRefresh();
}

void PetViewItem::OnWatchVideoClick() {
    AdService::ShowRewardedVideo(
        [self = engine::Ref<PetViewItem>(this)] {
            if (PetViewItem* view = self.Get()) view->OnVideoRewarded();
        },
        PlacementIds::PetUpgrade1);
}

void PetViewItem::OnVideoRewarded() {
    Analytics::LogEvent(AnalyticsEvents::VideoRewardLvPets);
    const PetCollection& pets = PetCollection::Instance();
    const std::string key = PetCollection::VideoUpgradeKey(petId_);
    // The free upgrade is once per pet: a second completion (a stale button, the detail popup)
    // grants nothing more.
    const bool usedBefore = engine::Prefs::Current().HasKey(key);
    if (pets.IsPetOwned(petId_)) engine::Prefs::Current().SetInt(key, 1);
    PetManager* manager = ExistingInstance<PetManager>();
    if (!usedBefore && pets.IsPetOwned(petId_) && !GameSession::Instance().IsPetMaxLevel(petId_) && manager != nullptr) {
        manager->UpgradePet(petId_);
        RefreshButtonState();
    }
    // Runs even when nothing was granted, so the listeners still redraw.
    RaiseRefresh();
    // The popup is refreshed after the upgrade, and only while it is open on this same pet.
    if (auto ui = UIManager::Instance())
        if (auto* detail = ui->GetWindow<PetDetailWindow>(WindowName::PetDetailWindow))
            if (detail->IsShow() && detail->PetId() == petId_) detail->RefreshAfterReward();
}

void PetViewItem::OnBuyClick() {
    Dbg::Log("click buy");
    GameSession& session = GameSession::Instance();
    // Both purchase fields are set before the window is shown, so they are already in place when
    // it opens. Nothing is paid here.
    session.purchaseTargetId = petId_;
    session.purchaseTarget = PurchaseTarget::EPet;
    if (auto ui = UIManager::Instance()) ui->ShowWindow(WindowName::PetDetailEnsureWindow);
}

void PetViewItem::OnSourceClick() { Dbg::Log("click source"); }

void PetViewItem::OnSelectClick() {
    PetManager* manager = ExistingInstance<PetManager>();
    if (manager == nullptr) {
        Dbg::LogError("PetViewItem: no pet manager in the scene, nothing placed");
        return;
    }
    GameSession& session = GameSession::Instance();
    const PetCollection& pets = PetCollection::Instance();
    const std::int32_t slot = session.selectedSlotIndex;
    // Example: pet 5 stands on slot 2 and slot 4, held by pet 7, was chosen. Pet 5 is taken down
    // first, then pet 7, and UpPet puts pet 5 on slot 4.
    if (pets.ActivePets.ContainsKey(petId_)) manager->DownPet(petId_);
    for (const auto& [pet, at] : pets.ActivePets.GetValue())
        if (at == slot) manager->DownPet(pet);
    std::erase(session.newSlots, slot);
    manager->UpPet(petId_, slot);
    // Called last, so the listener sees the finished placement.
    if (OnClickSelectAction) OnClickSelectAction();
}

}  // namespace bloomhold
