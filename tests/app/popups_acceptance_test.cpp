// The meta popups in the whole game, headless, through the real scene, real presses and videos
// completed by the native side: a tapped box pays through the reward popup, five-fold after a
// video with the counter lit; the red potion turns every bean red a game second after its
// video; at mission 71 the rating prompt opens and a full rating pays its rewards in order; an
// hour and a half away at mission 57 offers 600 coins or 1200; the endless overlay's flowers
// idle while the field is full and hit once beans are taken. The automatic player takes a box's
// plain claim and gets past the rating prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/scene/GameScene.h"
#include "battle/beans/Bullet.h"
#include "battle/drops/Box.h"
#include "battle/drops/DropableManager.h"
#include "battle/drops/Spawners.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/fly/SpawnMoneyManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/dropbox/DropBoxSpecialWindow.h"
#include "meta/dropbox/DropBoxWindow.h"
#include "meta/endless/EndlessWindow.h"
#include "meta/offline/OfflineWindow.h"
#include "meta/popups/RateWindow.h"
#include "meta/reward/RewardWindow.h"
#include "platform/support/RecordingNativeChannel.h"
#include "screens/tips/UITipsManager.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::GameState;
using bloomhold::WindowName;
using engine::Vec3;

// Each test starts its own game with Launch, or LaunchIntoTheFight when it needs a running fight,
// then taps with finger_, moves frames through Runner() and reads the stores. Game time and real
// time are stepped separately: an open popup can hold the time scale at 0, so the helpers wait for
// popups in real seconds and for boxes in game seconds.
class PopupsAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 5};  // first, so it ends last

    void SetUp() override {
        auto tables = std::make_shared<bloomhold::ConfigTables>(bloomhold::ConfigTables::Load());
        // This changes the copy just loaded for the test, before it is installed, so the game
        // reads the changed figure from the start.
        tables->missionInfos.At(50).rewardCoin = "2000";  // the round figure of the offline design
        guard_.InstallTables(tables);
    }

    void TearDown() override {
        // The finger was built on the runner, so it goes first. The runner goes before the
        // singletons are reset, so they are still there while the scene is torn down.
        finger_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // A returning player past the tutorial at `mission`, with no pets, opens the game; `before`
    // sets up the store first. The loading screen runs its course.
    void Launch(std::int32_t mission, const std::function<void()>& before = {}) {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &platform_test::RecordingNativeChannel::Install(Runner().engine());
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        // The ids are copied out first, so the loop that marks guides done does not depend on
        // guideSteps staying unchanged while it runs.
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        Progress().CurMission.SetValue(mission);
        Progress().DailyCount.SetValue(7);  // the daily rewards are all taken
        Progress().LastPauseTime.SetValue(clock.NowLocal());  // back at once: nothing more away
        // Every enemy in the tables is stored as already unlocked, so none is new to this player
        // at whatever mission the test picks.
        std::vector<std::int32_t> met;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        bloomhold::PetCollection::Instance().ActivePets.Clear();
        // This runs after the defaults above and before the scene is built, so a test can
        // overwrite any of them and the game starts from the result. The offline test sets its
        // 5400 seconds here.
        if (before) before();
        game_ = bloomhold::BuildGameScene(Runner().scene());
        // The finger is made once the scene exists, and Launch replaces the runner, so finger_ and
        // native_ are valid only after Launch.
        finger_ = std::make_unique<engine::UiDriver>(*runner_);
        Runner().RunForRealSeconds(3.3);
    }
    // A failed ASSERT returns from this helper alone, and the test body carries on with the
    // failure recorded.
    void LaunchIntoTheFight(std::int32_t mission) {
        Launch(mission);
        ASSERT_TRUE(RunUntil([] { return State() == GameState::Fighting; }, 600));
    }

    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final step still counts. At 60 frames a second, 600
    // frames are ten seconds.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Runner().Step();
        }
        return done();
    }

    // A box the way a dying zombie drops it, tapped once it has landed.
    void DropAndTapBox(const std::string& type, const std::string& value) {
        bloomhold::EnemyManager::Instance()->Refs().drops->CreateBox(bloomhold::RewardData(type, value), Vec3(0.0f, 4.0f, 0.0f));
        // Exactly one box may be out, or front() could be a different one. A test that drops a
        // second box needs the first to be gone by then.
        ASSERT_EQ(bloomhold::BoxSpawner::Instance().Count(), 1);
        bloomhold::Box& box = *bloomhold::BoxSpawner::Instance().ActiveItems().front();
        // The fall runs on game time, so call this with no popup holding the time scale at 0.
        Runner().RunForGameSeconds(4.0);
        // The position is read after the fall, because the tap must hit where the box lies now and
        // not where it was created.
        finger_->PressWorld(box.transform().Position(), *game_.battle.mainCamera);
        finger_->Release();
        // The tap opens a popup that stops game time, so this wait has to be in real seconds.
        Runner().RunForRealSeconds(1.0);
    }
    // The id and W must name the same window. The result is dereferenced unchecked, and it can be
    // fetched before the window is shown, as the coin box test does.
    template <class W>
    W& Window(WindowName id) {
        return *bloomhold::UIManager::Instance()->GetWindow<W>(id);
    }
    // The real second lets the popup react and animate even while the time scale is 0.
    void Press(const engine::Ref<engine::Button>& button) {
        finger_->Click(button->gameObject());
        Runner().RunForRealSeconds(1.0);
    }
    void ClaimReward() { Press(Window<bloomhold::RewardWindow>(WindowName::RewardWindow).Refs().btnClaim); }
    // This answers a video the game has already asked for, so press the video button first. The
    // second that follows lets the reward popup come up.
    void CompleteVideo() {
        native_->CompleteVideo();
        Runner().RunForRealSeconds(1.0);
    }

    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static GameState State() { return bloomhold::GetGameStateValue(); }
    engine::HeadlessRunner& Runner() { return *runner_; }
    static std::string Plus(const std::string& a, const std::string& b) { return bloomhold::BigNumberUtil::Add(a, b); }

    engine::ScopedMemoryPrefs prefs;
    // The clock is declared before the object that installs it, so it outlives the installation.
    // Launch also uses it to stamp the last pause as now.
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;
    platform_test::RecordingNativeChannel* native_ = nullptr;
    std::unique_ptr<engine::UiDriver> finger_;

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(PopupsAcceptanceTest, ATappedCoinBoxPaysThroughTheRewardPopupAndItsVideoFiveFoldWithTheCounterLit) {
    LaunchIntoTheFight(1);
    // The same window serves both boxes, so these references stay good when the popup closes and
    // opens again.
    const auto& box = Window<bloomhold::DropBoxWindow>(WindowName::DropBoxWindow).Refs();
    const std::string start = Progress().CurCoin.GetValue();
    DropAndTapBox("coin", "40");
    ASSERT_TRUE(IsOpen(WindowName::DropBoxWindow));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Press(box.btnClaimSingle);
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), Plus(start, "40"));
    // Time must run again here, since the second box needs four game seconds to land.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    DropAndTapBox("coin", "40");
    ASSERT_TRUE(IsOpen(WindowName::DropBoxWindow));
    Press(box.btnClaim);
    CompleteVideo();
    ClaimReward();
    // The total is counted from the start: 40 from the plain claim and 5 x 40 = 200 from the video
    // make 240.
    EXPECT_EQ(Progress().CurCoin.GetValue(), Plus(start, "240"));
    EXPECT_GT(bloomhold::SpawnMoneyManager::Instance()->HighlightLeft(), 0.0f);  // the coin counter lights up
    EXPECT_TRUE(bloomhold::UIManager::Instance()->IsShowWindow(WindowName::FightWindow));
    EXPECT_FALSE(IsOpen(WindowName::DropBoxWindow));
}

