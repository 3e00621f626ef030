// The desktop native side: rewarded videos load, play in real time and complete (or are
// closed early by the setting, or stopped by the game), events become JSON lines in the
// given file, attribution and version answers, and everything else logged.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/session/GameSession.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/desktop/DesktopNativeSide.h"
#include "platform/native/CrossAndroid.h"
#include "platform/support/PlatformTestFixture.h"
#include "platform/vibration/Vibration.h"

namespace {

using bloomhold::AdService;
using bloomhold::Analytics;
using bloomhold::DesktopNativeSettings;
using bloomhold::DesktopNativeSide;

// A data directory of its own for each test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // The process id keeps parallel test programs apart, and the counter keeps apart the
        // directories made within one process.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("bloomhold-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an earlier process with the same id may have left. The directory itself is
        // not created here, so a test that needs it to exist must create it.
        std::filesystem::remove_all(path_);
    }
    ~TempDir() {
        // The overload taking an error code does not throw on a file system error, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would hold the same path, and whichever object ended first would delete the directory
    // under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened gives an empty list. A last line without a newline is still
// returned, which the torn line test relies on.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class DesktopNativeSideTest : public platform_test::PlatformTest {
protected:
    // Takes the place of the recording channel that the base fixture installed. A test may call it
    // again on the same engine to go on with other settings.
    DesktopNativeSide& Install(DesktopNativeSettings settings) {
        return DesktopNativeSide::Install(runner().engine(), std::move(settings));
    }
    DesktopNativeSettings Settings() const { return DesktopNativeSettings::ForDataDir(dir.path()); }
    // Each grant adds to one counter that is never reset, so a test with several requests checks
    // their total.
    void RequestVideo() {
        AdService::ShowRewardedVideo([this] { ++grants; }, bloomhold::PlacementIds::CoinBoost);
    }

    // As a member of the derived fixture it is destroyed, and the directory removed, before the
    // base destructor takes the runner down.
    TempDir dir;
    int grants = 0;
};

TEST_F(DesktopNativeSideTest, ARewardedVideoLoadsPlaysInRealTimeAndGrantsOnce) {
    DesktopNativeSettings settings = Settings();
    // Loading and showing add up to 2.5 s. The checks sit on either side of that: at 2.4 s nothing
    // is granted, at 2.6 s there is one grant. The margin also leaves room for the completion to
    // be delivered at a frame step.
    settings.videoLoadSeconds = 0.5;
    settings.videoShowSeconds = 2.0;
    DesktopNativeSide& side = Install(settings);
    RequestVideo();
    EXPECT_TRUE(side.IsVideoRunning());
    runner().RunForRealSeconds(2.4);
    EXPECT_EQ(grants, 0) << "still playing";
    EXPECT_TRUE(log.Contains("rewarded video 7 loading"));
    EXPECT_TRUE(log.Contains("rewarded video 7 playing"));
    runner().RunForRealSeconds(0.2);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(side.IsVideoRunning());
    // Runs on well past the end, to 7.6 s in all, to show that the completion is not reported
    // again.
    runner().RunForRealSeconds(5.0);
    EXPECT_EQ(grants, 1);
}

TEST_F(DesktopNativeSideTest, TheVideoRunsOnRealTimeWhileGameTimeStands) {
    Install(Settings());
    // A time scale of zero holds game time still, so a video timed by the game clock would never
    // finish. The default load and show times must fit into the 3 s run below.
    runner().engine().clock().SetTimeScale(0.f);
    RequestVideo();
    runner().RunForRealSeconds(3.0);
    EXPECT_EQ(grants, 1);
}

TEST_F(DesktopNativeSideTest, ClosedEarlyOrStoppedByTheGameAVideoGrantsNothing) {
    DesktopNativeSettings closing = Settings();
    closing.cancelRewardedVideos = true;
    Install(closing);
    RequestVideo();
    // Long enough for a video with the default times to have finished, so the missing grant comes
    // from the early close and not from a short wait.
    runner().RunForRealSeconds(5.0);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(log.Contains("closed before its end"));

    DesktopNativeSide& side = Install(Settings());
    RequestVideo();
    // The cancel has to arrive while the request is still under way. The 5 s run after it would
    // reveal a completion that was still scheduled.
    runner().RunForRealSeconds(0.2);
    AdService::CancelRewardedVideo();
    EXPECT_FALSE(side.IsVideoRunning());
    runner().RunForRealSeconds(5.0);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(log.Contains("rewarded video 7 cancelled"));
}

