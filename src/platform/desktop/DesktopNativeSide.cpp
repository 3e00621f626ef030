/*
 * Plays the native side on a desktop, so that the game's requests get answers without a phone.
 * Call receives each request by name, checks its arguments and acts on it; answers are posted to
 * the inbox under the bridge's object name. A rewarded video is a small state machine, started or
 * stopped by Call and advanced by Tick from Loading to Showing to Idle, so without ticks no video
 * ends. Analytics events become lines of a file, or log entries when no file can be used.
 */
#include "platform/desktop/DesktopNativeSide.h"

#include <nlohmann/json.hpp>

#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/native/NativeService.h"
#include "platform/native/CrossAndroid.h"

#ifndef BLOOMHOLD_VERSION_NAME
#define BLOOMHOLD_VERSION_NAME "0.0.0"
#endif

namespace bloomhold {
namespace {

constexpr std::string_view kContext = "DesktopNativeSide";

void Note(const std::string& text) { engine::Log::Info(text, kContext); }

// True for a missing or empty file and for one whose last byte is a newline.
bool EndsWithNewline(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the position is its size; 0 means empty.
    if (!in || in.tellg() <= 0) return true;
    in.seekg(-1, std::ios::end);
    // Preset to a newline, so a failed read counts as a finished line.
    char last = '\n';
    in.get(last);
    return last == '\n';
}

// The i-th argument when it has type T, else null.
template <class T>
const T* Arg(const engine::NativeArgs& args, std::size_t i) {
    // The type must match exactly: an int64 where an int32 is expected gives null, and Call then
    // reports bad arguments.
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

}  // namespace

DesktopNativeSettings DesktopNativeSettings::ForDataDir(const std::filesystem::path& dataDir) {
    DesktopNativeSettings settings;
    settings.analyticsFile = dataDir / "analytics.jsonl";
    return settings;
}

DesktopNativeSide::DesktopNativeSide(std::shared_ptr<engine::NativeInbox> inbox, DesktopNativeSettings settings)
    : inbox_(std::move(inbox)), settings_(std::move(settings)) {
    // Only an empty name is filled in, so a version set by the caller is kept.
    if (settings_.versionName.empty()) settings_.versionName = ProgramVersion();
}

DesktopNativeSide& DesktopNativeSide::Install(engine::Engine& engine, DesktopNativeSettings settings) {
    engine::NativeService& service = engine::NativeService::Install(engine);
    auto side = std::make_unique<DesktopNativeSide>(service.Inbox(), std::move(settings));
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // where it is, so the reference stays good for as long as the channel lives.
    DesktopNativeSide& ref = *side;
    service.SetChannel(std::move(side));
    return ref;
}

std::string DesktopNativeSide::ProgramVersion() { return BLOOMHOLD_VERSION_NAME; }

void DesktopNativeSide::Answer(std::string method, std::string argument) {
    inbox_->Post(std::string(CrossAndroid::kObjectName), std::move(method), std::move(argument));
}

void DesktopNativeSide::Call(std::string_view method, const engine::NativeArgs& args) {
    // Each branch checks its arguments before it changes any state, so a malformed call leaves
    // nothing but a log entry.
    const auto bad = [&] {
        engine::Log::Error("native call " + std::string(method) + engine::DescribeNativeArgs(args) +
                               " ignored: unexpected arguments",
                           kContext);
    };
    if (method == "showRewardVideo") {
        if (const auto* entry = Arg<std::int32_t>(args, 0)) return StartVideo(*entry);
        return bad();
    }
    if (method == "hideLoadingVideo") return StopVideo();
    if (method == "showInterstitial") {
        if (const auto* pos = Arg<std::int32_t>(args, 0)) return ShowInterstitial(*pos);
        return bad();
    }
    if (method == "showBanner") {
        if (AdsBlocked("banner")) return;
        bannerShown_ = true;
        return Note("banner shown");
    }
    if (method == "hideBanner") {
        bannerShown_ = false;
        return Note("banner hidden");
    }
    if (method == "stopBannerAndInterstitial") {
        const auto* stop = Arg<bool>(args, 0);
        if (stop == nullptr) return bad();
        adsStopped_ = *stop;
        // Stopping also takes down a visible banner. Allowing ads again does not bring it back;
        // that takes another showBanner.
        if (adsStopped_) bannerShown_ = false;
        return Note(adsStopped_ ? "banners and interstitials stopped" : "banners and interstitials allowed");
    }
    if (method == "setOrganicBlockInterstitial") {
        const auto* block = Arg<bool>(args, 0);
        const auto* organic = Arg<bool>(args, 1);
        if (block == nullptr || organic == nullptr) return bad();
        // Both flags are needed: block=true with organic=false blocks nothing. Each call replaces
        // the earlier result.
        organicBlock_ = *block && *organic;
        return Note(organicBlock_ ? "interstitials blocked for an organic install" : "interstitials not blocked");
    }
    if (method == "LogEvent") {
        const auto* name = Arg<std::string>(args, 0);
        const auto* json = Arg<std::string>(args, 1);
        if (name == nullptr || json == nullptr) return bad();
        return WriteEvent(*name, *json);
    }
    if (method == "queryAppsflyerStatus") return Answer("OnAppsFlyerReturnStatus", std::to_string(settings_.attributionStatus));
    if (method == "StartVersionName") return Answer("OnGetVersionName", settings_.versionName);
    if (method == "startVibrator") {
        if (Arg<std::vector<std::int64_t>>(args, 0) == nullptr || Arg<std::int32_t>(args, 1) == nullptr) return bad();
        return Note("vibrate " + engine::DescribeNativeArgs(args));
    }
    engine::Log::Warning("unknown native method " + std::string(method) + " ignored", kContext);
}

void DesktopNativeSide::Tick(double realSeconds) {
    if (video_ == VideoPhase::Idle) return;
    videoLeft_ -= realSeconds;
    // The tolerance absorbs rounding: ten ticks of 0.1 taken from 1.0 leave about 1e-16, which
    // must count as finished.
    if (videoLeft_ > 1e-9) return;
    if (video_ == VideoPhase::Loading) {
        Answer("HideLoadingRewardVideoWindow");
        video_ = VideoPhase::Showing;
        // Time left over from the tick is dropped, so one tick ends at most one phase. With 1
        // second to load and 3 to show, a tick of 10 seconds only ends the loading.
        videoLeft_ = settings_.videoShowSeconds;
        Note("rewarded video " + std::to_string(videoEntry_) + " playing");
        return;
    }
    video_ = VideoPhase::Idle;
    // The game gets no answer for a video closed early, which is how the bridge treats unfinished
    // videos; the loading popup was already told to close when playing began.
    if (settings_.cancelRewardedVideos) {
        Note("rewarded video " + std::to_string(videoEntry_) + " closed before its end");
        return;
    }
    Note("rewarded video " + std::to_string(videoEntry_) + " watched to the end");
    Answer("WatchRewardVideoComplete");
}

void DesktopNativeSide::StartVideo(std::int32_t entry) {
    // The replaced video gets no answer at all, so only the new one can report completion.
    if (video_ != VideoPhase::Idle) Note("rewarded video " + std::to_string(videoEntry_) + " replaced");
    videoEntry_ = entry;
    video_ = VideoPhase::Loading;
    videoLeft_ = settings_.videoLoadSeconds;
    Note("rewarded video " + std::to_string(entry) + " loading");
    Answer("ShowLoadingRewardVideoWindow");
}

void DesktopNativeSide::StopVideo() {
    if (video_ == VideoPhase::Idle) return;
    Note("rewarded video " + std::to_string(videoEntry_) + " cancelled");
    // Back to Idle from either phase, so Tick can no longer report this video as watched.
    video_ = VideoPhase::Idle;
    Answer("HideLoadingRewardVideoWindow");
}

void DesktopNativeSide::ShowInterstitial(std::int32_t pos) {
    if (AdsBlocked("interstitial")) return;
    Note("interstitial shown at position " + std::to_string(pos));
    // Both answers are posted in one go, start before close; an interstitial takes no time here.
    Answer("OnInterstitialAdStarted");
    Answer("OnInterstitialAdClosed");
}

bool DesktopNativeSide::AdsBlocked(std::string_view what) const {
    // Stopping covers banners and interstitials, while the organic block below covers
    // interstitials only. Rewarded videos never pass through this check.
    if (adsStopped_) {
        Note(std::string(what) + " skipped: banners and interstitials are stopped");
        return true;
    }
    if (what == "interstitial" && organicBlock_) {
        Note("interstitial skipped: blocked for an organic install");
        return true;
    }
    return false;
}

void DesktopNativeSide::WriteEvent(const std::string& name, const std::string& json) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = name;
    if (!json.empty()) {
        // Parsing without exceptions: text that is not valid JSON comes back as discarded instead
        // of throwing.
        nlohmann::ordered_json params = nlohmann::ordered_json::parse(json, nullptr, false);
        if (params.is_discarded())
            line["paramsText"] = json;  // kept as sent, so nothing is lost
        else
            line["params"] = std::move(params);
    }
    // Written compactly, with newlines inside values escaped, so an event is always one line, such
    // as {"event":"bloomhold_qv_game_rebirth","params":{"lv":"12"}}.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // A failed open is final for this object, and later events go straight to the log; a failed
    // write, by contrast, is tried again with the next event.
    if (settings_.analyticsFile.empty() || analyticsFailed_) return Note("analytics " + text);
    if (!analytics_.is_open()) {
        // The error is not examined, because a folder that could not be made shows up as a failed
        // open below.
        std::error_code ignored;
        if (settings_.analyticsFile.has_parent_path())
            std::filesystem::create_directories(settings_.analyticsFile.parent_path(), ignored);
        // If an earlier run left a half-written last line, the first event starts with a newline
        // so that it does not run into that line.
        startNewLine_ = !EndsWithNewline(settings_.analyticsFile);
        analytics_.open(settings_.analyticsFile, std::ios::out | std::ios::app | std::ios::binary);
        if (!analytics_) {
            analyticsFailed_ = true;
            engine::Log::Error("cannot open the analytics file " + settings_.analyticsFile.string() +
                                   "; events go to the log instead",
                               kContext);
            return Note("analytics " + text);
        }
    }
    // One write of the whole line, flushed at once, so a crash keeps every event written so far.
    const std::string whole = (startNewLine_ ? "\n" : "") + text + "\n";
    analytics_.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    analytics_.flush();
    if (!analytics_) {
        // Without this the stream would stay in its failed state and refuse every later write.
        analytics_.clear();  // try the next event again
        startNewLine_ = true;  // part of this line may have reached the file
        // The error is logged for the first failure only, while each event that fails is still
        // noted in full below.
        if (!analyticsWriteFailed_) {
            analyticsWriteFailed_ = true;
            engine::Log::Error("cannot write the analytics file " + settings_.analyticsFile.string() +
                                   "; events that fail go to the log instead",
                               kContext);
        }
        return Note("analytics " + text);
    }
    startNewLine_ = false;
    // Reached only after a successful write and flush, so events diverted to the log are not
    // counted.
    ++eventsWritten_;
}

}  // namespace bloomhold
