// The ad service: a rewarded video grants once however its completion is reported, cancelled
// or unfinished videos grant nothing, every placement reaches the native side unchanged,
// interstitials wait for the tutorial, the loading popup and the version answer.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/GameObject.h"
#include "foundation/session/GameSession.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/hooks/PlatformHooks.h"
#include "platform/native/CrossAndroid.h"
#include "platform/support/GuideStandIn.h"
#include "platform/support/PlatformTestFixture.h"

namespace {

using bloomhold::AdService;
using bloomhold::PlacementIds;
using platform_test::RecordingNativeChannel;
using Outcome = RecordingNativeChannel::VideoOutcome;

// Each test scripts the recording native channel, makes a request through AdService, lets time
// pass with Step() or the runner, and then reads the recorded calls and `grants`.
class AdServiceTest : public platform_test::PlatformTest {
protected:
    // The default argument lets gtest create the fixture without arguments, while NoNativeSideTest
    // passes false to start with no native side.
    explicit AdServiceTest(bool nativeAvailable = true) : PlatformTest(nativeAvailable) {}

    // Asks for a video whose reward counts into `grants`.
    void RequestVideo(std::int32_t entry = PlacementIds::DropCoinBox, int* into = nullptr) {
        // The lambda copies the pointer, not this function's parameter, so it stays valid after
        // the return. The counter it points to must live until the action has run or been dropped.
        int* target = into != nullptr ? into : &grants;
        AdService::ShowRewardedVideo([target] { ++*target; }, entry);
    }
    // Returns -1 when no video was requested, a value that no placement in the table below uses.
    // std::get throws if the argument was sent as another type.
    std::int32_t LastEntry() {
        const auto* call = native().Last("showRewardVideo");
        return call != nullptr ? std::get<std::int32_t>(call->args.at(0)) : -1;
    }

