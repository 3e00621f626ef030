/*
 * Presents one tapped box and pays it out through a single gate. Show copies the reward from
 * GameSession into a shared BoxClaim, and both claim buttons end in GrantBox, one directly and one
 * through the video callback. The granted flag travels with the box and not with the window, so a
 * late report is judged by the box it was asked for.
 */
#include "meta/dropbox/DropBoxWindow.h"

#include <array>
#include <string_view>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/util/CommonUtil.h"
#include "meta/reward/RewardWindow.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;

// One row of the kind table. The entry is what the window and each BoxClaim remember, so it must
// be unique: KindOfEntry returns the first match.
struct BoxKind {
    std::int32_t entry;
    std::string_view rewardType;
    std::string_view title;
    std::string_view icon;
    std::int32_t placement;
    std::string_view normalEvent;
    std::string_view videoEvent;
};

// Rows are found by reward type or entry, not by title: the "diamond" row is titled "Sunny Box"
// and logs the sun events. The array size is fixed, so a new kind needs a higher count too.
constexpr std::array<BoxKind, 3> kKinds{{
    {1, "coin", "Coin Box", "Coin", PlacementIds::DropCoinBox, AnalyticsEvents::NormalRewardDropCoin,
     AnalyticsEvents::VideoRewardDropCoin},
    {2, "star", "Star Box", "Star", PlacementIds::DropStarBox, AnalyticsEvents::NormalRewardDropStar,
     AnalyticsEvents::VideoRewardDropStar},
    {3, "diamond", "Sunny Box", "Diamond", PlacementIds::DropDiamondBox, AnalyticsEvents::NormalRewardDropSun,
     AnalyticsEvents::VideoRewardDropSun},
}};

const BoxKind* KindOfType(std::string_view type) {
    for (const BoxKind& kind : kKinds)
        if (kind.rewardType == type) return &kind;
    return nullptr;
}

const BoxKind* KindOfEntry(std::int32_t entry) {
    for (const BoxKind& kind : kKinds)
        if (kind.entry == entry) return &kind;
    return nullptr;
}

// Used for both the label and the payout, so the amount promised and the amount granted agree.
constexpr std::string_view kFiveFold = "5";

}  // namespace

void DropBoxWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClose(); });
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickVideo(); });
    if (engine::Button* b = refs_.btnClaimSingle.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnClickClaim(); });
}

void DropBoxWindow::Show() {
    UIBaseWindow::Show();
    const GameSession& session = GameSession::Instance();
    if (const BoxKind* kind = KindOfType(session.boxRewardType)) {
        entry_ = kind->entry;
        SetLabel(refs_.titleTxt, std::string(kind->title));
        if (engine::Image* icon = refs_.icon.Get()) icon->SetSprite(AtlasUtil::GetSprite("Atlas/Reward", kind->icon));
    }
    // A new object for each showing: a pending video keeps the old box alive with its own amount,
    // whatever GameSession holds by then. It copies entry_, so it must come after the lookup
    // above.
    box_ = std::make_shared<BoxClaim>(BoxClaim{session.boxRewardType, session.boxRewardValue, entry_, false});
    SetLabel(refs_.rewardCountTxt, "X " + BigNumberUtil::ToUnitString(box_->value));
    SetLabel(refs_.rewardFifthTxt, BigNumberUtil::ToUnitString(BigNumberUtil::Multiply(box_->value, kFiveFold)));
    pause_.Take();
}

void DropBoxWindow::Hide() {
    if (!IsShow()) return;  // a late video must not close a closed popup again
    UIBaseWindow::Hide();
    pause_.Release();
}

void DropBoxWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    // Nothing here asks why the popup closed, so a close after a claim leads to the interstitial
    // too.
    AdService::ShowInterstitial(kInterstitialPosition);
}

void DropBoxWindow::OnClickClaim() {
    PlayBattleSound("Btnpress");
    GrantBox(box_, false);
}

void DropBoxWindow::OnClickVideo() {
    PlayBattleSound("Btnpress");
    const BoxKind* kind = KindOfEntry(entry_);
    // A box already paid must not cost the player a video that would grant nothing.
    if (kind == nullptr || !box_ || box_->granted) return;
    AdService::ShowRewardedVideo(
        [self = engine::Ref<DropBoxWindow>(this), box = box_] {
            if (DropBoxWindow* window = self.Get()) window->GrantBox(box, true);
        },
        kind->placement);
}

void DropBoxWindow::OnClickClose() {
    PlayBattleSound("BtnClose");
    Hide();
}

void DropBoxWindow::GrantBox(const std::shared_ptr<BoxClaim>& box, bool isVideo) {
    if (!box || box->granted) return;  // each box pays once
    // Set before the payout, so a call that comes back here while the reward is being offered
    // finds the box already paid.
    box->granted = true;
    const std::string amount = isVideo ? BigNumberUtil::Multiply(box->value, kFiveFold) : box->value;
    // Written on every grant, so a plain claim clears what an earlier video claim left, and before
    // Offer, so the flag already holds when the offer is made.
    GameSession::Instance().showMoneyFly = isVideo;
    RewardWindow::Offer({box->type, amount});
    Analytics::LogEventWithParams(AnalyticsEvents::BoxAdView,
                                  {{std::string(AnalyticsEvents::ParamEntry), std::to_string(box->entry)}});
    if (const BoxKind* kind = KindOfEntry(box->entry)) Analytics::LogEvent(isVideo ? kind->videoEvent : kind->normalEvent);
    // A late video for an earlier box must not close the box now on show.
    if (box == box_ && IsShow()) Hide();
}

}  // namespace bloomhold
