// The hero, the beans and the drops in the whole game, headless, through the real scene and
// real input (a finger on the screen through the main camera): taps collect beans and the
// hero clears a mission by firing them; coins collect themselves after 10 s of game time; a
// tapped box opens its drop-box window; after a long run losing beans below the field, the
// field never holds more beans than its cap and every bean it counts is really there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "app/scene/GameScene.h"
#include "battle/beans/Bullet.h"
#include "battle/drops/Box.h"
#include "battle/drops/DropableManager.h"
#include "battle/drops/Spawners.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Gun.h"
#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiDriver.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/support/RecordingNativeChannel.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::BeanSpawner;
using bloomhold::Bullet;
using bloomhold::DropableManager;
using bloomhold::GameState;
using bloomhold::WindowName;
using engine::Vec3;

class HeroAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 8};  // first, so it ends last

    void TearDown() override {
        finger_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // A returning player at `mission`, past the tutorial and with no pets placed, opens the
    // game: the loading screen, then the fight.
    void Launch(std::int32_t mission) {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &platform_test::RecordingNativeChannel::Install(Runner().engine());
        // The tutorial is behind this player: every guide is done.
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        Progress().CurMission.SetValue(mission);
        std::vector<std::int32_t> met;  // every zombie kind already met: no bestiary reminder
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        bloomhold::PetCollection::Instance().ActivePets.Clear();  // the hero fights alone
        game_ = bloomhold::BuildGameScene(Runner().scene());
        finger_ = std::make_unique<engine::UiDriver>(*runner_);
        Runner().RunForRealSeconds(3.3);
        ASSERT_TRUE(RunUntil([] { return State() == GameState::Fighting && Enemies().IsSpawnEnded; }, 600));
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Runner().Step();
        }
        return done();
    }

    // A finger taps the screen where the main camera shows `world`.
    void Tap(Vec3 world) {
        finger_->PressWorld(world, *game_.battle.mainCamera);
        finger_->Release();
    }

    // The untouched bean lowest on the screen (so in the visible field), if any.
    static Bullet* LowestBean() {
        Bullet* lowest = nullptr;
        for (Bullet* bean : BeanSpawner::Instance().ActiveItems()) {
            if (bean->IsTouched()) continue;
            if (lowest == nullptr || bean->transform().Position().y < lowest->transform().Position().y) lowest = bean;
        }
        return lowest;
    }

    // Beans counted by their spawner that are not on the field any more.
    static int GhostBeans() {
        int ghosts = 0;
        for (Bullet* bean : BeanSpawner::Instance().ActiveItems())
            if (!bean->gameObject().ActiveInHierarchy() || bean->transform().Position().y < -10.0f) ++ghosts;
        return ghosts;
    }

    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    static bloomhold::EnemyManager& Enemies() { return *bloomhold::EnemyManager::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static std::int32_t Mission() { return Progress().CurMission.GetValue(); }
    static GameState State() { return bloomhold::GetGameStateValue(); }
    static int Beans() { return DropableManager::GetBulletCount(); }
    engine::HeadlessRunner& Runner() { return *runner_; }
    std::string LastEventJson(std::string_view name) const {
        for (auto it = native_->calls.rbegin(); it != native_->calls.rend(); ++it)
            if (it->method == "LogEvent" && std::get<std::string>(it->args.at(0)) == name)
                return std::get<std::string>(it->args.at(1));
        return "<none>";
    }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::unique_ptr<engine::UiDriver> finger_;
    platform_test::RecordingNativeChannel* native_ = nullptr;
};

TEST_F(HeroAcceptanceTest, TapsOnTheFieldCollectBeansAndTheHeroClearsTheMissionByFiringThem) {
    Launch(1);
    // The first idle walled the field in and filled it; the beans have come down into it.
    EXPECT_FALSE(game_.battle.hero.dropableManager->Refs().inEdgeCollider2D->Points().empty());
    Runner().RunForGameSeconds(3.0);
    EXPECT_EQ(Beans(), DropableManager::kMaxBullets);
    for (Bullet* bean : BeanSpawner::Instance().ActiveItems()) EXPECT_LT(bean->transform().Position().y, 1.5f);

    const std::string coinsBefore = Progress().CurCoin.GetValue();
    int taps = 0;
    while (Mission() == 1 && taps < 60) {
        Bullet* bean = LowestBean();
        ASSERT_NE(bean, nullptr);
        Tap(bean->transform().Position());
        ++taps;
        EXPECT_TRUE(bean->IsTouched() || !bean->gameObject().ActiveSelf()) << "tap " << taps << " missed its bean";
        RunUntil([] { return bloomhold::Gun::Instance()->LoadedBeans().empty(); }, 90);
        Runner().Step(6);
    }
    EXPECT_EQ(Mission(), 2) << "after " << taps << " taps";
    EXPECT_GT(taps, 1);
    EXPECT_NE(Progress().CurCoin.GetValue(), coinsBefore);  // the zombies' coins arrived
    EXPECT_LE(Beans(), DropableManager::kMaxBullets);
}

