// Quests, the daily reward, the lucky wheel and the ad store in the whole game, headless,
// through the real scene, finger presses and videos completed by the native side: kills
// complete a quest whose claim goes through the quest tab and the reward popup, and stays
// claimed after a restart; the next day brings a new daily set; a returning player's daily
// reward; a first spin, a second spin by video, a box earned by three videos.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "app/scene/GameScene.h"
#include "battle/hooks/BattleHooks.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/DateRandomUtil.h"
#include "meta/quest/QuestDisplay.h"
#include "meta/quest/QuestManager.h"
#include "meta/quest/QuestWindow.h"
#include "meta/reward/RewardWindow.h"
#include "platform/support/RecordingNativeChannel.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::GameState;
using bloomhold::WindowName;

// Drives the built game scene the way a player would: the fixture seeds the saved stores, builds
// the scene on a headless runner, presses buttons and then reads both the open windows and the
// stores. Stored values outlive a launch because the prefs belong to the fixture, while Launch
// destroys the runner and every singleton, so a second Launch acts as a restart. Whatever a test
// wants the game to find at start must therefore be set before Launch. Nothing moves between
// presses unless the runner is given time, and the wall clock is a separate fake that tests move
// by hand.
class MetaRewardsAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 21};  // first, so it ends last

    // These stores are dropped again when Launch resets the singletons, so the values set here
    // reach the game only through the prefs.
    void SetUp() override {
        bloomhold::Singletons::ResetAll();
        // A returning player past the tutorial, back at once (no offline earnings), one pet.
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        // The ids are copied out first so that MarkGuideDone runs outside the loop over guideSteps
        // and cannot disturb it.
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        Progress().CurMission.SetValue(5);
        std::vector<std::int32_t> met;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        bloomhold::PetCollection& pets = bloomhold::PetCollection::Instance();
        pets.UnlockPets.SetValue({});  // no pet quest met at the start
        pets.PetLevel.SetValue(bloomhold::OrderedMap<std::int32_t, std::int32_t>{});
        pets.ActivePets.Clear();
    }
    void TearDown() override {
        End();
    }

    // Serves as first start and as restart. The pause time is stamped after the old game has ended
    // and before the new scene is built, so the time away is zero even when a test has moved the
    // clock. The native channel goes in before the scene, and native_ is fetched anew because each
    // launch has its own engine.
    void Launch() {
        End();
        Progress().LastPauseTime.SetValue(clock.NowLocal());
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &platform_test::RecordingNativeChannel::Install(*&runner_->engine());
        game_ = bloomhold::BuildGameScene(runner_->scene());
        Runner().RunForRealSeconds(3.3);
    }
    // The runner goes first, so scene objects are destroyed while the singletons still exist. On
    // the first launch there is no runner and the reset does nothing. RewardsData is a static
    // list, emptied by hand so that no waiting reward shows up in the next launch.
    void End() {
        runner_.reset();
        bloomhold::Singletons::ResetAll();
        bloomhold::RewardWindow::RewardsData.clear();
    }
    void ToTheFight() {
        ASSERT_TRUE(Runner().RunUntil([] { return bloomhold::GetGameStateValue() == GameState::Fighting; }, 600));
        Runner().RunForRealSeconds(2.0);  // the fight screen's opening
    }

    // A finger on the named object of an open window, then time for what it opens.
    void Press(WindowName id, const std::string& path) {
        // The path is relative to the window's root object. A missing or hidden target fails here,
        // before the click, and the message names the path.
        engine::GameObject* target = UI().FindWindow(id)->gameObject().Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->ActiveInHierarchy()) << path;
        engine::UiDriver(Runner()).Click(*target);
        Runner().RunForRealSeconds(1.0);
    }
    // For objects a test already holds by reference, such as a row's claim button, where no fixed
    // path is known.
    void Press(const engine::GameObject& target) {
        engine::UiDriver(Runner()).Click(target);
        Runner().RunForRealSeconds(1.0);
    }
    // Reads the reward the popup shows at the moment; with several waiting, each claim changes the
    // answer.
    std::pair<std::string, std::string> Offered() {
        auto* reward = UI().GetWindow<bloomhold::RewardWindow>(WindowName::RewardWindow);
        return {reward->RewardType(), reward->RewardCount()};
    }
    void ClaimReward() { Press(WindowName::RewardWindow, "Panel/BtnClaim"); }

    bool IsOpen(WindowName id) { return UI().IsShowWindow(id); }
    static bloomhold::UIManager& UI() { return *bloomhold::UIManager::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    engine::HeadlessRunner& Runner() { return *runner_; }

    engine::ScopedMemoryPrefs prefs;
    // Mid-morning leaves room: the wheel test moves the clock by 300 + 2 x 60 = 420 s and stays on
    // the same day.
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;
    platform_test::RecordingNativeChannel* native_ = nullptr;

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(MetaRewardsAcceptanceTest, AHundredKillsCompleteTheKillQuestItsClaimFollowsAndItStaysClaimed) {
    bloomhold::GuideProgress::Instance().UnlockQuest.SetValue(true);
    // With the day's reward marked as claimed, the daily window does not come up in front of the
    // buttons pressed below.
    Progress().SetDailyClaimedToday(1);
    Launch();
    ToTheFight();
    auto& quests = *bloomhold::QuestManager::Instance();
    ASSERT_TRUE(quests.IsLoaded());

    engine::GameObject* redPoint = UI().FindWindow(WindowName::MainWindow)->gameObject().Find("Tabs/BtnQuest/RedPoint");
    ASSERT_NE(redPoint, nullptr);
    EXPECT_FALSE(redPoint->ActiveSelf());

    // Any enemy outside type 2 will do; the loop does not stop at a match, so the last one in the
    // table is used.
    std::int32_t zombie = 0;
    for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos)
        if (row.enemyType != 2) zombie = id;
    // Kills are reported through the battle's own hook, without fighting, which makes the count
    // exactly 100.
    for (int i = 0; i < 100; ++i) bloomhold::BattleHooks::Instance().quests->KillEnemy(zombie);
    Runner().Step();
    EXPECT_TRUE(quests.FindQuest(101)->IsCompleted());
    EXPECT_TRUE(redPoint->ActiveSelf());

    Press(WindowName::MainWindow, "Tabs/BtnQuest");
    ASSERT_TRUE(IsOpen(WindowName::QuestWindow));
    auto& window = *UI().GetWindow<bloomhold::QuestWindow>(WindowName::QuestWindow);
    // The row is found by its quest id, not its position, and kept, because the same row is
    // expected to take over the follow-up quest after the claim. A display may have no quest
    // bound, hence the null check.
    bloomhold::QuestDisplay* row = nullptr;
    for (const auto& shown : window.NormalDisplays())
        if (shown->BoundQuest() && shown->BoundQuest()->Id() == 101) row = shown.Get();
    ASSERT_NE(row, nullptr);
    const std::string stars = Progress().CurStar.GetValue();
    Press(row->Refs().btnClaim->gameObject());
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"star", "10"}));
    ClaimReward();
    EXPECT_NE(Progress().CurStar.GetValue(), stars);
    EXPECT_EQ(row->BoundQuest()->Id(), 102);
    // The kills carry over: the 100 that completed quest 101 already count towards the 500 of
    // quest 102. That one is not complete, so the red point goes out.
    EXPECT_EQ(row->Refs().stateTxt->GetText(), "100 / 500");
    EXPECT_FALSE(redPoint->ActiveSelf());

    // From here on quests, window, row and redPoint refer to the destroyed game; the manager has
    // to be looked up again.
    Launch();  // a restart the same day
    ToTheFight();
    EXPECT_EQ(bloomhold::QuestManager::Instance()->FindQuest(101), nullptr);
    EXPECT_EQ(bloomhold::QuestManager::Instance()->NormalQuests().At("KillEnemy")->Id(), 102);

    // Only 14 hours and 5 seconds after the start, so the new set must follow from the date, not
    // from a full day having passed.
    clock.Set(*engine::DateTime::FromParts(2026, 3, 3, 0, 0, 5));  // past midnight
    // Marked again for the new date, after the clock has moved and before the launch that reads
    // it.
    Progress().SetDailyClaimedToday(1);
    Launch();
    ToTheFight();
    bloomhold::QuestData& data = bloomhold::QuestData::Instance();
    EXPECT_EQ(data.RunDay(), bloomhold::DateRandomUtil::DaysSinceEpoch());
    EXPECT_TRUE(data.InitTodayDaily.GetValue());
    EXPECT_EQ(bloomhold::QuestManager::Instance()->DailyQuests().Size(), 5u);
    // A daily quest may already be complete by the time the fight has opened, so both states pass.
    for (const auto& [name, quest] : bloomhold::QuestManager::Instance()->DailyQuests())
        EXPECT_TRUE(quest->State() == bloomhold::QuestState::Active || quest->IsCompleted()) << name;
}

