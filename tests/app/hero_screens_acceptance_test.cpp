// The hero screens in the whole game, headless, through the real scene and a finger on the
// screen: the main screen's hero tab opens the hero screen, whose upgrade raises the level for
// its cost; the learn goes through the slot machine to the claim, after which the main screen's
// first skill button takes presses; a running rebirth cooldown counts down; the bestiary under
// the extra panel shows a zombie not met as "???".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/scene/GameScene.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/skills/SkillButton.h"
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
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::GameState;
using bloomhold::WindowName;

class HeroScreensAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 4};  // first, so it ends last

    void TearDown() override {
        finger_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // A returning player past the tutorial at `mission` opens the game and is in a fight.
    void Launch(std::int32_t mission, const std::string& coins) {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        // The hero's functions are unlocked; the quests are not (no quest banner over the buttons).
        for (bloomhold::BoolPref* flag : {&guides.UnlockPlayer, &guides.UnlockPlayerUpgrade, &guides.UnlockSkill, &guides.UnlockReborn})
            flag->SetValue(true);
        guides.GuidedFight.SetValue(true);
        guides.GuidedReborn.SetValue(true);
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        Progress().CurMission.SetValue(mission);
        Progress().CurCoin.SetValue(coins);
        Progress().LastPauseTime.SetValue(clock.NowLocal());  // back at once: no offline earnings
        Progress().SetDailyClaimedToday(1);                  // today's login reward is taken
        std::vector<std::int32_t> met;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        bloomhold::PetCollection::Instance().ActivePets.Clear();
        game_ = bloomhold::BuildGameScene(runner_->scene());
        finger_ = std::make_unique<engine::UiDriver>(*runner_);
        runner_->RunForRealSeconds(3.3);
        ASSERT_TRUE(runner_->RunUntil([] { return State() == GameState::Fighting; }, 600));
        ASSERT_TRUE(IsOpen(WindowName::MainWindow));
        // The fight screen's opening holds the touch blocker for a moment.
        ASSERT_TRUE(runner_->RunUntil([] { return bloomhold::UIMaskManager::Instance()->TouchMaskCount() == 0; }, 600));
    }

    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static GameState State() { return bloomhold::GetGameStateValue(); }
    static bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    static engine::GameObject& Part(WindowName id, std::string_view path) {
        engine::GameObject* found = bloomhold::UIManager::Instance()->FindWindow(id)->gameObject().Find(path);
        if (found == nullptr) throw std::invalid_argument("no " + std::string(path));
        return *found;
    }
    static std::string Label(WindowName id, std::string_view path) { return Part(id, path).GetComponent<engine::Text>()->GetText(); }
    // A finger taps a part of a window, then a moment passes for what it opens.
    void Press(WindowName id, std::string_view path) {
        finger_->Click(Part(id, path));
        runner_->RunForRealSeconds(1.0);
    }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<engine::UiDriver> finger_;

};

TEST_F(HeroScreensAcceptanceTest, TheHeroTabOpensTheHeroScreenWhoseUpgradeRaisesTheLevelForItsCost) {
    Launch(30, "10000");
    Progress().CurLevel.SetValue(5);  // costs 116
    Press(WindowName::MainWindow, "Tabs/BtnPlayer");
    ASSERT_TRUE(IsOpen(WindowName::PlayerWindow));
    Press(WindowName::PlayerWindow, "PlayerItem/BtnUpgrade");
    EXPECT_EQ(Progress().CurLevel.GetValue(), 6);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "9884");
    EXPECT_EQ(Label(WindowName::PlayerWindow, "PlayerItem/CurLevelTxt"), "Lv.6");
    Press(WindowName::PlayerWindow, "BtnClose");
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));
}

