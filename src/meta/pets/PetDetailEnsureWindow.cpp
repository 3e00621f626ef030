/*
 * Confirms spending stars on either a pet or a place. Show reads the target from GameSession,
 * keeps its id and switches between the two halves of the layout; the buy button then reads the
 * kind of target again and goes on to the matching purchase. Both purchases check for a repeat
 * first, then the price, and only then spend. The static actions tell the code that set them about
 * a finished purchase.
 */
#include "meta/pets/PetDetailEnsureWindow.h"

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/pets/PetManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/core/ProcessState.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetCard.h"
#include "meta/pets/PetSlots.h"
#include "meta/reward/RewardWindow.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "screens/tips/SlideToastWindow.h"

namespace bloomhold {

std::function<void()> PetDetailEnsureWindow::OnBuyGridAction;
std::function<void()> PetDetailEnsureWindow::OnBuyPetAction;

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

// Star amounts are big numbers kept as text, so they are compared through BigNumberUtil; a balance
// equal to the price is enough.
bool HasStars(const std::string& price) {
    return BigNumberUtil::GreaterOrEqual(PlayerProgress::Instance().CurStar.GetValue(), price);
}

// The actions are static and can outlive the screen that set them; this empties both, and the
// purchases skip an empty action.
const ProcessReset kForgetActions{[] {
    PetDetailEnsureWindow::OnBuyGridAction = nullptr;
    PetDetailEnsureWindow::OnBuyPetAction = nullptr;
}};

}  // namespace

// A pet reward carries the pet's id as text in rewardCount, so pet 7 is looked for as "pet" with
// "7". The queue is searched first, then the reward popup on screen, whose reward counts as
// waiting only until the pet is owned.
bool PetDetailEnsureWindow::IsPetPurchaseWaiting(std::int32_t petId) {
    const RewardInfo pet{"pet", std::to_string(petId)};
    auto same = [&pet](const RewardInfo& r) { return r.rewardType == pet.rewardType && r.rewardCount == pet.rewardCount; };
    for (const RewardInfo& queued : RewardWindow::RewardsData)
        if (same(queued)) return true;
    auto ui = UIManager::Instance();
    const auto* popup = ui ? ui->GetWindow<RewardWindow>(WindowName::RewardWindow) : nullptr;
    return popup != nullptr && popup->IsShow() && popup->RewardType() == "pet" && popup->RewardCount() == pet.rewardCount &&
           !PetCollection::Instance().IsPetOwned(petId);
}

void PetDetailEnsureWindow::ShowNeedMoreStars() {
    SlideToastWindow::Toast("Need more stars.");
}

void PetDetailEnsureWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { Hide(); });
    if (engine::Button* b = refs_.btnBuy.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnPurchaseClick(); });
}

void PetDetailEnsureWindow::Show() {
    UIBaseWindow::Show();
    const GameSession& session = GameSession::Instance();
    // Both halves are set in either case, because the same popup may have shown the other kind
    // before.
    switch (session.purchaseTarget) {
        case PurchaseTarget::Null:
            Dbg::LogError("data error , return!");
            return;
        case PurchaseTarget::EPet:
            SetShown(refs_.objPet, true);
            SetShown(refs_.objGrid, false);
            petId_ = session.purchaseTargetId;
            SetLabel(refs_.textTitle, PetCollection::Instance().GetPetName(petId_));
            SetLabel(refs_.textPetPrice, PetCollection::Instance().GetPetStarPrice(petId_));
            if (PetCard* card = refs_.mPetCard.Get()) card->SetData(petId_, true);
            return;
        case PurchaseTarget::EGrid:
            SetShown(refs_.objPet, false);
            SetShown(refs_.objGrid, true);
            slotToBuy_ = session.purchaseTargetId;
            SetLabel(refs_.textTitle, "Place For Pets");
            SetLabel(refs_.textGridCost, PetCollection::Instance().GetSlotUnlockCost(slotToBuy_));
            return;
    }
}

// The kind comes from the session at the moment of the press but the id from the last Show, so
// purchaseTarget has to stay unchanged while the popup is open.
void PetDetailEnsureWindow::OnPurchaseClick() {
    switch (GameSession::Instance().purchaseTarget) {
        case PurchaseTarget::EGrid:
            BuyGrid();
            return;
        case PurchaseTarget::EPet:
            BuyPet();
            return;
        case PurchaseTarget::Null:
            Dbg::LogError("data error , return!");
            return;
    }
}

void PetDetailEnsureWindow::BuyGrid() {
    if (!pet_slots::IsLocked(slotToBuy_)) {
        Dbg::LogWarning("PetDetailEnsureWindow: place " + std::to_string(slotToBuy_) + " is open already; nothing bought");
        Hide();
        return;
    }
    const std::string price = PetCollection::Instance().GetSlotUnlockCost(slotToBuy_);
    if (!HasStars(price)) {
        ShowNeedMoreStars();
        return;
    }
    PlayerProgress::Instance().SpendStar(price);
    // The purchase is recorded in full before the action runs, so a redraw started by the action
    // finds it finished.
    engine::Prefs::Current().SetInt(PetManager::kSlotKeyPrefix + std::to_string(slotToBuy_), 0);
    GameSession::Instance().newSlots.push_back(slotToBuy_);
    Hide();
    if (OnBuyGridAction) OnBuyGridAction();
    Analytics::LogEvent(AnalyticsEvents::BuyPetRoom);
}

void PetDetailEnsureWindow::BuyPet() {
    const PetCollection& pets = PetCollection::Instance();
    // A pet unlocked only for a time may still be bought. The waiting test covers the gap between
    // payment and grant, when the pet is paid for but IsPetOwned does not say so yet.
    if ((pets.IsPetOwned(petId_) && !pets.TempUnlockPets.Contains(petId_)) || IsPetPurchaseWaiting(petId_)) {
        Dbg::LogWarning("PetDetailEnsureWindow: pet " + std::to_string(petId_) + " is owned already; nothing bought");
        Hide();
        return;
    }
    const std::string price = pets.GetPetStarPrice(petId_);
    if (!HasStars(price)) {
        ShowNeedMoreStars();
        return;
    }
    Analytics::LogEventWithParams(AnalyticsEvents::ShopPet,
                                  {{std::string(AnalyticsEvents::ParamPetId), std::to_string(petId_)}});
    PlayerProgress::Instance().SpendStar(price);
    // Offered before the action runs, so the action already finds the pet handed over to the
    // reward popup.
    RewardWindow::Offer({"pet", std::to_string(petId_)});
    if (OnBuyPetAction) OnBuyPetAction();
    Hide();
}

}  // namespace bloomhold