    int grants = 0;
};

TEST_F(AdServiceTest, AWatchedVideoGrantsOnceEvenWhenTheNativeSideReportsItAgain) {
    for (int reports : {1, 2, 3}) {
        SCOPED_TRACE(reports);
        // All three rounds share one fixture, so the counter starts again at 0 each time.
        grants = 0;
        native().videoOutcome = Outcome::Complete;
        // With 3 reports the first one uses up the waiting action and the other two find nothing
        // to run, so the count stays at 1.
        native().completionReports = reports;
        RequestVideo();
        EXPECT_EQ(grants, 0) << "the reward waits for the native side's report";
        Step();
        EXPECT_EQ(grants, 1);
        EXPECT_FALSE(AdService::HasPendingVideoAction());
        // Further steps give late repeats the time to arrive before the count is checked again.
        Step(3);
        EXPECT_EQ(grants, 1);
    }
}

// Only one action can wait at a time. The second request overwrites the first, so the single
// completion below pays SkillReroll's counter and LuckyWheel's is never paid.
TEST_F(AdServiceTest, TheLaterRequestReplacesTheEarlierAction) {
    int first = 0;
    int second = 0;
    RequestVideo(PlacementIds::LuckyWheel, &first);
    RequestVideo(PlacementIds::SkillReroll, &second);
    native().CompleteVideo();
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The waiting action has to be taken out before it runs. If it were cleared afterwards, the
// request made inside it would be wiped too and the second completion would grant nothing.
TEST_F(AdServiceTest, AnActionMayAskForTheNextVideoAndThatOneKeepsItsAction) {
    int chained = 0;
    // The outer action only asks for the next video, so `chained` can reach 1 only through the
    // second completion.
    AdService::ShowRewardedVideo([this, &chained] { RequestVideo(PlacementIds::DropStarBox, &chained); },
                                 PlacementIds::DropCoinBox);
    native().CompleteVideo();
    Step();
    EXPECT_TRUE(AdService::HasPendingVideoAction());
    native().CompleteVideo();
    Step();
    EXPECT_EQ(chained, 1);
}

TEST_F(AdServiceTest, CancelledUnfinishedAndUnaskedVideosGrantNothing) {
    // A completion report with no request waiting.
    native().CompleteVideo();
    Step();
    // A stray completion is logged and dropped; it is not kept as credit for the next request.
    EXPECT_TRUE(log.Contains("without a waiting request"));

    // The player closes the video before its end: loading is shown and hidden, no completion.
    native().videoOutcome = Outcome::Cancel;
    RequestVideo();
    Step(5);
    EXPECT_EQ(grants, 0);

    // The loading popup gave up: the native side is told to stop loading.
    native().videoOutcome = Outcome::Hold;
    // Hold keeps the native side silent, so only CancelRewardedVideo can end this request.
    RequestVideo();
    AdService::CancelRewardedVideo();
    Step(5);
    EXPECT_EQ(grants, 0);
    // Exactly one call: the player closing the video in the case before sent none, and only
    // CancelRewardedVideo tells the native side to stop.
    EXPECT_EQ(native().CountOf("hideLoadingVideo"), 1u);
}

// The answer is due after 1.0 s. At 0.9 s nothing may be granted; 0.2 s more makes 1.1 s, and the
// reward is there.
TEST_F(AdServiceTest, ADelayedCompletionGrantsOnlyOnceItArrives) {
    native().videoOutcome = Outcome::Complete;
    native().answerDelaySeconds = 1.0;
    RequestVideo();
    runner().RunForRealSeconds(0.9);
    EXPECT_EQ(grants, 0);
    runner().RunForRealSeconds(0.2);
    EXPECT_EQ(grants, 1);
}

TEST_F(AdServiceTest, EveryPlacementReachesTheNativeSideUnchanged) {
    // No completion is needed between requests, since each new one replaces the waiting action.
    // The native side must still be called every time, which the count after the loop confirms.
    for (std::int32_t entry : PlacementIds::All) {
        RequestVideo(entry);
        EXPECT_EQ(LastEntry(), entry);
    }
    EXPECT_EQ(native().CountOf("showRewardVideo"), PlacementIds::All.size());
    struct Named {
        std::int32_t id;
        std::int32_t expected;
    };
    // The native side receives these bare numbers, so they are pinned here one by one. They are
    // not consecutive, 8 and 20 are absent, and renumbering to close the gaps would report the
    // wrong placement.
    const Named table[] = {
        {PlacementIds::DropCoinBox, 1},    {PlacementIds::DropStarBox, 2},    {PlacementIds::DropDiamondBox, 3},
        {PlacementIds::LuckyWheel, 4},     {PlacementIds::RebornDouble, 5},   {PlacementIds::OfflineDouble, 6},
        {PlacementIds::CoinBoost, 7},      {PlacementIds::SpeedBoost, 9},     {PlacementIds::HeroLevelJump, 10},
        {PlacementIds::PetUpgrade1, 11},   {PlacementIds::PetUpgrade2, 12},   {PlacementIds::PetUpgrade3, 13},
        {PlacementIds::DailyDouble, 14},   {PlacementIds::AdStoreBox1, 15},   {PlacementIds::AdStoreBox2, 16},
        {PlacementIds::AdStoreBox3, 17},   {PlacementIds::SkillReroll, 18},   {PlacementIds::FightRetry, 19},
        {PlacementIds::EndlessOffer, 21},  {PlacementIds::RedPotion, 22},     {PlacementIds::PetTrial, 23},
        {PlacementIds::PetSale, 24},       {PlacementIds::ChartReward, 25},
    };
    for (const Named& n : table) EXPECT_EQ(n.id, n.expected);
}

TEST_F(AdServiceTest, InterstitialsAreRefusedWhileAGuideStepRuns) {
    bool guiding = true;
    // The installed guide follows the local `guiding`, so changing the variable later changes its
    // answer. Its object is kept so that it can be destroyed further down.
    engine::GameObject& guide = platform_test::InstallGuideStandIn(runner().scene(), guiding).gameObject();

    AdService::ShowInterstitial(bloomhold::kInterstitialPosition);
    EXPECT_EQ(native().CountOf("showInterstitial"), 0u);

    guiding = false;
    AdService::ShowInterstitial(bloomhold::kInterstitialPosition);
    // Exactly one call, so the request refused earlier was dropped and not saved up until the
    // guide ended.
    ASSERT_EQ(native().CountOf("showInterstitial"), 1u);
    // The position constant has to arrive as 2.
    EXPECT_EQ(std::get<std::int32_t>(native().Last("showInterstitial")->args.at(0)), 2);

    // The tutorial gone: nobody answers, so no guide runs.
    engine::Destroy(&guide);
    // Gives the removal a step to take effect before the next request asks about a running guide.
    Step();
    AdService::ShowInterstitial(0);
    EXPECT_EQ(native().CountOf("showInterstitial"), 2u);
}

TEST_F(AdServiceTest, BannerAndInterstitialSwitchesAreForwardedWithTheirArguments) {
    AdService::StopBannerAndInterstitial(false);
    AdService::SetOrganicBlockInterstitial(false, true);
    AdService::ShowBanner();
    AdService::HideBanner();
    // The whole list is compared, so the spelling of each native method, the order and the absence
    // of extra calls are all checked.
    EXPECT_EQ(native().Methods(), (std::vector<std::string>{"stopBannerAndInterstitial", "setOrganicBlockInterstitial",
                                                            "showBanner", "hideBanner"}));
    // The arguments must match in number and type as well as value: one bool here, two in their
    // given order on the next line.
    EXPECT_EQ(native().calls[0].args, (engine::NativeArgs{false}));
    EXPECT_EQ(native().calls[1].args, (engine::NativeArgs{false, true}));
    EXPECT_TRUE(native().calls[2].args.empty());
}

// Runs the same helpers with the native channel unavailable from the start.
class NoNativeSideTest : public AdServiceTest {
protected:
    NoNativeSideTest() : AdServiceTest(false) {}
};

TEST_F(NoNativeSideTest, EveryRequestIsDroppedAndNothingIsGranted) {
    // The outcome is set to Complete so that a request slipping through would raise `grants` and
    // be noticed.
    native().videoOutcome = Outcome::Complete;
    RequestVideo();
    AdService::ShowBanner();
    AdService::ShowInterstitial(2);
    AdService::RequestVersion();
    Step(3);
    // None of the four requests is recorded, even after three steps.
    EXPECT_TRUE(native().calls.empty());
    EXPECT_FALSE(bloomhold::CrossAndroid::IsInited());
    EXPECT_EQ(grants, 0);

    // Found later: the bridge initialises at its next call and stays so.
    native().available = true;
    AdService::ShowBanner();
    EXPECT_TRUE(bloomhold::CrossAndroid::IsInited());
    // Initialisation is kept once reached: losing the channel again does not undo it.
    native().available = false;
    EXPECT_TRUE(bloomhold::CrossAndroid::IsInited());
}

TEST_F(AdServiceTest, TheVersionAnswerIsStoredBeforeListenersHearOfIt) {
    native().versionName = "1.2.3";
    std::string heard;
    // The listener reads the session store at the moment it is called, so `heard` gets "1.2.3"
    // only if the version was stored before the event was raised.
    auto sub = AdService::OnVersionReceived().Subscribe([&heard] { heard = bloomhold::GameSession::Instance().versionName; });
    AdService::RequestVersion();
    EXPECT_EQ(native().CountOf("StartVersionName"), 1u);
    Step();
    EXPECT_EQ(heard, "1.2.3");
    // The listener refers to the local `heard`, so it is removed before that variable ends.
    sub.Cancel();
}

// The video-loading popup of the scene, recording how often it was opened.
class LoadingVideoProbe : public bloomhold::UIBaseWindow {
public:
    // This name is how the manager finds the probe when the native side asks for the loading
    // popup.
    bloomhold::WindowName GetWindowName() const override { return bloomhold::WindowName::LoadingVideoWindow; }
    bloomhold::WindowType GetWindowType() const override { return bloomhold::WindowType::Top; }
    bloomhold::DisplayType GetDisplayType() const override { return bloomhold::DisplayType::Cover; }
    bloomhold::LucencyType GetLucencyType() const override { return bloomhold::LucencyType::Impenetrable; }
};

TEST_F(AdServiceTest, TheLoadingPopupOpensWhileTheVideoLoadsAndClosesAfter) {
    // The popup is placed in the window layer before ActivateUiRoot, so the root starts with it in
    // place. The manager is fetched only after that.
    bloomhold::UiRoot ui = bloomhold::BuildUiRoot(runner().scene());
    engine::GameObject& window = runner().scene().CreateObject("LoadingVideoWindow", ui.windows.Get());
    window.AddComponent<LoadingVideoProbe>();
    bloomhold::ActivateUiRoot(ui);
    bloomhold::UIManager& manager = *bloomhold::UIManager::Instance();

    RequestVideo();
    native().Answer("ShowLoadingRewardVideoWindow");
    Step();
    EXPECT_TRUE(manager.IsShowWindow(bloomhold::WindowName::LoadingVideoWindow));
    native().Answer("HideLoadingRewardVideoWindow");
    // Half a second is run here, not a single step, so that the popup has time to finish closing.
    runner().RunForRealSeconds(0.5);
    EXPECT_FALSE(manager.IsShowWindow(bloomhold::WindowName::LoadingVideoWindow));
    // Showing and hiding the loading popup is no completion, so the requested reward stays unpaid.
    EXPECT_EQ(grants, 0);
}

}  // namespace
