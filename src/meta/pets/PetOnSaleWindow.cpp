/*
 * Sells the pet on sale for stars or starts another trial of it after a rewarded video. Show looks
 * up the pet and its price and sets hasData_, which both buttons check before acting, while
 * isActive_ lets Update write the countdown. Buying ends the running trials, spends the stars and
 * hands the pet to the reward popup, in that order. The video path finishes later in
 * OnTrialVideoRewarded, which checks the window's state again.
 */
#include "meta/pets/PetOnSaleWindow.h"

#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "battle/pets/PetManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetDetailEnsureWindow.h"
#include "meta/pets/PetUi.h"
#include "meta/reward/RewardWindow.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

EventParams PetParam(std::int32_t petId) {
    return {{std::string(AnalyticsEvents::ParamPetId), std::to_string(petId)}};
}

}  // namespace

// Zero and negative times both give the fixed text, so a finished sale never shows a negative
// countdown.
std::string PetOnSaleWindow::TimeText(float secondsLeft) {
    if (secondsLeft > 0.0f) return "Time: " + CommonUtil::ToHourMinuteSecond(secondsLeft);
    return "Time: 00:00";
}

void PetOnSaleWindow::Start() {
    if (engine::Button* b = refs_.btnBuy.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnPurchaseClick(); });
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClose(); });
    if (engine::Button* b = refs_.btnOnceAgain.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnWatchAgainClick(); });
}

void PetOnSaleWindow::Show() {
    UIBaseWindow::Show();
    const GameSession& session = GameSession::Instance();
    // Cleared before the lookup, so a pet found in an earlier showing cannot be bought when this
    // one finds none.
    hasData_ = false;
    const std::int32_t onSale = PlayerProgress::Instance().PetOnSaleID.GetValue();
    // An id of -1 means no pet is on sale; the window still opens and counts down, but its buttons
    // have nothing to act on.
    if (onSale != -1) {
        const PetInfo* pet = ConfigTables::Get().petInfos.Find(onSale);
        const StoreInfo* store = ShopData::Instance().storeByPet.Find(onSale);
        if (pet == nullptr || store == nullptr) {
            Dbg::LogError("store data error");
            return;
        }
        petId_ = onSale;
        starCost_ = store->starCost;
        hasData_ = true;
        pet_ui::SetSprite(refs_.iconPet, "Atlas/Pet", pet->spriteName);
        SetLabel(refs_.textBefore, starCost_);
        // OnPurchaseClick computes the price with the same factor, so the label matches the
        // charge: a cost of 100 is offered at 80.
        SetLabel(refs_.textNow, BigNumberUtil::Multiply(starCost_, 0.8f));
    }
    isActive_ = true;
    Analytics::LogEvent(session.isTempPetEnded ? AnalyticsEvents::PopPetTryEndShow : AnalyticsEvents::PopPetOnSaleShow);
    // The button needs a trial that has ended and did not start from this window.
    // OnTrialVideoRewarded sets the second flag, so the trial it starts does not lead to another
    // offer.
    SetShown(refs_.btnOnceAgain, session.isTempPetEnded && !session.isTempPetFromSale);
}

void PetOnSaleWindow::Update() {
    if (!isActive_) return;
    const PetManager* manager = ExistingInstance<PetManager>();
    // Without a pet manager the time counts as 0, which shows the finished text.
    SetLabel(refs_.textPetOnSaleTime, TimeText(manager != nullptr ? manager->PetOnSaleLeftTime() : 0.0f));
}

void PetOnSaleWindow::OnPurchaseClick() {
    PlayBattleSound("Btnpress");
    if (!hasData_) {
        Dbg::LogWarning("PetOnSaleWindow: no pet on sale; nothing bought");
        return;
    }
    Analytics::LogEventWithParams(AnalyticsEvents::ShopPetOnSaleClick, PetParam(petId_));
    const PetCollection& pets = PetCollection::Instance();
    // A pet that is only on trial passes this check and can still be bought; a permanently owned
    // one is refused.
    if (pets.IsPetOwned(petId_) && !pets.TempUnlockPets.Contains(petId_)) {
        Dbg::LogWarning("PetOnSaleWindow: the pet on sale is owned already; nothing bought");
        return;
    }
    const std::string price = BigNumberUtil::Multiply(starCost_, 0.8f);
    // Amounts are number strings, so they are compared through BigNumberUtil. A balance equal to
    // the price is enough: 80 stars buy a pet priced at 80.
    if (BigNumberUtil::LessThan(PlayerProgress::Instance().CurStar.GetValue(), price)) {
        PetDetailEnsureWindow::ShowNeedMoreStars();
        return;
    }
    // Trials end only after the ownership and price checks, so a refused purchase leaves them
    // running.
    if (PetManager* manager = ExistingInstance<PetManager>()) manager->DestoryAllTempPet(false);
    Analytics::LogEventWithParams(AnalyticsEvents::ShopPet, PetParam(petId_));
    PlayerProgress::Instance().SpendStar(price);
    // A second click while the window is closing stops at the hasData_ check and spends nothing
    // more.
    hasData_ = false;  // one purchase per showing
    RewardWindow::Offer({"pet", std::to_string(petId_)});
    Analytics::LogEventWithParams(AnalyticsEvents::ShopPetOnSale, PetParam(petId_));
    Hide();
    isActive_ = false;
}

void PetOnSaleWindow::OnWatchAgainClick() {
    PlayBattleSound("Btnpress");
    if (!hasData_) return;
    AdService::ShowRewardedVideo(
        [self = engine::Ref<PetOnSaleWindow>(this)] {
            if (PetOnSaleWindow* window = self.Get()) window->OnTrialVideoRewarded();
        },
        PlacementIds::PetSale);
}

void PetOnSaleWindow::OnTrialVideoRewarded() {
    PetManager* manager = ExistingInstance<PetManager>();
    // The window may have been closed or the pet bought while the video ran, so the conditions are
    // tested again before any trial state changes.
    if (!IsShow() || !hasData_ || manager == nullptr) {
        Dbg::LogWarning("PetOnSaleWindow: a trial video finished with no sale on show; nothing started");
        return;
    }
    GameSession& session = GameSession::Instance();
    // The session records which pet is on trial and that it came from the sale before the
    // collection unlocks it and the manager places it.
    session.tempPetId = petId_;
    session.isTempPetFromSale = true;
    PetCollection::Instance().UnlockTrialPet(petId_);
    manager->UpTempPet(petId_);
    Analytics::LogEvent(AnalyticsEvents::VideoRewardPetTryEnd);
    Hide();
}

void PetOnSaleWindow::OnClose() {
    PlayBattleSound("BtnClose");
    Hide();
    // Stops Update from writing the countdown once the window is closed.
    isActive_ = false;
}

}  // namespace bloomhold
