/*
 * Works out the coins earned while away, shows them and pays them, plain or doubled after a video.
 * Show computes the reward, makes a new paid mark and takes the pause; both claims end in
 * OnOfflineClaim, which sets the mark and resets the offline time. Closing without a claim leaves
 * that time as it is.
 */
#include "meta/offline/OfflineWindow.h"

#include <algorithm>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/reward/RewardWindow.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;

}  // namespace

std::string OfflineWindow::RewardFor(int offlineSeconds, const std::string& missionCoins) {
    // Only full half hours count, up to kMaxHours: below that cap, 5400 seconds are 1.5 hours or 3
    // half hours, so mission coins of 100 give 300 before the division by 10. Negative time counts
    // as 0.
    const float hours = std::min(static_cast<float>(offlineSeconds) / 3600.0f, kMaxHours);
    const int halfHours = std::max(static_cast<int>(2.0f * hours), 0);
    return BigNumberUtil::Divide(BigNumberUtil::Multiply(missionCoins, std::to_string(halfHours)), "10", "1");
}

void OfflineWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCloseClick(); });
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClaimClick(); });
    if (engine::Button* b = refs_.btnMultiClaim.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnDoubleClaimClick(); });
}

void OfflineWindow::Show() {
    UIBaseWindow::Show();
    PlayBattleSound("UiPop");
    offlineReward_ = RewardFor(PlayerProgress::Instance().OfflineSeconds.GetValue(),
                               ConfigTables::Get().GetMissionCoinReward());
    // Each opening gets its own mark, shared by its two claim buttons.
    paid_ = std::make_shared<bool>(false);
    SetLabel(refs_.rewardTxt, "X " + BigNumberUtil::ToUnitString(offlineReward_));
    SetLabel(refs_.rewardDoubleTxt, BigNumberUtil::ToUnitString(BigNumberUtil::Multiply(offlineReward_, "2")));
    pause_.Take();
}

void OfflineWindow::Hide() {
    // A second Hide stops here, so the pause is released only for a popup that was showing.
    if (!IsShow()) return;
    UIBaseWindow::Hide();
    pause_.Release();
}

void OfflineWindow::OnCloseClick() {
    PlayBattleSound("BtnClose");
    Hide();
}

void OfflineWindow::OnClaimClick() {
    PlayBattleSound("Btnpress");
    OnOfflineClaim(paid_, offlineReward_);
}

void OfflineWindow::OnDoubleClaimClick() {
    PlayBattleSound("Btnpress");
    if (!paid_ || *paid_) return;
    // The mark and the doubled amount are captured at the press, so a later opening does not alter
    // what this video pays.
    AdService::ShowRewardedVideo(
        [self = engine::Ref<OfflineWindow>(this), paid = paid_, doubled = BigNumberUtil::Multiply(offlineReward_, "2")] {
            if (OfflineWindow* window = self.Get()) window->OnOfflineClaim(paid, doubled);
        },
        PlacementIds::OfflineDouble);
}

void OfflineWindow::OnOfflineClaim(const std::shared_ptr<bool>& paid, const std::string& reward) {
    if (!paid || *paid) return;
    *paid = true;
    PlayerProgress& progress = PlayerProgress::Instance();
    progress.OfflineSeconds.SetValue(0);
    progress.LastClaimOfflineTime.SetValue(engine::WallClock::NowLocal());
    RewardWindow::Offer({"coin", reward});
    // Compares the pointers, not the values: a claim from an earlier opening leaves the present
    // popup open.
    if (paid == paid_) Hide();
}

}  // namespace bloomhold
