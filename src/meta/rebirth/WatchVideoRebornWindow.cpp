#include "meta/rebirth/WatchVideoRebornWindow.h"

#include "battle/hooks/BattleSound.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/util/CommonUtil.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

void WatchVideoRebornWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCloseClick(); });
    if (engine::Button* b = refs_.btnWatchVideo.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnWatchClick(); });
}

void WatchVideoRebornWindow::OnCloseClick() {
    PlayBattleSound("BtnClose");
    Hide();
}

void WatchVideoRebornWindow::OnWatchClick() {
    PlayBattleSound("Btnpress");
    AdService::ShowRewardedVideo(
        [self = engine::Ref<WatchVideoRebornWindow>(this)] {
            if (WatchVideoRebornWindow* window = self.Get()) window->OnVideoRewarded();
        },
        PlacementIds::DailyDouble);  // 14: shared with the daily reward's double
}

void WatchVideoRebornWindow::OnVideoRewarded() {
    Analytics::LogEvent(AnalyticsEvents::VideoRewardRebornTime);
    const auto& rebornTime = PlayerProgress::Instance().RebornTime;
    const engine::DateTime earliest = engine::DateTime::MinValue();
    const engine::DateTime before = rebornTime.GetValue();
    // An absent time reads as the earliest date; an hour before it does not exist.
    rebornTime.SetValue(before.TotalSecondsSince(earliest) > 3600.0 ? before.AddHours(-1) : earliest);
    if (IsShow()) Hide();
    // The floating tip that confirms the hour has no tips manager to show it yet.
    engine::Log::Info("WatchVideoRebornWindow: the rebirth cool-down ends an hour sooner");
}

}  // namespace bloomhold
