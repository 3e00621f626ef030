/*
 * Drives the rebirth button and its countdown text in two stages, first the daily limit and then
 * the cool-down. The caller awaits the routine and puts its own content back afterwards.
 */
#include "screens/failed/RebirthCountdown.h"

#include "UIFrameWork/scene/NullSafe.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "screens/failed/FightFailedWindow.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetPressable;

}  // namespace

bool RebirthDailyLimitReached() {
    return PlayerProgress::Instance().GetTodayRebornCount() >= ConfigTables::Get().gameConfig.maxRebornCount;
}

engine::Routine RebirthCountdown(engine::Ref<engine::Button> button, engine::Ref<engine::Text> text) {
    if (RebirthDailyLimitReached()) {
        SetPressable(button, false);
        // The distance to midnight is measured once and then counted in ticks: 3 shows 3, 2 and 1,
        // with a wait after each.
        for (int n = FightFailedWindow::SecondsToNextMidnight(engine::WallClock::NowLocal()); n > 0; --n) {
            SetLabel(text, CommonUtil::ToHourMinuteSecond(n));
            co_await engine::WaitRealSeconds(1.0);
        }
    }
    // Released before the cool-down stage, so the button can be pressed while that still counts.
    SetPressable(button, true);
    while (GameSession::Instance().RebirthCooldownLeft() > 0.0) {
        // Read afresh each tick, so a shortened cool-down shows at the next one. With 0.5 s left
        // the text shows zero for a last tick.
        SetLabel(text,
                 CommonUtil::ToHourMinuteSecond(static_cast<int>(GameSession::Instance().RebirthCooldownLeft())));
        co_await engine::WaitRealSeconds(1.0);
    }
}

}  // namespace bloomhold
