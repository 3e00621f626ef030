/*
 * Turns the controller's reload event into two writes on the player's progress, holding nothing
 * itself but the controller ref.
 */
#include "battle/records/RebirthRecorder.h"

#include "battle/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "foundation/stores/PlayerProgress.h"

namespace bloomhold {

// The mission check sits in the event handler, so a direct call counts in every case; two calls
// move today's count from 3 to 5.
void RebirthRecorder::RecordRebirth() {
    PlayerProgress& progress = PlayerProgress::Instance();
    progress.RebornTime.SetValue(engine::WallClock::NowLocal());
    progress.SetTodayRebornCount(progress.GetTodayRebornCount() + 1);
}

void RebirthRecorder::Awake() {
    GameController* controller = refs_.controller.Get();
    if (controller == nullptr) {
        engine::Log::Error("RebirthRecorder: no game controller; rebirths are not recorded");
        return;
    }
    controller->OnReloadMission.Subscribe(*this, [] {
        // The reload has already reset the mission; the one left behind tells the tutorial's.
        if (PlayerProgress::Instance().LastRebornMission.GetValue() > 0) RecordRebirth();
    });
}

}  // namespace bloomhold
