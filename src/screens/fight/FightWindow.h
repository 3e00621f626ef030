#pragma once
// FightWindow: the head-up display of a running mission (Normal, Cover): the mission number,
// and on a boss mission the wave's hit-point bar and the boss countdown. A fight-state
// listener from its creation on.
//
// - FightBegin: mission text, boss part and bar; on a boss mission a countdown of the boss time
//   limit; the mission title plays when the mission has just advanced.
// - The countdown moves only while the wave stands ready, no time-adding skill runs and no
//   guide step runs; it shows the warning tint below 5 s. At 0 it calls the controller's
//   FightFailed once if zombies are left, and nothing otherwise.
// - FightAgain: the time bar climbs to a third in 0.5 s of game time, then 10 s remain.
// - At most one countdown (or time-adding climb) runs: FightBegin and FightAgain replace the
//   running one, and FightSucceed stops it, so a finished boss fight never fails a later one.
// - Closing stops every routine of the window.

#include <memory>
#include <string>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/fight/IFightStateListener.h"
#include "screens/fight/FightBattle.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace bloomhold {

struct FightWindowRefs {
    engine::Ref<engine::Text> missionTxt;
    engine::Ref<engine::Text> bloodTxt;
    engine::Ref<engine::Slider> bloodSlider;  // 0..100
    engine::Ref<engine::Text> countDownTxt;
    engine::Ref<engine::Slider> timeSlider;  // 0..1; its parent object is the boss part
    engine::Ref<engine::GameObject> colorPart;
    engine::Ref<engine::GameObject> hidePart;
    engine::Ref<engine::Animator> missionTitleAni;  // trigger "show"
    engine::Ref<engine::Text> fightTimeTxt;
};

class FightWindow : public UIBaseWindow, public IFightStateListener {
public:
    // `battle` null: the scene's game controller and enemy manager.
    explicit FightWindow(FightWindowRefs refs = {}, std::unique_ptr<IFightBattle> battle = nullptr);

    WindowName GetWindowName() const override { return WindowName::FightWindow; }

    void Show() override;
    void HideComplete() override;
    void OnWindowShow(WindowName name) override;
    void OnWindowHide(WindowName name) override;

    void FightBegin() override;
    void FightSucceed() override;
    void FightAgain() override;

    // Shows the boss's hit points (digit texts) on a boss mission.
    void RefreshBlood(const std::string& curBlood, const std::string& totalBlood);

    // A boss countdown or its time-adding climb is running.
    bool IsCountingDown() const { return countdown_.IsRunning() || addBossTime_.IsRunning(); }
    const FightWindowRefs& Refs() const { return refs_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshMission();
    void RefreshHidePart();
    void StopBossRoutines();
    void SetBossPartShown(bool shown);
    void ShowRemaining(float remaining, float total);
    engine::Routine BossCountdown(float remaining, float total);
    engine::Routine AddBossTime();

    FightWindowRefs refs_;
    std::unique_ptr<IFightBattle> battle_;
    engine::RoutineHandle countdown_;
    engine::RoutineHandle addBossTime_;
};

}  // namespace bloomhold