TEST_F(PopupsAcceptanceTest, TheRedPotionTurnsEveryBeanRedOneGameSecondAfterItsVideo) {
    LaunchIntoTheFight(1);
    Runner().RunForGameSeconds(2.0);
    // With a field of beans present, the final count of red ones means something; on an empty
    // field 0 would equal 0.
    ASSERT_GT(bloomhold::DropableManager::GetBulletCount(), 10);
    DropAndTapBox("hormone", "1");
    ASSERT_TRUE(IsOpen(WindowName::DropBoxSpecialWindow));
    Press(Window<bloomhold::DropBoxSpecialWindow>(WindowName::DropBoxSpecialWindow).Refs().btnClaim);
    // The CompleteVideo helper is avoided because its real second would use up most of the game
    // second being measured. Three frames are enough for the popup to close.
    native_->CompleteVideo();
    Runner().Step(3);
    EXPECT_FALSE(IsOpen(WindowName::DropBoxSpecialWindow));
    auto redBeans = [] {
        int red = 0;
        for (bloomhold::Bullet* bean : bloomhold::BeanSpawner::Instance().ActiveItems()) red += bean->IsReadBeen() ? 1 : 0;
        return red;
    };
    // Some beans may be red already, so the early check compares with this count and not with
    // zero. Three frames and 0.8 seconds stay under the one-second delay; another 0.5 goes past
    // it.
    const int before = redBeans();
    Runner().RunForGameSeconds(0.8);
    EXPECT_EQ(redBeans(), before);
    Runner().RunForGameSeconds(0.5);
    EXPECT_EQ(redBeans(), bloomhold::DropableManager::GetBulletCount());
}

