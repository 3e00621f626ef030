/*
 * Plays the whole game without a display, from a launch through a fight to the popups that follow
 * it, and checks where the player's progress ends up. Each test writes its starting progress
 * first, then launches, because the launch resets the singletons and builds the screens and the
 * battle from what was stored. From there a fight is either lost through the controller or won by
 * striking down the wave, and the popups are answered by pressing their buttons. Time moves only
 * when the runner is told to run, so each step allows enough of it for the windows and sequences
 * to finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/controller/GameController.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/scene/BattleScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/scene/MetaWindows.h"
#include "screens/scene/UiScene.h"

namespace {

using bloomhold::WindowName;

// The whole game headless with the meta-game screens, played through button presses.
class GameRoadTest : public ::testing::Test {
protected:
    // Runs before the launch, so what is stored here must outlast the singleton reset, just like
    // the progress the tests set themselves.
    void SetUp() override {
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        // A fixed seed makes the random choices of the fight repeat from run to run.
        engine::Random::Global().Seed(5);
        auto& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        guides.GuidedReborn.SetValue(true);
        // Neither the daily reward nor the offline earnings open over the fight.
        bloomhold::PlayerProgress::Instance().SetDailyClaimedToday(1);
        // The pause is dated to the fake clock's present, so no time away has built up.
        bloomhold::PlayerProgress::Instance().LastPauseTime.SetValue(clock.NowLocal());
    }
    // Takes the scene down while the in-memory prefs and the fake clock are still installed.
    void TearDown() override { runner.reset(); }

    void Launch() {
        // The old scene goes before the singletons are reset, so its objects are not left running
        // against renewed ones, and the new runner is made only afterwards.
        runner.reset();
        bloomhold::Singletons::ResetAll();
        runner = std::make_unique<engine::HeadlessRunner>();
        bloomhold::RegisterMetaWindows();
        // The screens come before the battle because the battle's options need their coin and
        // diamond transforms.
        bloomhold::UiScene ui = bloomhold::BuildUiScene(runner->scene());
        bloomhold::BattleSceneOptions options;
        options.coinTr = ui.coinTr;
        options.diamondTr = ui.diamondTr;
        bloomhold::BuildBattleScene(runner->scene(), options);
        // Lets the start-up play out; LoseTheBoss expects the fight to be under way straight after
        // a launch.
        runner->RunForRealSeconds(3.3);
    }

    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    bloomhold::EnemyManager& Enemies() { return *bloomhold::EnemyManager::Instance(); }
    // Taps the named button of an open window, as a finger would.
    void Press(WindowName id, const std::string& button) {
        engine::GameObject& window = bloomhold::UIManager::Instance()->GetWindow(id)->gameObject();
        engine::GameObject* target = window.FindDeep(button);
        ASSERT_NE(target, nullptr) << button;
        // A button inside a hidden panel exists but cannot be tapped by a player, so being found
        // is not enough.
        ASSERT_TRUE(target->ActiveInHierarchy()) << button;
        engine::UiDriver(*runner).Click(*target);
        // Gives the popup a second to open or close, so callers can check windows right after a
        // press.
        runner->RunForRealSeconds(1.0);
    }
    // The boss countdown runs out: the controller's failure sequence ends on the failed popup.
    void LoseTheBoss() {
        // Needs a launched game standing at mission 10, the boss these tests lose to.
        ASSERT_EQ(bloomhold::GetGameStateValue(), bloomhold::GameState::Fighting);
        ASSERT_EQ(Progress().CurMission.GetValue(), 10);
        // The failure is started directly instead of waiting for the countdown; the sequence after
        // it then needs its time to reach the popup.
        bloomhold::GameController::Instance()->FightFailed();
        runner->RunForRealSeconds(4.0);
    }
    void ClearWave() {
        // Zombies that have not spawned yet could not be hit, so the whole wave has to be out
        // first.
        ASSERT_TRUE(runner->RunUntil([&] { return Enemies().IsSpawnEnded; }, 1200));
        for (std::int32_t id : Enemies().GetAllEnemyId())
            if (bloomhold::Enemy* e = Enemies().GetEnemy(id)) Enemies().Hit(e->Blood(), id, bloomhold::DamageType::Normal);
        runner->RunForGameSeconds(3.0);
    }

    // The order of these members matters: the installed clock refers to the one above it, and the
    // runner, declared last, is destroyed first.
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(GameRoadTest, FromALostBossTheFailedPopupsRebirthLeadsBackToMissionOne) {
    bloomhold::GuideProgress::Instance().UnlockReborn.SetValue(true);
    // Every zombie in the table is marked as met, so no reminder of a new one gets in the way of
    // the failed popup.
    std::vector<std::int32_t> met;
    for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
    Progress().UnlockEnemyIds.SetValue(met);
    Progress().CurMission.SetValue(10);
    Progress().ReloadMissionCount.SetValue(2);  // past the tutorial's rebirth and its talk
    Launch();
    LoseTheBoss();
    ASSERT_TRUE(IsOpen(WindowName::FightFailedWindow));
    // Both values are read before the rebirth, which changes the balance they are used to predict.
    const std::string diamondsBefore = Progress().CurDiamond.GetValue();
    const float diamondMultiplier = bloomhold::GameSession::Instance().GetDiamondRewardMultiplier();

    Press(WindowName::FightFailedWindow, "BtnReloadMission");  // the cool-down is long over
    ASSERT_TRUE(IsOpen(WindowName::NewLiveInfoWindow));
    Press(WindowName::NewLiveInfoWindow, "BtnReborn");
    EXPECT_FALSE(IsOpen(WindowName::NewLiveInfoWindow));
    runner->RunForGameSeconds(5.0);
    EXPECT_EQ(Progress().CurMission.GetValue(), 1);
    // The mission goes back to 1, while the one the player was reborn from is kept.
    EXPECT_EQ(Progress().LastRebornMission.GetValue(), 10);
    // The old balance plus the diamonds of mission 10 times the multiplier, worked out in
    // big-number strings. The row is that of the lost mission, not of mission 1.
    EXPECT_EQ(Progress().CurDiamond.GetValue(),
              bloomhold::BigNumberUtil::Add(diamondsBefore, bloomhold::BigNumberUtil::Multiply(
                  bloomhold::ConfigTables::Get().missionInfos.At(10).rewardDiamond, diamondMultiplier)));
    EXPECT_EQ(Progress().CanSpawnDiamondEnemyCount.GetValue(), 5);
    EXPECT_TRUE(IsOpen(WindowName::FightWindow));
}

// The other way out of the failed popup: no rebirth, the same mission again.
TEST_F(GameRoadTest, ALostBossRestartsFromTheFailedPopup) {
    Progress().CurMission.SetValue(10);
    std::vector<std::int32_t> met;
    for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
    Progress().UnlockEnemyIds.SetValue(met);
    Launch();
    LoseTheBoss();
    ASSERT_TRUE(IsOpen(WindowName::FightFailedWindow));
    Press(WindowName::FightFailedWindow, "BtnRestart");
    EXPECT_FALSE(IsOpen(WindowName::FightFailedWindow));
    // The fight is running again within the second that Press allows, and the mission is still 10.
    EXPECT_EQ(bloomhold::GetGameStateValue(), bloomhold::GameState::Fighting);
    EXPECT_EQ(Progress().CurMission.GetValue(), 10);
    EXPECT_TRUE(IsOpen(WindowName::FightWindow));
}

// Here no zombies are marked as met beforehand, since the reminders are what is being tested.
TEST_F(GameRoadTest, AWonMissionWithNewZombiesShowsTheirRemindersThenClears) {
    Progress().CurMission.SetValue(9);
    Launch();
    ClearWave();
    ASSERT_TRUE(runner->RunUntil([&] { return IsOpen(WindowName::NewChartWindow); }, 600));
    // The mission does not advance while a reminder is waiting; it moves to 10 only after the last
    // one is confirmed.
    EXPECT_EQ(Progress().CurMission.GetValue(), 9);
    // Counted once before the loop, because the list may change as reminders are confirmed and the
    // next mission may add to it.
    const std::size_t reminders = Progress().NewUnlockEnemyIds.Count();
    EXPECT_GE(reminders, 1u);
    for (std::size_t i = 0; i < reminders; ++i) {
        SCOPED_TRACE(i);
        // Each confirmation must bring up the next reminder, so the window has to be open again at
        // the start of every round.
        ASSERT_TRUE(IsOpen(WindowName::NewChartWindow));
        Press(WindowName::NewChartWindow, "BtnConfirm");
    }
    runner->RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(WindowName::NewChartWindow));
    EXPECT_EQ(Progress().CurMission.GetValue(), 10);  // the mission's new zombies may start new reminders
}

}  // namespace
