#pragma once
// The desktop stand-in for the phone's native side, answering the bridge's calls the way a
// phone would, in real time and on the main thread (through engine::NativeInbox):
// - a rewarded video reports loading at once, stops loading after `videoLoadSeconds`, and
//   reports "watched to the end" after a further `videoShowSeconds` of real time, unless
//   `cancelRewardedVideos` (the player closes every video early: no completion). A new request
//   replaces a running one; "hideLoadingVideo" stops it and hides the loading popup.
// - interstitials report started and closed; they and banners are written to the engine log
//   (a stop switch or an organic block is honoured and logged);
// - analytics events are appended to `analyticsFile`, one JSON object per line:
//   {"event":"<name>","params":{...}} (params left out for an event without any). Each line is
//   written whole and flushed; a file that does not end with a newline (a line torn by an
//   earlier failure) gets one first. A write that fails (disk full) is logged once (error),
//   the event goes to the engine log instead, and later events are tried again on a new line;
// - the attribution status is `attributionStatus` (organic by default);
// - vibration is written to the engine log;
// - the version name is the program's own unless `versionName` is given.
// Bad arguments or unknown methods are logged and ignored.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/native/NativeChannel.h"
#include "engine/native/NativeInbox.h"

namespace engine {
class Engine;
}

namespace bloomhold {

struct DesktopNativeSettings {
    // JSON-lines file of the analytics events; empty: events go to the engine log only.
    std::filesystem::path analyticsFile;
    double videoLoadSeconds = 0.5;
    double videoShowSeconds = 2.0;
    bool cancelRewardedVideos = false;
    std::int32_t attributionStatus = 0;  // -1 not known, 0 organic, 1 non-organic
    std::string versionName;             // empty: the program's own version

    // The defaults with the analytics file "analytics.jsonl" in `dataDir`.
    static DesktopNativeSettings ForDataDir(const std::filesystem::path& dataDir);
};

class DesktopNativeSide final : public engine::NativeChannel {
public:
    DesktopNativeSide(std::shared_ptr<engine::NativeInbox> inbox, DesktopNativeSettings settings);

    // Registers the engine's NativeService if needed and makes this its channel.
    static DesktopNativeSide& Install(engine::Engine& engine, DesktopNativeSettings settings);
    // The version this program was built as.
    static std::string ProgramVersion();

    bool IsAvailable() override { return true; }
    void Call(std::string_view method, const engine::NativeArgs& args) override;
    void Tick(double realSeconds) override;

    const DesktopNativeSettings& Settings() const { return settings_; }
    bool IsBannerShown() const { return bannerShown_; }
    bool IsVideoRunning() const { return video_ != VideoPhase::Idle; }
    std::int64_t EventsWritten() const { return eventsWritten_; }

private:
    enum class VideoPhase { Idle, Loading, Showing };

    void Answer(std::string method, std::string argument = "0");
    void StartVideo(std::int32_t entry);
    void StopVideo();
    void ShowInterstitial(std::int32_t pos);
    void WriteEvent(const std::string& name, const std::string& json);
    bool AdsBlocked(std::string_view what) const;

    std::shared_ptr<engine::NativeInbox> inbox_;
    DesktopNativeSettings settings_;
    std::ofstream analytics_;
    bool analyticsFailed_ = false;     // the file cannot be opened: events go to the log
    bool analyticsWriteFailed_ = false;  // a write failed (said once); the file may end torn
    bool startNewLine_ = false;          // the next line first ends a torn one
    std::int64_t eventsWritten_ = 0;
    bool bannerShown_ = false;
    bool adsStopped_ = false;
    bool organicBlock_ = false;
    VideoPhase video_ = VideoPhase::Idle;
    std::int32_t videoEntry_ = 0;
    double videoLeft_ = 0.0;
};

}  // namespace bloomhold