TEST_F(HeroScreensAcceptanceTest, ALearnedSkillsClaimBringsUpTheMainScreensFirstSkillButton) {
    Launch(30, "10000");
    Press(WindowName::MainWindow, "Tabs/BtnPlayer");
    Press(WindowName::PlayerWindow, "LearnSkill/BtnLearnSkill");
    EXPECT_EQ(Progress().CurCoin.GetValue(), "9990");
    ASSERT_TRUE(IsOpen(WindowName::SkillSlotWindow));
    ASSERT_TRUE(runner_->RunUntil([] { return Part(WindowName::SkillSlotWindow, "Panel/RollEnd").ActiveInHierarchy(); },
                                  60 * 20));
    Press(WindowName::SkillSlotWindow, "Panel/RollEnd/BtnClaim");
    EXPECT_FALSE(IsOpen(WindowName::SkillSlotWindow));
    EXPECT_EQ(bloomhold::SkillBook::Instance().SkillPos.GetAt(0), 2);  // the first learn's skill
    Press(WindowName::PlayerWindow, "BtnClose");

    engine::GameObject& skill0 = Part(WindowName::MainWindow, "SkillButtons/Skill0");
    ASSERT_TRUE(skill0.ActiveInHierarchy());
    auto* button = skill0.GetComponent<bloomhold::SkillButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Info().id, 2);
    finger_->Click(skill0);
    runner_->Step(2);
    EXPECT_NE(button->State(), bloomhold::SkillButtonState::Active);  // it fired
}

TEST_F(HeroScreensAcceptanceTest, ARunningRebirthCooldownShowsItsTimeLeft) {
    Launch(30, "0");
    Progress().RebornTime.SetValue(clock.NowLocal().AddSeconds(-3600));  // 3 of 4 hours left
    Press(WindowName::MainWindow, "Tabs/BtnPlayer");
    const std::string left = Label(WindowName::PlayerWindow, "Reload/BtnReloadMission/ReloadCdTxt");
    EXPECT_TRUE(left == "3:00:00" || left == "2:59:59") << left;
}

TEST_F(HeroScreensAcceptanceTest, TheBestiaryUnderTheExtraPanelShowsAZombieNotMetAsQuestionMarks) {
    Launch(30, "0");
    Progress().UnlockEnemyIds.SetValue({1});
    Press(WindowName::MainWindow, "BtnExtra");
    Press(WindowName::MainWindow, "Extra/BtnChart");
    ASSERT_TRUE(IsOpen(WindowName::PlayerInfoWindow));
    Press(WindowName::PlayerInfoWindow, "Tabs/BtnZombie");
    EXPECT_EQ(Label(WindowName::PlayerInfoWindow, "ZombiePart/List/Content/Chart0/DesTxt"), "Shambler");
    EXPECT_EQ(Label(WindowName::PlayerInfoWindow, "ZombiePart/List/Content/Chart1/DesTxt"), "???");
    Press(WindowName::PlayerInfoWindow, "ZombiePart/List/Content/Chart1");
    EXPECT_EQ(bloomhold::GameSession::Instance().toastText, "Play game to unlock");
    EXPECT_FALSE(IsOpen(WindowName::NewChartWindow));
}

TEST_F(HeroScreensAcceptanceTest, TheAutomaticPlayerUpgradesTheHeroWhileItCanAffordItAndLearnsTheSkillOnOffer) {
    Launch(30, "2000");
    Progress().CurLevel.SetValue(5);
    Progress().AddCoin("0");  // the counters and red points redraw
    bloomhold::AutoPlayer player(runner_->engine());
    for (int frame = 0; frame < 60 * 40; ++frame) {
        player.BeforeFrame();
        runner_->Step();
    }
    // 2000 coins buy the levels 5 to 13 (1666), then the first learn (10) through the slot machine.
    EXPECT_GE(Progress().CurLevel.GetValue(), 13);
    EXPECT_GE(bloomhold::SkillBook::Instance().SkillPos.Count(), 1u);
    EXPECT_FALSE(IsOpen(WindowName::SkillSlotWindow));
    EXPECT_FALSE(IsOpen(WindowName::PlayerWindow));  // closed again after shopping
}

}  // namespace
