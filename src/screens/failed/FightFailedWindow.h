#pragma once
// FightFailedWindow (Popup, Cover): the popup of a lost boss fight. Three ways on:
// - "BtnRestart": the mission again from its start (FightBegin);
// - "BtnReloadMission": the rebirth (NewLiveInfoWindow once the rebirth cool-down is over,
//   else WatchVideoRebornWindow to shorten it while today's rebirths are below the daily
//   limit); shown once rebirth is unlocked or from mission BeforeRebornMission1 on;
// - "BtnAddBossTime": once per failure, a rewarded video (placement 19) that resumes the boss
//   fight with 10 s (FightAgain). Not offered after a video retry, nor when the popup reopens
//   after a restart of the game on a lost boss fight (that flag is cleared at once).
// Once rebirth is unlocked the popup counts down in real time, every second: to local
// midnight while today's rebirths have reached the daily limit (the reload button takes no
// presses meanwhile), then the rebirth cool-down; then it shows the rebirth's reward
// ("X " and twice the mission's rewardDiamond), which it shows at once before the unlock.
// A video completion that arrives when the popup is closed or the fight is no longer lost
// does nothing.

#include <memory>
#include <string>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "screens/failed/FailedRoad.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bloomhold {

struct FightFailedWindowRefs {
    engine::Ref<engine::Button> btnRestart;
    engine::Ref<engine::Button> btnReloadMission;
    engine::Ref<engine::Button> btnAddBossTime;
    engine::Ref<engine::Text> reloadCdTxt;
    engine::Ref<engine::Text> reloadRewardTxt;  // its parent object is the reward part
};

class FightFailedWindow : public UIBaseWindow {
public:
    // `road` null: the scene's game controller.
    explicit FightFailedWindow(FightFailedWindowRefs refs = {}, std::unique_ptr<IFailedRoad> road = nullptr);

    WindowName GetWindowName() const override { return WindowName::FightFailedWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void ShowComplete() override;

    void OnClickRestart();
    void OnClickReloadMission();
    void OnClickAddBossTime();
    void OnAddBossTimeVideoDone();
    // Closes the popup and starts the mission again.
    void Restart();

    // The rebirth reward text: "X " and twice the mission's rewardDiamond in unit form.
    static std::string RebornRewardText();
    // Whole seconds from `now` (local time) to the next local midnight; 86400 at midnight.
    static int SecondsToNextMidnight(engine::DateTime now);

    bool IsCountingDown() const { return cooldown_.IsRunning(); }
    const FightFailedWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    engine::Routine ReloadCooldown();
    void ShowRewardPart();

    FightFailedWindowRefs refs_;
    std::unique_ptr<IFailedRoad> road_;
    engine::RoutineHandle cooldown_;
};

}  // namespace bloomhold