TEST_F(MetaRewardsAcceptanceTest, AReturningPlayerClaimsTheDailyRewardAfterLoadingAndSeesNoneAgainThatDay) {
    bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
    Launch();
    ASSERT_TRUE(IsOpen(WindowName::DailyWindow));
    Runner().RunForRealSeconds(1.5);  // its opening
    Press(WindowName::DailyWindow, "Panel/BtnClaim");
    Runner().RunForRealSeconds(1.0);
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_FALSE(IsOpen(WindowName::DailyWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"star", "50"}));
    // The count rises with the daily claim itself, while the reward popup is still waiting for its
    // own.
    EXPECT_EQ(Progress().DailyCount.GetValue(), 1);
    ClaimReward();
    ToTheFight();

    // Nothing marks the day as claimed by hand here, so the window stays away only if the claim
    // above was stored.
    Launch();  // the same day
    EXPECT_FALSE(IsOpen(WindowName::DailyWindow));
    ToTheFight();
}

TEST_F(MetaRewardsAcceptanceTest, ANewSpinnerWinsTheFirstPrizeThenSpinsByVideoAndThreeVideosEarnBoxOne) {
    bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
    guides.UnlockWheel.SetValue(true);
    guides.UnlockAdStore.SetValue(true);
    // Without this key the wheel takes the player for a new one, whose first prize is fixed.
    engine::Prefs::Current().DeleteKey("firstRotateWheel");
    engine::Prefs::Current().SetInt("GuidedAdStore", 1);
    Progress().SetDailyClaimedToday(1);
    Launch();
    ToTheFight();

    Press(WindowName::MainWindow, "Tabs/BtnWheel");
    ASSERT_TRUE(IsOpen(WindowName::WheelWindow));
    Press(WindowName::WheelWindow, "BtnRotate");
    Runner().RunForRealSeconds(5.0);
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"pet", "19"}));  // the first prize
    ClaimReward();
    EXPECT_TRUE(bloomhold::PetCollection::Instance().IsPetOwned(19));

    // The wall clock and the engine's time are moved separately, so both get the same 300 s.
    clock.AdvanceSeconds(300);
    Runner().RunForRealSeconds(300.0);
    // Counted beforehand, so that only the video requested by the next press is measured.
    const std::size_t videos = native_->CountOf("showRewardVideo");
    Press(WindowName::WheelWindow, "BtnRotate");
    ASSERT_EQ(native_->CountOf("showRewardVideo"), videos + 1);  // the second spin asks for a video
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    native_->completionReports = 2;  // reported twice: one spin
    native_->CompleteVideo();
    Runner().RunForRealSeconds(5.0);
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    ClaimReward();
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    // One first spin and one by video make 2; acting on both completion reports would make 3.
    EXPECT_EQ(bloomhold::QuestData::Instance().TodayRotateWheelCount.GetValue(), 2);

    native_->completionReports = 1;
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE(video);
        Press(WindowName::WheelWindow, "AdStore/Box0/BtnWatch");
        native_->CompleteVideo();
        Runner().RunForRealSeconds(1.0);
        // The waits fall between videos only; after the third, the popup is checked straight away.
        if (video < 3) {
            clock.AdvanceSeconds(60);
            Runner().RunForRealSeconds(60.0);
        }
    }
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"pet", "10"}));
    // The box holds two rewards: claiming the pet leaves the popup open and brings up the stars,
    // with no further press on the box.
    ClaimReward();
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"star", "50"}));
    ClaimReward();
    Press(WindowName::WheelWindow, "BtnClose");
    EXPECT_FALSE(IsOpen(WindowName::WheelWindow));
}

}  // namespace
