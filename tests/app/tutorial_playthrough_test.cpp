// A fresh install plays the tutorial as a player does: the four tutorial fights (missions -3 to
// 0) with their talks, the scripted death after mission 0 and the rebirth that follows, into
// mission 1 and its first guide, whose overlay hands the tap down to the fight field. Every
// panel and overlay is tapped through the real input; the waves are cleared by hits.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "app/scene/GameScene.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/PlayerProgress.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide_player.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::WindowName;

class TutorialPlaythroughTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 4242};  // first, so it ends last

    void SetUp() override {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        bloomhold::BuildGameScene(runner_->scene());
        driver_ = std::make_unique<engine::UiDriver>(*runner_);
        runner_->RunForRealSeconds(3.3);  // the loading screen, then GameStart
    }
    void TearDown() override {
        driver_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    static std::int32_t Mission() { return bloomhold::PlayerProgress::Instance().CurMission.GetValue(); }
    bool Done(int guide) { return prefs_.Store().HasKey("Guided_" + std::to_string(guide)); }

    // One move of the player: a tap on what the tutorial shows, else hits on the zombies out,
    // else a moment of waiting.
    void PlayOnce() {
        if (guide_play_test::GuideTapTarget() != nullptr) {
            guide_play_test::PlayGuide(*runner_, *driver_, 1);
            return;
        }
        bloomhold::EnemyManager& enemies = *bloomhold::EnemyManager::Instance();
        if (bloomhold::GetGameStateValue() == bloomhold::GameState::Fighting && enemies.AliveCount() > 0) {
            for (std::int32_t id : enemies.GetAllEnemyId())
                if (bloomhold::Enemy* e = enemies.GetEnemy(id)) enemies.Hit(e->Blood(), id, bloomhold::DamageType::Normal);
        }
        runner_->RunForGameSeconds(0.5);
    }

    engine::ScopedMemoryPrefs prefs_;
    engine::FakeWallClock clock_{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock_{clock_};
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<engine::UiDriver> driver_;
};

TEST_F(TutorialPlaythroughTest, AFreshInstallPlaysTheTutorialFightsAndTheScriptedDeathIntoMissionOne) {
    ASSERT_EQ(Mission(), -3);
    bool sawGuideOnFirstFight = false;
    for (int move = 0; move < 600 && !(Mission() == 1 && Done(1)); ++move) {
        if (Mission() == -3 && bloomhold::GuideManager::Instance()->IsGuidingId(34)) sawGuideOnFirstFight = true;
        PlayOnce();
    }
    EXPECT_TRUE(sawGuideOnFirstFight);
    EXPECT_EQ(Mission(), 1);
    for (int guide : {34, 30, 31, 1}) EXPECT_TRUE(Done(guide)) << "guide " << guide;
    EXPECT_EQ(prefs_.Store().GetInt("CurGuideId", -1), 0);
    EXPECT_FALSE(bloomhold::GuideManager::Instance()->IsGuiding());
    EXPECT_FALSE(engine::SkeletonAnimation::GlobalPause());

    // Mission 1 is a normal fight again: it is won by hits (what follows the win, the
    // bestiary's reminder of new zombies, is not the tutorial's part).
    EXPECT_TRUE(bloomhold::UIManager::Instance()->IsShowWindow(WindowName::FightWindow));
    for (int move = 0; move < 200 && bloomhold::GetGameStateValue() == bloomhold::GameState::Fighting; ++move) PlayOnce();
    EXPECT_NE(bloomhold::GetGameStateValue(), bloomhold::GameState::Fighting);
    EXPECT_GE(Mission(), 1);
}

}  // namespace
