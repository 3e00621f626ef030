// The iOS counterpart: its calls never reach a native side, its callbacks act as Android's.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/session/GameSession.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/Analytics.h"
#include "platform/native/CrossIos.h"
#include "platform/support/PlatformTestFixture.h"

namespace {

using bloomhold::CrossIos;

class CrossIosTest : public platform_test::PlatformTest {};

TEST_F(CrossIosTest, CallsOnlyWriteDebugLines) {
    // No CrossIos component has been added to the scene yet, so this and the calls below also show
    // that the static functions need no object.
    EXPECT_FALSE(CrossIos::CheckInited());
    CrossIos::ShowRewardedVideo(5);
    CrossIos::ShowInterstitial(2);
    CrossIos::StartVibrator({0, 10}, -1);
    CrossIos::LogEvent("bloomhold_qv_daily_done", "");
    CrossIos::GetVersion();
    // The fixture's recording channel is installed and available, so a call that did go through
    // the native bridge would be listed here.
    EXPECT_TRUE(native().calls.empty());
    EXPECT_TRUE(log.Contains("CrossIos.ShowRewardedVideo 5"));
}

TEST_F(CrossIosTest, CallbacksActAsTheAndroidOnes) {
    engine::GameObject& object = runner().scene().CreateObject("CrossIosObject");
    CrossIos& ios = object.AddComponent<CrossIos>();
    int grants = 0;
    bloomhold::AdService::ShowRewardedVideo([&grants] { ++grants; }, 5);
    // Messages are handed straight to the component, so no frame step is needed. The completion
    // comes twice for one request: the first uses up the callback, the second must find nothing
    // left to grant.
    ios.OnNativeMessage("WatchRewardVideoComplete", "0");
    ios.OnNativeMessage("WatchRewardVideoComplete", "0");
    ios.OnNativeMessage("OnGetVersionName", "2.0.1");
    ios.OnNativeMessage("OnAppsFlyerReturnStatus", "1");
    ios.OnNativeMessage("InterstitialAdOpen", "");
    ios.OnNativeMessage("NoSuchThing", "");
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(bloomhold::GameSession::Instance().versionName, "2.0.1");
    EXPECT_TRUE(bloomhold::Analytics::IsNonOrganic());
    EXPECT_TRUE(log.Contains("unknown method 'NoSuchThing' ignored"));
}

TEST_F(CrossIosTest, TheSoundRoutineWaitsItsMillisecondsOfRealTime) {
    engine::GameObject& object = runner().scene().CreateObject("CrossIosObject");
    CrossIos& ios = object.AddComponent<CrossIos>();
    // With game time stopped, only a wait on real time can end. For 500 ms the routine still runs
    // at 0.45 s and is over at 0.55 s.
    runner().engine().clock().SetTimeScale(0.f);
    engine::RoutineHandle routine = ios.StartRoutine(ios.PlaySoungType(500, 1));
    runner().RunForRealSeconds(0.45);
    EXPECT_TRUE(routine.IsRunning());
    runner().RunForRealSeconds(0.1);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