TEST_F(DesktopNativeSideTest, EventsAreAppendedAsJsonLinesToTheGivenFile) {
    // Neither the test directory nor "nested" exists yet, so the writer has to create the parent
    // directories before it can open the file.
    const std::filesystem::path file = dir.path() / "nested" / "events.jsonl";
    DesktopNativeSettings settings;
    settings.analyticsFile = file;
    DesktopNativeSide& side = Install(settings);
    // "entry" is given before "a" on purpose: the expected line keeps the order of the call, where
    // keys sorted by name would come out the other way round.
    Analytics::LogEventWithParams("bloomhold_qv_box_get", {{"entry", "coin"}, {"a", "1"}});
    Analytics::LogEvent("bloomhold_qv_daily_done");
    EXPECT_EQ(side.EventsWritten(), 2);
    // A later run appends to the same file.
    Install(settings);
    Analytics::LogEvent("bloomhold_qv_playtime");

    // The file is read while the native side is still installed, so each event must have left the
    // write buffer by the time its call returns.
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"event":"bloomhold_qv_box_get","params":{"entry":"coin","a":"1"}})");
    // An event without parameters has no "params" key at all, not an empty object.
    EXPECT_EQ(lines[1], R"({"event":"bloomhold_qv_daily_done"})");
    EXPECT_EQ(lines[2], R"({"event":"bloomhold_qv_playtime"})");
    EXPECT_EQ(DesktopNativeSettings::ForDataDir(dir.path()).analyticsFile, dir.path() / "analytics.jsonl");
}

TEST_F(DesktopNativeSideTest, AnUnwritableFileSendsEventsToTheLogInstead) {
    // Without this the path would not exist yet and could be opened as an ordinary new file, and
    // the failure under test would not happen.
    std::filesystem::create_directories(dir.path());
    DesktopNativeSettings settings;
    settings.analyticsFile = dir.path();  // a directory cannot be opened as the file
    DesktopNativeSide& side = Install(settings);
    Analytics::LogEvent("bloomhold_qv_daily_done");
    Analytics::LogEvent("bloomhold_qv_playtime");
    // Only events that reached the file are counted; those sent to the log instead are not.
    EXPECT_EQ(side.EventsWritten(), 0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u) << "reported once";
    EXPECT_TRUE(log.Contains(R"(analytics {"event":"bloomhold_qv_playtime"})"));
}

// A full disk: the failure is said once, no event is dropped without a word (each goes to the
// log), and the writer keeps trying instead of going silent for the rest of the run.
TEST_F(DesktopNativeSideTest, AFullDiskIsSaidOnceAndTheEventsGoToTheLog) {
    DesktopNativeSettings settings;
    // On Linux this device can be opened and fails only when data is written out. The test
    // therefore covers a failure after a successful open, unlike the directory case above.
    settings.analyticsFile = "/dev/full";  // every write fails with "no space left"
    DesktopNativeSide& side = Install(settings);
    Analytics::LogEvent("bloomhold_qv_daily_done");
    Analytics::LogEvent("bloomhold_qv_playtime");
    EXPECT_EQ(side.EventsWritten(), 0);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u) << "reported once";
    EXPECT_TRUE(log.Contains("cannot write the analytics file /dev/full"));
    EXPECT_TRUE(log.Contains(R"(analytics {"event":"bloomhold_qv_daily_done"})"));
    EXPECT_TRUE(log.Contains(R"(analytics {"event":"bloomhold_qv_playtime"})"));
}