TEST_F(PopupsAcceptanceTest, AtMission71TheRatingPromptOpensAndAFullRatingPaysFiftyStarsThenFifteenHundredCoins) {
    Launch(71);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(WindowName::RateWindow); }, 600));
    Runner().RunForRealSeconds(1.0);
    const auto& rate = Window<bloomhold::RateWindow>(WindowName::RateWindow).Refs();
    // Both balances are read before the rating, so the checks below measure just what it pays.
    const std::string stars = Progress().CurStar.GetValue();
    const std::string coins = Progress().CurCoin.GetValue();
    Press(rate.btnStars.back());
    Press(rate.btnSubmit);
    // The stars are credited as soon as the rating is submitted, before their reward popup is
    // claimed. The coins are still untouched, which shows that the second reward waits for the
    // first claim.
    EXPECT_EQ(Progress().CurStar.GetValue(), Plus(stars, "50"));
    EXPECT_EQ(Progress().CurCoin.GetValue(), coins);
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), Plus(coins, "1500"));
    // The coins were already credited when their popup came up; this claim closes it and ends the
    // sequence.
    ClaimReward();
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    EXPECT_TRUE(Progress().IsRated.GetValue());
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Fighting; }, 600));  // the fight goes on
}

TEST_F(PopupsAcceptanceTest, NinetyMinutesAwayAtMission57OfferSixHundredCoinsOrTwelveHundredAfterAVideo) {
    // The 5400 seconds are ninety minutes. Launch has already stamped the last pause as now, so no
    // further time away is added to them.
    Launch(57, [] {
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);
        Progress().OfflineSeconds.SetValue(5400);
    });
    ASSERT_TRUE(IsOpen(WindowName::OfflineWindow));
    Runner().RunForRealSeconds(1.0);  // the screens finish opening
    const auto& offline = Window<bloomhold::OfflineWindow>(WindowName::OfflineWindow).Refs();
    EXPECT_EQ(offline.rewardTxt->GetText(), "X 600");
    // The doubled offer is 2 x 600 = 1200, shown shortened, while the balance below must grow by
    // exactly 1200.
    EXPECT_EQ(offline.rewardDoubleTxt->GetText(), "1.20K");
    const std::string coins = Progress().CurCoin.GetValue();
    Press(offline.btnMultiClaim);
    CompleteVideo();
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), Plus(coins, "1200"));
    // The time away is used up by the claim, so it cannot be paid again.
    EXPECT_EQ(Progress().OfflineSeconds.GetValue(), 0);
}

TEST_F(PopupsAcceptanceTest, TheEndlessFlowersIdleWhileTheFieldIsFullAndHitOnceBeansAreTaken) {
    LaunchIntoTheFight(1);
    Runner().RunForGameSeconds(3.0);
    ASSERT_EQ(bloomhold::DropableManager::GetBulletCount(), bloomhold::DropableManager::kMaxBullets);
    // What the main screen does once the refill video was watched.
    bloomhold::GameSession::Instance().isEndlessActive = true;
    bloomhold::UIManager::Instance()->ShowWindow(WindowName::EndlessWindow);
    auto& endless = Window<bloomhold::EndlessWindow>(WindowName::EndlessWindow);
    Runner().RunForGameSeconds(2.0);  // the entrance, then the full field
    EXPECT_EQ(endless.Refs().flowerRightAni->CurrentAnimation(0), "idle");
    EXPECT_EQ(endless.Refs().flowerrLeftAni->CurrentAnimation(0), "idle");
    // Each pass taps one bean not yet touched and then leaves the inner loop, because a tap and a
    // frame may change the list being walked.
    for (int i = 0; i < 3; ++i) {
        for (bloomhold::Bullet* bean : bloomhold::BeanSpawner::Instance().ActiveItems()) {
            if (bean->IsTouched()) continue;
            finger_->PressWorld(bean->transform().Position(), *game_.battle.mainCamera);
            finger_->Release();
            Runner().Step();
            break;
        }
    }
    ASSERT_TRUE(RunUntil([&] { return endless.Refs().flowerRightAni->CurrentAnimation(0) == "hit"; }, 60));
    // The overlay is given 60 x 40 = 2400 frames, or forty seconds, to end by itself.
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(WindowName::EndlessWindow); }, 60 * 40));
    EXPECT_FALSE(bloomhold::GameSession::Instance().isEndlessActive);
    EXPECT_NE(Progress().EndlessLastEndTime.GetValue(), "0");
}

