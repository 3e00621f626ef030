#pragma once
// When a commit that failed may be tried again. The first retry waits 250 ms, each failure
// after it doubles the wait up to 30 s, and a commit that succeeds starts it over. A frame's
// commit asks Due() first; an explicit save tries at once, whatever the wait.

#include <chrono>
#include <cstdint>

namespace engine {

class CommitBackoff {
public:
    using Clock = std::chrono::steady_clock;

    // The wait after the first failure of a run of failures.
    static constexpr std::chrono::milliseconds kFirstWait{250};
    // The longest wait between two tries.
    static constexpr std::chrono::milliseconds kLongestWait{30'000};

    // True when no failure is outstanding, or its wait is over at `now`.
    bool Due(Clock::time_point now) const { return failures_ == 0 || now >= nextTry_; }
    // A try failed at `now`: the next one waits twice the last wait (kFirstWait after the first).
    void Failed(Clock::time_point now);
    // A try succeeded: the next failure waits kFirstWait again.
    void Succeeded();

    // Failed tries since the last success.
    std::uint32_t Failures() const { return failures_; }
    // The wait after the last failure (zero when none is outstanding).
    std::chrono::milliseconds Wait() const { return wait_; }

private:
    std::uint32_t failures_ = 0;
    std::chrono::milliseconds wait_{0};
    Clock::time_point nextTry_{};
};

}  // namespace engine
