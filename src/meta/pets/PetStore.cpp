/*
 * Fills the star store with one row per store entry and handles the purchase. PetStoreUI::Start
 * makes the rows and hands each its entry through Init, which draws the row and subscribes it to
 * the events that redraw it. CanPurchase is the one test behind the button, the red point and the
 * press itself, so the three follow the same rule.
 */
#include "meta/pets/PetStore.h"

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetDetailEnsureWindow.h"
#include "meta/pets/PetUi.h"
#include "meta/reward/RewardWindow.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

void PetStoreItem::Init(const StoreInfo& storeInfo) {
    storeInfo_ = storeInfo;
    // Must be set before RefreshDisplay, which returns at once without it.
    initialised_ = true;
    RefreshDisplay();
    PetCollection& pets = PetCollection::Instance();
    pets.OnPetUnlocked.Subscribe(*this, [this] { RefreshDisplay(); });
    pets.OnTrialPetUnlocked.Subscribe(*this, [this] { RefreshDisplay(); });
    if (engine::Button* b = refs_.btnPurchase.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnPurchaseStoreClick(); });
    gameObject().SetActive(true);
    GameSession::Instance().OnRedPointChanged.Subscribe(*this, [this] { RefreshRedPoints(); });
}

void PetStoreItem::RefreshDisplay() {
    // OnEnable can run before Init, when storeInfo_ holds no entry yet.
    if (!initialised_) return;
    // For an unknown pet the look is left alone, but price, button and red point are still
    // refreshed.
    if (const PetInfo* pet = ConfigTables::Get().petInfos.Find(storeInfo_.petId)) {
        pet_ui::SetSprite(refs_.icon, pet->atlasName, pet->spriteName);
        pet_ui::SetRarityColour(refs_.mask, pet->star, false);
        pet_ui::SetRarityColour(refs_.border, pet->star, true);
        pet_ui::ShowStars(refs_.stars, pet->star);
    }
    null_safe::SetLabel(refs_.costTxt, storeInfo_.starCost);
    RefreshButtonState();
    RefreshRedPoints();
}

bool PetStoreItem::CanPurchase() const {
    return !PetCollection::Instance().IsPetOwned(storeInfo_.petId) &&
           BigNumberUtil::GreaterOrEqual(PlayerProgress::Instance().CurStar.GetValue(), storeInfo_.starCost);
}

void PetStoreItem::RefreshButtonState() { null_safe::SetPressable(refs_.btnPurchase, CanPurchase()); }

void PetStoreItem::RefreshRedPoints() { null_safe::SetShown(refs_.redPoint, CanPurchase()); }

void PetStoreItem::OnPurchaseStoreClick() {
    PlayBattleSound("Btnpress");
    // Tested again on the press, because a change of stars alone does not redraw the row and the
    // button may be out of date. The second test covers a pet that is paid for but not yet owned.
    if (!CanPurchase() || PetDetailEnsureWindow::IsPetPurchaseWaiting(storeInfo_.petId)) return;
    Analytics::LogEventWithParams(AnalyticsEvents::ShopPet,
                                  {{std::string(AnalyticsEvents::ParamPetId), std::to_string(storeInfo_.petId)}});
    PlayerProgress::Instance().SpendStar(storeInfo_.starCost);
    RewardWindow::Offer({"pet", std::to_string(storeInfo_.petId)});
    // The event comes back to the rows through the subscription made in Init and redraws their red
    // points.
    Invoke("RaiseRedPointChanged", [] { GameSession::Instance().OnRedPointChanged.Raise(); }, 0.3);
}

void PetStoreUI::Start() {
    // Calling an empty std::function would throw.
    if (!makeRow_) return;
    const std::vector<StoreInfo>& list = ShopData::Instance().storeList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        PetStoreItem& item = makeRow_(gameObject(), i);
        item.Init(list[i]);
        storeItems_.emplace_back(&item);
    }
}

void PetStoreUI::OnEnable() {
    // Before Start the list is empty, and a row that no longer exists gives null and is skipped.
    for (const auto& item : storeItems_)
        if (PetStoreItem* i = item.Get()) i->RefreshButtonState();
}

}  // namespace bloomhold
