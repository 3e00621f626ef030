#pragma once
// The messages the native side sends back to the game: each names a scene object, a method
// of its receiver and carries one string. Native sides post from any thread; the engine's
// NativeService takes them on the main thread at frame step 1 and delivers them in the
// order they were posted.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct NativeMessage {
    std::string target;    // scene object name, e.g. "CrossAndroidObject"
    std::string method;    // receiver method, e.g. "WatchRewardVideoComplete"
    std::string argument;  // the one string argument (may be empty)

    friend bool operator==(const NativeMessage&, const NativeMessage&) = default;
};

// Thread-safe first-in first-out queue of native messages.
class NativeInbox {
public:
    // Any thread.
    void Post(NativeMessage message);
    void Post(std::string target, std::string method, std::string argument);
    // Every message posted so far, oldest first; the inbox is empty afterwards.
    std::vector<NativeMessage> TakeAll();
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<NativeMessage> queue_;
};

}  // namespace engine