// A line torn by an earlier run (the disk filled mid-line) is not glued to the next event.
TEST_F(DesktopNativeSideTest, AFileEndingInATornLineGetsANewLineFirst) {
    const std::filesystem::path file = dir.path() / "events.jsonl";
    std::filesystem::create_directories(dir.path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the native side opens it. The second line is left without its newline.
    std::ofstream(file, std::ios::binary) << "{\"event\":\"bloomhold_qv_box_get\"}\n{\"event\":\"bloomhold_q";
    DesktopNativeSettings settings;
    settings.analyticsFile = file;
    Install(settings);
    Analytics::LogEvent("bloomhold_qv_playtime");
    const std::vector<std::string> lines = Lines(file);
    // One whole line, the torn one and the new event. The fragment is kept as it was; only a line
    // break is put after it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"({"event":"bloomhold_q)");
    EXPECT_EQ(lines[2], R"({"event":"bloomhold_qv_playtime"})");
}

TEST_F(DesktopNativeSideTest, AttributionComesFromTheSettingOrganicByDefault) {
    Install(Settings());
    Analytics::QueryAttributionStatus();
    // The answer travels through the inbox and is delivered at the start of a frame, so the status
    // can be read only after a step.
    Step();
    EXPECT_EQ(Analytics::GetAttributionStatus(), 0);
    EXPECT_FALSE(Analytics::IsNonOrganic());

    DesktopNativeSettings paid = Settings();
    paid.attributionStatus = 1;
    Install(paid);
    Analytics::QueryAttributionStatus();
    Step();
    EXPECT_TRUE(Analytics::IsNonOrganic());
}

TEST_F(DesktopNativeSideTest, TheVersionIsTheProgramsOwn) {
    Install(Settings());
    // Checked first because an empty version could equal a name that was never set, and the
    // comparison below would then prove nothing.
    ASSERT_FALSE(DesktopNativeSide::ProgramVersion().empty());
    AdService::RequestVersion();
    Step();
    EXPECT_EQ(bloomhold::GameSession::Instance().versionName, DesktopNativeSide::ProgramVersion());
}

TEST_F(DesktopNativeSideTest, AdsAndVibrationAreLoggedAndTheSwitchesHonoured) {
    DesktopNativeSide& side = Install(Settings());
    AdService::ShowBanner();
    EXPECT_TRUE(side.IsBannerShown());
    AdService::ShowInterstitial(2);
    EXPECT_TRUE(log.Contains("interstitial shown at position 2"));
    // Seconds become a pattern in milliseconds: 0 and 0.01 are logged as [0, 10].
    bloomhold::Vibration::Vibrate(0.f, 0.01f, 0);
    EXPECT_TRUE(log.Contains("vibrate ([0, 10], -1)"));

    AdService::SetOrganicBlockInterstitial(true, true);
    // The earlier interstitial was logged too; after clearing, whatever is found comes from the
    // second call.
    log.Clear();
    AdService::ShowInterstitial(2);
    EXPECT_TRUE(log.Contains("interstitial skipped: blocked for an organic install"));

    // The stop both hides the banner already shown and stays in force, so the later request to
    // show it has no effect.
    AdService::StopBannerAndInterstitial(true);
    EXPECT_FALSE(side.IsBannerShown());
    AdService::ShowBanner();
    EXPECT_FALSE(side.IsBannerShown());
}

TEST_F(DesktopNativeSideTest, UnknownMethodsAndWrongArgumentsAreLoggedAndIgnored) {
    DesktopNativeSide& side = Install(Settings());
    // Calls the channel directly, since the typed functions of the ad service would not produce
    // such names or arguments.
    side.Call("formatDisk", {});
    // The placement is passed as text instead of a number. It is refused, not converted, so no
    // video starts.
    side.Call("showRewardVideo", {std::string("7")});
    side.Call("LogEvent", {std::string("only a name")});
    EXPECT_TRUE(log.Contains("unknown native method formatDisk ignored"));
    EXPECT_TRUE(log.Contains("native call showRewardVideo(\"7\") ignored"));
    EXPECT_FALSE(side.IsVideoRunning());
    EXPECT_EQ(side.EventsWritten(), 0);
}

}  // namespace
