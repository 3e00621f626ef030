#pragma once
// The road from the game to the phone's native side: a call names a native method and hands
// it typed arguments; answers never come back through the call but as messages posted to the
// NativeInbox (NativeInbox.h), delivered on the main thread at frame step 1.
//
// Three kinds of native side exist: AbsentNativeChannel (below; no native side, every call
// dropped), a desktop stand-in (src/platform/desktop/) and the recording test double
// (tests/platform/support/). Calls are made from the main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One argument of a native call: boolean, 32-bit integer, text or an array of 64-bit integers.
using NativeArg = std::variant<bool, std::int32_t, std::string, std::vector<std::int64_t>>;
using NativeArgs = std::vector<NativeArg>;

class NativeChannel {
public:
    virtual ~NativeChannel() = default;

    // True when a native side is there to take calls (on a phone: the app's activity object
    // was found). May look it up again on each call until it is found.
    virtual bool IsAvailable() = 0;
    // Calls the native method `method` with `args` in order; fire and forget.
    virtual void Call(std::string_view method, const NativeArgs& args) = 0;
    // Real time passing on the main thread, once per frame before the inbox is delivered
    // (stand-ins run their simulated timers here).
    virtual void Tick(double realSeconds) { (void)realSeconds; }
};

// A platform without a native side: nothing is available, every call is dropped, no answer
// ever comes.
class AbsentNativeChannel final : public NativeChannel {
public:
    bool IsAvailable() override { return false; }
    void Call(std::string_view, const NativeArgs&) override {}
};

// Readable text of an argument list for debug lines: (true, 5, "text", [0, 10]). A text over
// 300 characters or a list over 32 items is cut and ends with its size.
std::string DescribeNativeArgs(const NativeArgs& args);

}  // namespace engine