TEST_F(HeroAcceptanceTest, CoinsOnTheFieldCollectThemselvesAfterTenGameSeconds) {
    Launch(1);
    const std::string before = Progress().CurCoin.GetValue();
    game_.battle.hero.dropableManager->CreateCoins("100");
    ASSERT_EQ(DropableManager::GetCoinCount(), DropableManager::kMaxCoins);
    Runner().RunForGameSeconds(9.8);
    EXPECT_EQ(DropableManager::GetCoinCount(), DropableManager::kMaxCoins);
    EXPECT_EQ(Progress().CurCoin.GetValue(), before);
    engine::Time::SetTimeScale(0.0f);  // a paused game holds them
    Runner().RunForRealSeconds(5.0);
    EXPECT_EQ(DropableManager::GetCoinCount(), DropableManager::kMaxCoins);
    engine::Time::SetTimeScale(1.0f);
    Runner().RunForGameSeconds(2.0);
    EXPECT_EQ(DropableManager::GetCoinCount(), 0);
    EXPECT_EQ(Progress().CurCoin.GetValue(), bloomhold::BigNumberUtil::Add(before, "100"));
}

TEST_F(HeroAcceptanceTest, ATappedBoxOpensItsDropBoxWindow) {
    Launch(1);
    // What a dying zombie carrying a box does.
    bloomhold::EnemyManager::Instance()->Refs().drops->CreateBox(bloomhold::RewardData("star", "3"), Vec3(32.0f, 4.0f, 0.0f));
    ASSERT_EQ(bloomhold::BoxSpawner::Instance().Count(), 1);
    bloomhold::Box& box = *bloomhold::BoxSpawner::Instance().ActiveItems().front();
    Runner().RunForGameSeconds(4.0);  // along its arc, then down onto the field
    const Vec3 at = box.transform().Position();
    EXPECT_LT(at.y, 1.5f);
    EXPECT_GT(at.y, -8.0f);
    Tap(at);
    EXPECT_TRUE(IsOpen(WindowName::DropBoxWindow));
    EXPECT_EQ(bloomhold::GameSession::Instance().boxRewardType, "star");
    EXPECT_EQ(bloomhold::GameSession::Instance().boxRewardValue, "3");
    EXPECT_EQ(LastEventJson("bloomhold_qv_box_show"), R"({"entry":"2"})");
    EXPECT_EQ(bloomhold::BoxSpawner::Instance().Count(), 0);
}

TEST_F(HeroAcceptanceTest, AfterALongRunLosingBeansTheFieldNeverCountsMoreThanItsCapOrBeansThatAreGone) {
    Launch(1);
    int lost = 0;
    int worstCount = 0;
    int worstGhosts = 0;
    const int frames = 60 * 120;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 90 == 0 && frame < frames - 60 * 10) {
            // Beans thrown out of the field: they fall past its floor.
            int thrown = 0;
            for (Bullet* bean : BeanSpawner::Instance().ActiveItems()) {
                if (bean->IsTouched() || thrown == 3) continue;
                bean->transform().SetPosition({bean->transform().Position().x, -10.5f, 0.0f});
                ++thrown;
            }
            lost += thrown;
        }
        Runner().Step();
        worstCount = std::max(worstCount, Beans());
        worstGhosts = std::max(worstGhosts, GhostBeans());
    }
    EXPECT_GT(lost, 90);  // the field's 80 and the refills of the run
    EXPECT_LE(worstCount, DropableManager::kMaxBullets);
    EXPECT_EQ(worstGhosts, 0);
    // The lost beans made room again: the automatic bean keeps refilling the field.
    EXPECT_GT(Beans(), 0);
    const int before = Beans();
    Runner().RunForGameSeconds(7.0);
    EXPECT_GT(Beans(), before);
}

}  // namespace