// Plays `seconds` of frames with the automatic player acting before each, until `done`.
bool AutoPlayUntil(engine::HeadlessRunner& runner, bloomhold::AutoPlayer& player, const std::function<bool()>& done,
                   double seconds) {
    // Seconds become frames at 60 a second, so 5.0 allows 300 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
        // The test comes before the player acts, so a popup just waited for is still open when
        // this returns.
        if (done()) return true;
        player.BeforeFrame();
        runner.Step();
    }
    return done();
}

// A completed quest's banner waits game time, which a popup stands still, so it stays up as long
// as the popup: the close buttons of the boost popup and of a box's popup lie where it comes in,
// and a finger must still reach them.
TEST_F(PopupsAcceptanceTest, AQuestBannerLeavesThePopupsCloseButtonsToTheFinger) {
    Launch(30, [] {
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(true);  // the boost button shows
        bloomhold::GuideProgress::Instance().UnlockQuest.SetValue(true);
    });
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Fighting; }, 600));
    Runner().RunForRealSeconds(1.5);
    bloomhold::UITipsManager::Instance()->CompleteQuest(1);
    Runner().Step();
    const engine::GameObject& banner = engine::UiDriver::Find("UIFramework/UICanvas/UIQuestBanner/QuestTips");
    struct Case {
        const char* name;
        std::function<void()> open;
        WindowName popup;
    };
    const std::vector<Case> cases = {
        {"boosts",
         [&] { finger_->Click(*Window<bloomhold::UIBaseWindow>(WindowName::MainWindow).gameObject().Find("BtnSpeedup")); },
         WindowName::WatchVideoAddCoinWindow},
        {"box", [&] { DropAndTapBox("coin", "40"); }, WindowName::DropBoxWindow},
    };
    // The cases share one game, so the banner has to outlast both popups and the four game seconds
    // in which the box falls.
    for (const Case& c : cases) {
        ASSERT_TRUE(banner.ActiveInHierarchy()) << c.name;
        c.open();
        Runner().RunForRealSeconds(1.0);
        ASSERT_TRUE(IsOpen(c.popup)) << c.name;
        // If the banner took this click, the popup would stay open and the check below would fail.
        finger_->Click(*Window<bloomhold::UIBaseWindow>(c.popup).gameObject().Find("Panel/BtnClose"));
        Runner().RunForRealSeconds(1.0);
        EXPECT_FALSE(IsOpen(c.popup)) << c.name;
    }
    EXPECT_TRUE(banner.ActiveInHierarchy());  // still waiting for its claim
}

TEST_F(PopupsAcceptanceTest, TheAutomaticPlayerTapsABoxTakesItsPlainClaimAndNeverItsVideo) {
    LaunchIntoTheFight(1);
    bloomhold::AutoPlayer player(Runner().engine());
    const std::string coins = Progress().CurCoin.GetValue();
    // The box is created without a tap, because finding and tapping it is the player's part here.
    bloomhold::EnemyManager::Instance()->Refs().drops->CreateBox(bloomhold::RewardData("coin", "40"), Vec3(0.0f, 4.0f, 0.0f));
    ASSERT_TRUE(AutoPlayUntil(Runner(), player, [&] { return IsOpen(WindowName::DropBoxWindow); }, 10.0));
    ASSERT_TRUE(AutoPlayUntil(Runner(), player, [&] { return IsOpen(WindowName::RewardWindow); }, 5.0));
    ASSERT_TRUE(AutoPlayUntil(Runner(), player, [&] { return !IsOpen(WindowName::RewardWindow); }, 5.0));
    EXPECT_EQ(native_->CountOf("showRewardVideo"), 0u);
    // The fight goes on and may earn more coins meanwhile, so the balance is checked as at least
    // 40 higher, not exactly.
    EXPECT_TRUE(bloomhold::BigNumberUtil::GreaterOrEqual(Progress().CurCoin.GetValue(), Plus(coins, "40")));
}

TEST_F(PopupsAcceptanceTest, TheAutomaticPlayerGetsPastTheRatingPromptWithoutOpeningTheStorePage) {
    Launch(71);
    bloomhold::AutoPlayer player(Runner().engine());
    ASSERT_TRUE(AutoPlayUntil(Runner(), player, [&] { return IsOpen(WindowName::RateWindow); }, 10.0));
    ASSERT_TRUE(AutoPlayUntil(Runner(), player, [&] { return !IsOpen(WindowName::RateWindow); }, 10.0));
    // Getting past the prompt must not count as a rating, yet mission 71 is noted as a place where
    // it was shown.
    EXPECT_FALSE(Progress().IsRated.GetValue());
    EXPECT_EQ(Progress().RatedPos.GetValue(), std::vector<std::int32_t>{71});
    EXPECT_TRUE(AutoPlayUntil(Runner(), player, [] { return State() == GameState::Fighting; }, 10.0));
}

}  // namespace
