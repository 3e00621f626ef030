/*
 * Builds a fight screen in a headless scene and plays the game controller's part for it. Begin,
 * Succeed and Again show or hide the window and raise the matching signal on FightStateHub, and
 * the window then asks FakeBattle for its answers. Those come from a BattleState that the test
 * shares and may change in mid-fight. Run moves game time on, after which a test reads the
 * window's texts and sliders through the short accessors.
 */
#pragma once
// A fight screen on the UI frame, driven by the fight-state hub as the game controller drives
// it, reading a stand-in battle whose answers each test sets.

#include <memory>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "battle/hooks/BattleHooks.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "screens/fight/FightBattle.h"
#include "screens/fight/FightWindow.h"
#include "screens/scene/WindowTemplates.h"
#include "platform/support/GuideStandIn.h"
#include "screens/windows/WindowCatalog.h"

namespace fight_test {

// The defaults describe an ordinary mission whose wave has fully spawned and still has an enemy
// alive, at full hit points.
struct BattleState {
    bool boss = false;
    bool hasEnemy = true;
    bool spawnEnded = true;
    std::string cur = "100";
    std::string total = "100";
    int failedCalls = 0;
    engine::Event<const std::string&, const std::string&> hits;
};

class FakeBattle final : public bloomhold::IFightBattle {
public:
    explicit FakeBattle(std::shared_ptr<BattleState> s) : s_(std::move(s)) {}
    bool IsBossMission() const override { return s_->boss; }
    // Only counts the call; the fight state stays as it was, so a test sees a repeated failure as
    // a higher number.
    void FightFailed() override { ++s_->failedCalls; }
    std::string CurBlood() const override { return s_->cur; }
    std::string TotalBlood() const override { return s_->total; }
    bool HasEnemy() const override { return s_->hasEnemy; }
    bool IsSpawnEnded() const override { return s_->spawnEnded; }
    // Points into the shared state, so a test that raises battle->hits reaches whatever the window
    // subscribed.
    engine::Event<const std::string&, const std::string&>* OnEnemyHited() override { return &s_->hits; }

private:
    std::shared_ptr<BattleState> s_;
};

class FightFixture {
public:
    FightFixture() {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        ui = bloomhold::BuildUiRoot(runner.scene());
        engine::GameObject& fight = runner.scene().CreateObject("fight", ui.windows.Get());
        bloomhold::BuildFightWindow(fight, std::make_unique<FakeBattle>(battle));
        window = fight.GetComponent<bloomhold::FightWindow>();
        // Placeholders for the failed popup and for a tab window, which the tests show over the
        // fight.
        for (bloomhold::WindowName id : {bloomhold::WindowName::FightFailedWindow, bloomhold::WindowName::PlayerWindow}) {
            engine::GameObject& other = runner.scene().CreateObject("other", ui.windows.Get());
            bloomhold::BuildPlaceholderWindow(other, *bloomhold::FindWindowSettings(id));
        }
        bloomhold::ActivateUiRoot(ui);
        platform_test::InstallGuideStandIn(runner.scene(), guide);
    }

    // What the game controller does at a fight begin of `mission`.
    void Begin(int mission, bool boss) {
        // The mission and the boss flag are set before the window is shown and the begin is
        // signalled, so both steps see the new fight. hasEnemy and spawnEnded are left alone and
        // carry over from an earlier fight.
        bloomhold::PlayerProgress::Instance().CurMission.SetValue(mission);
        battle->boss = boss;
        Manager().ShowWindow(bloomhold::WindowName::FightWindow);
        bloomhold::FightStateHub::Instance().FightBegin();
    }
    // What the game controller does when the wave is cleared (the screen closes).
    void Succeed() {
        bloomhold::FightStateHub::Instance().FightSucceed();
        Manager().HideWindow(bloomhold::WindowName::FightWindow);
    }
    // Mission and boss flag stay unchanged, so this continues the fight that was lost.
    void Again() {
        Manager().ShowWindow(bloomhold::WindowName::FightWindow);
        bloomhold::FightStateHub::Instance().FightAgain();
    }

    bloomhold::UIManager& Manager() { return *bloomhold::UIManager::Instance(); }
    const bloomhold::FightWindowRefs& Refs() { return window->Refs(); }
    std::string Countdown() { return Refs().countDownTxt->GetText(); }
    float TimeBar() { return Refs().timeSlider->Value(); }
    bool BossPartShown() { return Refs().timeSlider->gameObject().Parent()->ActiveSelf(); }
    // Game seconds, in whole frames of 1/60 s.
    void Run(double seconds) { runner.RunForGameSeconds(seconds); }

    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner runner;
    // Built before the constructor body, which hands it to FakeBattle.
    std::shared_ptr<BattleState> battle = std::make_shared<BattleState>();
    bloomhold::UiRoot ui;
    bloomhold::FightWindow* window = nullptr;
    bool guide = false;
};

}  // namespace fight_test
