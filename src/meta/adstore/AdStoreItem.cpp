/*
 * Drives one ad box from table row to reward. Init stores the row, and from then on Refresh
 * rebuilds the display from the stored watch count, times and cycle position, so it can be called
 * after any change. A finished video is counted first and, once the count is reached, leads to the
 * same grant as the free claim. Countdown routines only animate the wait; the stored times decide
 * how long it is whenever Refresh runs. The guide flag, first-grant flags and cycle positions live
 * in the preference store and so outlast this object.
 */
#include "meta/adstore/AdStoreItem.h"

#include <cmath>
#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/stores/AdStoreData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/RewardInfo.h"
#include "foundation/util/CommonUtil.h"
#include "meta/quest/QuestManager.h"
#include "meta/reward/RewardWindow.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {
namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr const char* kGuidedAdStore = "GuidedAdStore";

engine::PreferenceStore& Store() { return engine::Prefs::Current(); }
std::string IndexKey(std::int32_t id) { return "AdStoreItemIndex_" + std::to_string(id); }
std::string FirstFixKey(std::int32_t id) { return "AdStoreItem" + std::to_string(id); }

// Whole seconds left of a rest of `duration` that began at `since`; never above the duration.
int RestLeft(engine::DateTime since, int duration) {
    const double passed = engine::WallClock::NowLocal().TotalSecondsSince(since);
    // A start time in the future means the clock was set back; the full duration is the longest
    // rest that can result.
    if (passed < 0.0) return duration;
    // Rounding the passed time down keeps a started second on the display: 10.9 s into a 60 s rest
    // leaves 50, and zero is reached only at the full 60.
    const double left = static_cast<double>(duration) - std::floor(passed);
    return left <= 0.0 ? 0 : static_cast<int>(left);
}

}  // namespace

void AdStoreItem::Start() {
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClaimFreeBox(); });
    if (engine::Button* b = refs_.btnWatch.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickWatchVideo(); });
}

void AdStoreItem::OnEnable() {
    // Before Init the row holds no box data, so there is nothing to draw yet.
    if (initialised_) Refresh();
}

void AdStoreItem::Init(const AdStoreInfo& row) {
    row_ = row;
    if (engine::Image* icon = refs_.coinIcon.Get()) icon->SetSprite(AtlasUtil::GetSprite(row_.atlasName, row_.coinSpriteName));
    for (std::size_t i = 0; i < row_.rewardTypes.size() && i < row_.rewardCounts.size(); ++i)
        if (row_.rewardTypes[i] == "star") SetLabel(refs_.starCountTxt, "X " + std::to_string(row_.rewardCounts[i]));
    // Activation comes before Refresh because StartRest starts no countdown on an inactive object.
    // The flag is set after it, so an OnEnable run during activation does not refresh a second
    // time.
    gameObject().SetActive(true);
    initialised_ = true;
    Refresh();
    SetShown(refs_.btnWatch, row_.bCanWatchVideoGet);
    if (engine::Text* count = refs_.watchCountTxt.Get()) count->gameObject().SetActive(row_.bCanWatchVideoGet);
    SetLabel(refs_.watchCountTxt, "Watch AD " + std::to_string(row_.videoCount) + " times to get");
}

bool AdStoreItem::IsFreeGuideBox() const { return row_.id == 1 && !Store().HasKey(kGuidedAdStore); }

std::size_t AdStoreItem::NextPetEntry() const {
    const std::size_t n = std::min(row_.rewardTypes.size(), row_.rewardCounts.size());
    if (n == 0) return 0;
    // The stored position may be negative or beyond a shortened reward list; max and the remainder
    // bring it into 0..n-1.
    std::size_t at = static_cast<std::size_t>(std::max(0, Store().GetInt(IndexKey(row_.id), 0))) % n;
    // With three entries, a position of 1 and a star at entry 1, the first step skips the star and
    // the second returns 2; from the last entry the search wraps to 0.
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t i = (at + step) % n;
        if (row_.rewardTypes[i] != "star") return i;
    }
    return at;  // a cycle without a pet: the entry at the position
}

void AdStoreItem::OnClickWatchVideo() {
    PlayBattleSound("Btnpress");
    std::int32_t placement = 0;
    switch (row_.id) {
        case 1: placement = PlacementIds::AdStoreBox1; break;
        case 2: placement = PlacementIds::AdStoreBox2; break;
        case 3: placement = PlacementIds::AdStoreBox3; break;
        // A box id without a placement shows no video.
        default: return;
    }
    AdService::ShowRewardedVideo(
        [self = engine::Ref<AdStoreItem>(this)] {
            if (AdStoreItem* item = self.Get()) item->OnVideoDone();
        },
        placement);
}

void AdStoreItem::OnClaimFreeBox() {
    PlayBattleSound("Btnpress");
    // The button may be pressed again after the claim; GrantBox has written the guide key by then,
    // so the second press stops here.
    if (!IsFreeGuideBox()) return;
    GrantBox();
    Refresh();
}

void AdStoreItem::OnVideoDone() {
    const AdStoreData& data = AdStoreData::Instance();
    // The watch is recorded before the count is read, so the video that just ended can be the one
    // that completes the box.
    data.AddAdStoreWatch(row_.id);
    switch (row_.id) {
        case 1: Analytics::LogEvent(AnalyticsEvents::VideoRewardIronBox); break;
        case 2: Analytics::LogEvent(AnalyticsEvents::VideoRewardSilverBox); break;
        case 3: Analytics::LogEvent(AnalyticsEvents::VideoRewardGoldBox); break;
        default: break;
    }
    if (data.GetAdStoreWatchCount(row_.id) >= row_.videoCount) {
        data.ResetAdStoreBox(row_.id);
        GrantBox();
    }
    Refresh();
}

