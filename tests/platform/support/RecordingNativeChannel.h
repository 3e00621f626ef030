#pragma once
// A native side for tests: records every call the bridge makes and answers the way a test
// asks. Rewarded videos are held (no answer) until the test answers, or answered by the
// chosen outcome: completed (loading shown and hidden, then the completion reported
// `completionReports` times) or cancelled (loading shown and hidden, no completion). Every
// answer can wait `answerDelaySeconds` of real time; answers reach the game as native
// messages to "CrossAndroidObject" at the next frame step 1. Header only, so other test
// programs may use it too: `auto& native = RecordingNativeChannel::Install(runner.engine());`

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/native/NativeChannel.h"
#include "engine/native/NativeInbox.h"
#include "engine/native/NativeService.h"

namespace platform_test {

struct RecordedCall {
    std::string method;
    engine::NativeArgs args;
};

class RecordingNativeChannel final : public engine::NativeChannel {
public:
    enum class VideoOutcome { Hold, Complete, Cancel };

    explicit RecordingNativeChannel(std::shared_ptr<engine::NativeInbox> inbox) : inbox_(std::move(inbox)) {}

    // Registers the engine's NativeService if needed and makes a new double its channel.
    static RecordingNativeChannel& Install(engine::Engine& engine) {
        engine::NativeService& service = engine::NativeService::Install(engine);
        auto channel = std::make_unique<RecordingNativeChannel>(service.Inbox());
        RecordingNativeChannel& ref = *channel;
        service.SetChannel(std::move(channel));
        return ref;
    }

    // ---- What the double does.
    bool available = true;
    VideoOutcome videoOutcome = VideoOutcome::Hold;
    int completionReports = 1;        // times a completed video is reported
    double answerDelaySeconds = 0.0;  // real time before each answer is posted
    std::string versionName = "9.9.9";  // answer to "StartVersionName"
    std::string attributionAnswer = "0";  // answer to "queryAppsflyerStatus"

    // ---- What the bridge did.
    std::vector<RecordedCall> calls;

    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const RecordedCall& c : calls) out.push_back(c.method);
        return out;
    }
    std::size_t CountOf(std::string_view method) const {
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const RecordedCall& c) { return c.method == method; }));
    }
    // The last call of `method`, or null.
    const RecordedCall* Last(std::string_view method) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->method == method) return &*it;
        return nullptr;
    }

    // ---- Answers the test sends itself (after the delay, like every answer).
    void Answer(std::string method, std::string argument = "0") {
        pending_.push_back({answerDelaySeconds, std::move(method), std::move(argument)});
        Flush();
    }
    void CompleteVideo() {
        for (int i = 0; i < completionReports; ++i) Answer("WatchRewardVideoComplete");
    }

    // ---- engine::NativeChannel
    bool IsAvailable() override { return available; }

    void Call(std::string_view method, const engine::NativeArgs& args) override {
        calls.push_back({std::string(method), args});
        if (method == "showRewardVideo" && videoOutcome != VideoOutcome::Hold) {
            Answer("ShowLoadingRewardVideoWindow");
            Answer("HideLoadingRewardVideoWindow");
            if (videoOutcome == VideoOutcome::Complete) CompleteVideo();
        } else if (method == "StartVersionName") {
            Answer("OnGetVersionName", versionName);
        } else if (method == "queryAppsflyerStatus") {
            Answer("OnAppsFlyerReturnStatus", attributionAnswer);
        }
    }

    void Tick(double realSeconds) override {
        for (Pending& p : pending_) p.wait -= realSeconds;
        Flush();
    }

private:
    struct Pending {
        double wait;
        std::string method;
        std::string argument;
    };

    // Posts, in order, every answer whose wait is over (a later one never overtakes).
    void Flush() {
        while (!pending_.empty() && pending_.front().wait <= 1e-9) {
            inbox_->Post("CrossAndroidObject", std::move(pending_.front().method), std::move(pending_.front().argument));
            pending_.erase(pending_.begin());
        }
    }

    std::shared_ptr<engine::NativeInbox> inbox_;
    std::vector<Pending> pending_;
};

}  // namespace platform_test