void AdStoreItem::GrantBox() {
    // The quest is told before the reward check, so a row without rewards still reports an opened
    // box.
    if (auto quests = QuestManager::Instance()) quests->OpenAdBox();
    const std::size_t n = std::min(row_.rewardTypes.size(), row_.rewardCounts.size());
    if (n == 0) {
        Dbg::LogErrorFormat("AdStoreItem: box {0} has no rewards", row_.id);
        return;
    }
    bool fixed = false;
    // The key is written at the first grant, which makes the fixed entry a one-time matter for
    // each box id.
    if (row_.firstFix && !Store().HasKey(FirstFixKey(row_.id))) {
        Store().SetInt(FirstFixKey(row_.id), 1);
        fixed = true;
    }
    // Whichever way box 1 is granted, the absent guide key is written here, so this grant takes
    // entry 0 and ends the free claim.
    if (IsFreeGuideBox()) {
        Store().SetInt(kGuidedAdStore, 1);
        fixed = true;
    }
    const std::size_t i = fixed ? 0 : NextPetEntry();
    RewardWindow::Offer(RewardInfo{row_.rewardTypes[i], std::to_string(row_.rewardCounts[i])});
    // Stores the entry after the granted one, wrapping at the end: with three entries, granting 1
    // stores 2 and granting 2 stores 0. A fixed grant counts too, so the cycle goes on from entry
    // 1.
    Store().SetInt(IndexKey(row_.id), i + 1 < n ? static_cast<std::int32_t>(i + 1) : 0);
    for (std::size_t s = 0; s < n; ++s) {
        if (row_.rewardTypes[s] != "star") continue;
        // When the cycle has no pet, the granted entry can be this star entry itself; the check
        // keeps it from being offered twice.
        if (s != i) RewardWindow::Offer(RewardInfo{"star", std::to_string(row_.rewardCounts[s])});
        break;
    }
}

void AdStoreItem::Refresh() {
    const std::size_t n = std::min(row_.rewardTypes.size(), row_.rewardCounts.size());
    if (n > 0 && refs_.nameTxt) {
        const std::size_t next = NextPetEntry();
        // For a pet entry the count column holds the pet's id, not an amount.
        if (const PetInfo* pet = ConfigTables::Get().petInfos.Find(row_.rewardCounts[next])) {
            SetLabel(refs_.nameTxt, pet->name);
            if (engine::Image* preview = refs_.petPreview.Get())
                preview->SetSprite(AtlasUtil::GetSprite(pet->atlasName, pet->spriteName));
            // Stars count from 1 and the sprites from 0, so 3 stars use petStars[2]; a value
            // outside the list leaves the sprite as it is.
            if (engine::Image* star = refs_.petStar.Get(); star && pet->star >= 1 &&
                                                            static_cast<std::size_t>(pet->star) <= refs_.petStars.size())
                star->SetSprite(refs_.petStars[static_cast<std::size_t>(pet->star - 1)]);
        }
    }
    const AdStoreData& data = AdStoreData::Instance();
    const int rewardLeft = RestLeft(data.GetLastAdStoreRewardTime(row_.id), row_.adRewardCd);
    const int watchLeft = RestLeft(data.GetLastAdStoreWatchTime(row_.id), row_.adWatchCD);
    // The rest after a reward takes precedence over the shorter-lived check between videos; the
    // button opens at once only when neither has time left.
    if (rewardLeft > 0) {
        StartRest(rewardRest_, rewardLeft);
    } else if (watchLeft > 0) {
        StartRest(videoRest_, watchLeft);
    } else {
        SetWatchable(true);
    }
    const std::string progress =
        std::to_string(data.GetAdStoreWatchCount(row_.id)) + " / " + std::to_string(row_.videoCount);
    for (const auto& text : refs_.progressTxts) SetLabel(text, progress);
    const bool free = IsFreeGuideBox();
    SetShown(refs_.freePurchase, free);
    SetShown(refs_.noFreePurchase, !free);
    SetShown(refs_.btnClaim, free);
}

void AdStoreItem::SetWatchable(bool on) {
    if (engine::Button* watch = refs_.btnWatch.Get()) watch->SetInteractable(on);
    SetShown(refs_.enableWatchGo, on);
    SetShown(refs_.disableWatchGo, !on);
}

void AdStoreItem::StartRest(engine::RoutineHandle& handle, int seconds) {
    // Refresh can run during a countdown; stopping the old routine on this handle keeps two of
    // them from writing the label in turn.
    handle.Stop();
    SetWatchable(false);
    if (!gameObject().ActiveInHierarchy()) return;  // recomputed when shown again
    handle = StartRoutine(Rest(seconds));
}

engine::Routine AdStoreItem::Rest(int seconds) {
    SetWatchable(false);
    // Counts its own number down without reading the clock again: 2 shows "0:00:02", then
    // "0:00:01", and then the button opens.
    while (seconds >= 1) {
        SetLabel(refs_.cdTxt, CommonUtil::ToHourMinuteSecond(seconds));
        co_await engine::WaitRealSeconds(1.0);
        --seconds;
    }
    SetWatchable(true);
}

}  // namespace bloomhold
